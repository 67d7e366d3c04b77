#pragma once

namespace ink {

struct PlayerInfo;

/// The chances and the team changes behind the start of a ladder fight.
namespace PvpRules {

inline constexpr int kLevelRolls = 105;

/// The level that a roll below `kLevelRolls` stands for; the later a level, the more rolls lead to it.
int LevelOfRoll(int roll);

/// The place announced for an opponent. Below the table the bots stand in for the player's neighbours.
int ShownPlace(const PlayerInfo& opponent, int playerPlace);

/// Puts `hero` into slot 1 for one fight, and parks the hero who belongs there.
void LendFirstSlot(int hero);

}  // namespace PvpRules

}  // namespace ink
