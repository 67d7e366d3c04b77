/*
 * Loads each chapter's star rewards, holding chapters to their order and thresholds to what a
 * chapter can yield.
 */
#include "core/config/ConfigStarReward.h"

#include "core/config/GameConfig.h"
#include "core/config/TableRows.h"

namespace ink {
namespace {

/// On Easy and Hard together.
constexpr int kStarsPerChapter = 2 * GameConfig::LEVELS_PER_MAP * GameConfig::STARS_PER_LEVEL;

}  // namespace

void ConfigStarReward::Load(const Data& table) {
  for (const Data& row : TableRows::Exactly(table["MapId"], GameConfig::MAX_MAP)) {
    const int map = static_cast<int>(MapId.size());
    IdMap& track = MapId.emplace_back();
    track.map = TableRows::Ranged(row["map"], map, map);
    int stars = 0;
    for (const Data& cell : TableRows::AtLeast(row["Reward"], 1)) {
      // The lower bound follows the previous cell, so thresholds strictly rise: after a cell at 10
      // stars, the next needs at least 11.
      stars = TableRows::Ranged(cell["starUnlock"], stars + 1, kStarsPerChapter);
      track.Reward.push_back({stars, TableRows::Positive(cell["valueGemIap"])});
    }
  }
}

}  // namespace ink
