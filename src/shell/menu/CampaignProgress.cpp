/*
 * Moves the furthest position of each difficulty forward and makes good a win left in the cache.
 * CheckWinCache goes through ReachLevel, just as a claimed win does, so both open levels by the
 * same rule.
 */
#include "shell/menu/CampaignProgress.h"

#include <compare>

#include "core/save/DataManager.h"
#include "shell/fight/WinRules.h"
#include "shell/modes/Campaign.h"

namespace ink {
namespace {

// The map is declared first because the defaulted comparison goes in declaration order: {1, 0} is
// ahead of {0, 9}.
struct Position {
  int map;
  int level;
  auto operator<=>(const Position&) const = default;
};

void RaiseTo(Position next, StoredInt& map, StoredInt& level) {
  // Replaying an early level must not pull the furthest position back.
  if (next <= Position{map, level}) return;
  map = next.map;
  level = next.level;
}

}  // namespace

void ReachLevel(int level, int map, int dif) {
  DataManager& data = DataManager::I();
  const Position next{map, level};
  if (dif == Campaign::kEasy) RaiseTo(next, data.MapCurrent, data.LevelCurrent);
  if (dif == Campaign::kHard) RaiseTo(next, data.MapHardCurrent, data.LevelHardCurrent);
  data.OnUnlockedLevel(next.level, dif, next.map);
}

void CheckWinCache() {
  DataManager& data = DataManager::I();
  const WinCache win = data.GetCacheLevelWin();
  if (!win.isWin) return;

  for (int star = 0; star < GameConfig::STARS_PER_LEVEL; ++star) {
    // A star already stored is skipped, so StarReward is not raised twice for it.
    if (!win.isStars[star] || data.GetStarLevel(win.level, win.dif, win.map, star) > 0) continue;
    data.SetStarLevel(win.level, win.dif, win.map, star);
    data.StarReward += 1;
  }
  // A recovered win steps into the next chapter on either difficulty.
  const WinRules::Step next = WinRules::After(win.level, win.map, Campaign::kEasy);
  ReachLevel(next.level, next.map, win.dif);
  data.SetCompletedLevel(win.level, win.dif, win.map);
  data.ClearCacheLevelWin();
}

}  // namespace ink
