#pragma once

#include <array>

#include "core/config/GameConfig.h"

/// What the end of a fight writes into the saved data, and the ways out of a battle that several flows share.
namespace ink::Outcome {

/// The coins for beating an arcade or survival opponent without a scratch.
inline constexpr int kPerfectBonus = 5;

/// Whether the player's whole team stands, with its active fighter unhurt.
bool IsUnscathed();

/// The stars of a campaign win that the game is closed on before it has been claimed.
std::array<bool, GameConfig::STARS_PER_LEVEL> Stars(float fightTime, int hp, int maxHP);
/// Whether the first win of this level adds a talent upgrade.
bool EarnsTalentSlot(int level, int map);
/// The level under the campaign cursor has not been won at the present difficulty.
bool IsFirstWin();

/// Stores at once what must not be lost if the game is closed during the knock-out: the campaign's and the
/// tournament's counts for the daily tasks and achievements, a campaign win, a tournament round and its
/// gems. A tournament round's result is reported while the bracket still names that round.
void Secure(bool isWin);

void LeaveLostTournament();
/// Gives slot 1 back to its hero, and opens the hero screen on the one that was tried.
void LeaveTrial();
/// The pause screen's exit, by mode. In the tournament it loses the round.
void Forfeit();

}  // namespace ink::Outcome
