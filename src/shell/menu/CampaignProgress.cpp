#include "shell/menu/CampaignProgress.h"

#include <compare>

#include "core/save/DataManager.h"

namespace ink {
namespace {

struct Position {
  int map;
  int level;
  auto operator<=>(const Position&) const = default;
};

Position After(Position won) {
  if (won.level < GameConfig::LEVELS_PER_MAP - 1) return {won.map, won.level + 1};
  return won.map < GameConfig::MAX_MAP - 1 ? Position{won.map + 1, 0} : won;
}

void RaiseTo(Position next, StoredInt& map, StoredInt& level) {
  if (next <= Position{map, level}) return;
  map = next.map;
  level = next.level;
}

}  // namespace

void ReachLevel(int level, int map, int dif) {
  DataManager& data = DataManager::I();
  const Position next{map, level};
  if (dif == 0) RaiseTo(next, data.MapCurrent, data.LevelCurrent);
  if (dif == 1) RaiseTo(next, data.MapHardCurrent, data.LevelHardCurrent);
  data.OnUnlockedLevel(next.level, dif, next.map);
}

void CheckWinCache() {
  DataManager& data = DataManager::I();
  const WinCache win = data.GetCacheLevelWin();
  if (!win.isWin) return;

  for (int star = 0; star < GameConfig::STARS_PER_LEVEL; ++star) {
    if (!win.isStars[star] || data.GetStarLevel(win.level, win.dif, win.map, star) > 0) continue;
    data.SetStarLevel(win.level, win.dif, win.map, star);
    data.StarReward += 1;
  }
  const Position next = After({win.map, win.level});
  ReachLevel(next.level, next.map, win.dif);
  data.SetCompletedLevel(win.level, win.dif, win.map);
  data.ClearCacheLevelWin();
}

}  // namespace ink
