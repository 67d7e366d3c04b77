#pragma once

#include <array>

#include "core/config/GameConfig.h"

/// What a campaign win is worth and where it leads.
namespace ink::WinRules {

using Stars = std::array<bool, GameConfig::STARS_PER_LEVEL>;

/// One star for the win, one for speed and one for a team in which nobody fell.
Stars Grade(float fightTime, bool isTeamStanding, bool isTutorial);

struct Rewards {
  int coinReward = 0;
  int gemReward = 0;
  int ticketReward = 0;

  bool operator==(const Rewards&) const = default;
};

Rewards TutorialRewards();

/// Ask before the level is marked completed, since a replay pays less.
Rewards LevelRewards(int level, int map);

/// What the video multiplies by.
int Multiplier(bool isFirstWin);

/// A first clear multiplies everything, a replay only the coins.
Rewards Multiplied(Rewards rewards, bool isFirstWin);

struct Step {
  int level = 0;
  int map = 0;
  /// The chapter is over.
  bool isBackToWorldMap = false;

  bool operator==(const Step&) const = default;
};

/// The level that a win selects. Only Easy goes on into the next chapter; Hard chapters open with Easy.
Step After(int level, int map, int dif);

}  // namespace ink::WinRules
