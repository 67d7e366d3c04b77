/*
 * Answers questions about campaign progress from the save data and the level tables. It holds no
 * state of its own: the other functions read what DataManager has, and OpenEntrances is the one
 * that changes it. Chapters and levels count from 0 throughout.
 */
#include "shell/modes/Campaign.h"

#include <algorithm>

#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"

namespace ink::Campaign {

using GameConfig::LEVELS_PER_MAP;
using GameConfig::MAX_MAP;

void OpenEntrances() {
  DataManager& data = DataManager::I();
  data.OnUnlockedLevel(0, kEasy, 0);
  // With MapCurrent at 3, this opens the first Hard level of chapters 0, 1 and 2 and leaves
  // MapHardCurrent at 2. With MapCurrent at 0 nothing opens on Hard and MapHardCurrent keeps its
  // value. The cap keeps the loop inside the campaign once MapCurrent reaches MAX_MAP.
  for (int chapter = 0; chapter < std::min<int>(data.MapCurrent, MAX_MAP); ++chapter) {
    data.OnUnlockedLevel(0, kHard, chapter);
    data.MapHardCurrent = chapter;
  }
}

bool IsHardOpen() { return DataManager::I().MapCurrent >= 1; }

bool IsChapterOpen(int chapter, int dif) {
  const DataManager& data = DataManager::I();
  if (dif == kEasy) return chapter <= data.MapCurrent;
  // Hard also needs Easy to have moved past the chapter: with MapCurrent at 2, chapter 2 stays
  // closed on Hard whatever MapHardCurrent says.
  return chapter <= data.MapHardCurrent && chapter < data.MapCurrent;
}

// The clamp makes the result usable as an index even when the saved value has run past the last
// chapter.
int FurthestChapter(int dif) {
  const DataManager& data = DataManager::I();
  return std::clamp<int>(dif == kEasy ? data.MapCurrent : data.MapHardCurrent, 0, MAX_MAP - 1);
}

int FurthestLevel(int dif) {
  const DataManager& data = DataManager::I();
  return std::clamp<int>(dif == kEasy ? data.LevelCurrent : data.LevelHardCurrent, 0, LEVELS_PER_MAP - 1);
}

int UnlockedLevels(int chapter, int dif) {
  int count = 0;
  for (int level = 0; level < LEVELS_PER_MAP; ++level) {
    count += DataManager::I().OnGetUnlockLevel(level, dif, chapter);
  }
  return count;
}

int CompletedLevels(int chapter) {
  int count = 0;
  for (int level = 0; level < LEVELS_PER_MAP; ++level) {
    count += DataManager::I().GetCompletedLevel(level, kEasy, chapter);
  }
  return count;
}

std::array<int, 3> Opponents(int chapter, int level) {
  const NPCLevelNode& team =
      ConfigDataManager::I().configBattleMap.npcLevelGroups.at(chapter).npcLevelNodes.at(level);
  return {team.npc, team.npc2, team.npc3};
}

// Locked levels are skipped, not taken as the end. The result is empty both when every unlocked
// level is completed and when none is unlocked.
std::optional<int> NextLevel(int chapter) {
  const DataManager& data = DataManager::I();
  for (int level = 0; level < LEVELS_PER_MAP; ++level) {
    if (data.OnGetUnlockLevel(level, kEasy, chapter) && !data.GetCompletedLevel(level, kEasy, chapter)) {
      return level;
    }
  }
  return std::nullopt;
}

}  // namespace ink::Campaign
