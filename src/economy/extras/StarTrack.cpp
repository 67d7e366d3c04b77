/*
 * Counts a chapter's stars and turns them into unlocked cells of its reward track. Thresholds come
 * from the configuration and the state from the save data, matched by cell index. Unlocking goes
 * one way: nothing here locks a cell again.
 */
#include "economy/extras/StarTrack.h"

#include <algorithm>

#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "platform/base/Log.h"

namespace ink::StarTrack {

int Stars(int chapter) {
  int stars = 0;
  for (int level = 0; level < GameConfig::LEVELS_PER_MAP; ++level) {
    for (int dif = 0; dif < kDifficulties; ++dif) {
      for (int star = 0; star < GameConfig::STARS_PER_LEVEL; ++star) {
        // Any nonzero value counts as one star, whatever its size.
        stars += DataManager::I().GetStarLevel(level, dif, chapter, star) != 0;
      }
    }
  }
  return stars;
}

void UnlockReached(int chapter) {
  const auto& tracks = ConfigDataManager::I().configStarReward.MapId;
  const auto index = static_cast<size_t>(chapter);
  // A negative chapter becomes a huge index in the cast, so this one check covers both ends.
  if (index >= tracks.size()) return Log::Error("Invalid currentMapId: {}.", chapter);

  const int stars = Stars(chapter);
  std::vector<RewardStarNote>& notes = DataManager::I().rewardStar.at(index).lstCell;
  bool hasChanged = false;
  for (size_t cell = 0; cell < tracks[index].Reward.size(); ++cell) {
    if (cell >= notes.size()) {
      Log::Error("Invalid index {} for lstCell in currentMapId {}.", cell, chapter);
    } else if (!notes[cell].isUnlock && stars >= tracks[index].Reward[cell].starUnlock) {
      notes[cell].isUnlock = true;
      hasChanged = true;
    }
  }
  // Saves once after the loop, and not at all if no cell was newly reached.
  if (hasChanged) DataManager::I().SaveRewardStar();
}

bool IsRewardWaiting(int chapter) {
  // Either reward left is enough, so a cell whose premium reward is not taken keeps counting after
  // the free one is claimed.
  return std::ranges::any_of(
      DataManager::I().rewardStar.at(static_cast<size_t>(chapter)).lstCell,
      [](const RewardStarNote& note) { return note.isUnlock && !(note.isclaim && note.isCollect); });
}

}  // namespace ink::StarTrack
