/*
 * Works out the stars, the rewards and the next campaign position of a win. Each function returns
 * its answer and stores nothing, so the caller decides when to pay, when to save and when to move
 * on.
 */
#include "shell/fight/WinRules.h"

#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "platform/base/Saturate.h"
#include "services/analytics/FirebaseAnalyticsManager.h"
#include "shell/modes/Campaign.h"

namespace ink::WinRules {
namespace {

using Campaign::kEasy;
using Campaign::kHard;

constexpr float kFastWinSeconds = 180;
constexpr int kTutorialGems = 10;
constexpr int kFirstWinMultiplier = 2;
constexpr int kReplayMultiplier = 5;

}  // namespace

// The speed limit is exclusive: 179.9 seconds earns the second star and 180 does not. The tutorial
// gives that star at any speed, but the third still depends on the team.
Stars Grade(float fightTime, bool isTeamStanding, bool isTutorial) {
  return {true, isTutorial || fightTime < kFastWinSeconds, isTeamStanding};
}

Rewards TutorialRewards() {
  return {.coinReward = FirebaseAnalyticsManager::instance().remote.base_CoinWin(),
          .gemReward = kTutorialGems};
}

Rewards LevelRewards(int level, int map) {
  const GameManager& match = GameManager::I();
  const int base = match.GetCoinReward(level, map);
  const float earnings = ConfigDataManager::I().configTalentData.GetTalentValue(ETalent::PATROL_EARNINGS);
  // The talent's share is cut to whole coins before it is added: a base of 50 with earnings of
  // 0.25 gives 50 + 12 = 62. The sum stops at the integer limit instead of wrapping.
  return {.coinReward = SaturatingAdd(base, TruncateToInt(static_cast<float>(base) * earnings)),
          .gemReward = match.GetGemReward(level, map),
          .ticketReward = 1};
}

int Multiplier(bool isFirstWin) { return isFirstWin ? kFirstWinMultiplier : kReplayMultiplier; }

Rewards Multiplied(Rewards rewards, bool isFirstWin) {
  const int factor = Multiplier(isFirstWin);
  rewards.coinReward = SaturatingMultiply(rewards.coinReward, factor);
  if (isFirstWin) {
    rewards.gemReward *= factor;
    rewards.ticketReward *= factor;
  }
  return rewards;
}

// Levels and maps count from zero. The last Easy level of map 0 leads to {0, 1, true}, if there is
// a second map. The end of the last Easy map or of a Hard one keeps the position and only sets the
// flag. Other difficulties stay where they are.
Step After(int level, int map, int dif) {
  if (dif != kEasy && dif != kHard) return {level, map};
  if (level < GameConfig::LEVELS_PER_MAP - 1) return {level + 1, map};
  if (dif == kEasy && map < GameConfig::MAX_MAP - 1) return {0, map + 1, true};
  return {level, map, true};
}

}  // namespace ink::WinRules
