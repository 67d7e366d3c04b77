/*
 * Keeps each campaign level's unlocked, completed and star flags as separate integers in the
 * settings store. Setters and getters build their keys through the same helpers, so a saved flag
 * is found again only while the key's text stays the same. Setters write 1 and do not call
 * `Prefs::Save` themselves.
 */
#include "core/save/StoredProgress.h"

#include <fmt/core.h>

#include "platform/system/Prefs.h"

namespace ink {
namespace {

std::string LevelKey(std::string_view prefix, int level, int dif, int map) {
  // Prefix storymode with level 4, difficulty 1 and map 2 gives storymode.level.4.dif.1.map2, with
  // no dot between map and its number.
  return fmt::format("{}.level.{}.dif.{}.map{}", prefix, level, dif, map);
}

std::string UnlockedKey(int level, int dif, int map) { return LevelKey("storymode", level, dif, map); }
std::string CompletedKey(int level, int dif, int map) {
  return LevelKey("campaign.complete", level, dif, map);
}

std::string StarKey(int level, int dif, int map, int star) {
  // Each star has its own key, so setting star 2 leaves stars 0 and 1 untouched.
  return fmt::format("{}.st{}", LevelKey("campaign.star", level, dif, map), star);
}

}  // namespace

void StoredProgress::OnUnlockedLevel(int level, int dif, int map) {
  Prefs::SetInt(UnlockedKey(level, dif, map), 1);
}

int StoredProgress::OnGetUnlockLevel(int level, int dif, int map) const {
  return Prefs::GetInt(UnlockedKey(level, dif, map));
}

void StoredProgress::SetCompletedLevel(int level, int dif, int map) {
  Prefs::SetInt(CompletedKey(level, dif, map), 1);
}

bool StoredProgress::GetCompletedLevel(int level, int dif, int map) const {
  return Prefs::GetInt(CompletedKey(level, dif, map)) == 1;
}

void StoredProgress::SetStarLevel(int level, int dif, int map, int st) {
  Prefs::SetInt(StarKey(level, dif, map, st), 1);
}

int StoredProgress::GetStarLevel(int level, int dif, int map, int st) const {
  return Prefs::GetInt(StarKey(level, dif, map, st));
}

}  // namespace ink
