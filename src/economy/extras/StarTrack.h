#pragma once

#include "core/config/GameConfig.h"

/// The rules of the chapters' star reward tracks.
namespace ink::StarTrack {

inline constexpr int kDifficulties = 2;
inline constexpr int kMostStars = GameConfig::LEVELS_PER_MAP * kDifficulties * GameConfig::STARS_PER_LEVEL;

/// The stars earned in a chapter, on both difficulties.
int Stars(int chapter);

/// What each cell of a chapter gives to everyone.
constexpr int FreeGems(int chapter) { return 50 + 20 * chapter; }

/// Unlocks and saves the cells that the chapter's stars have reached.
void UnlockReached(int chapter);

/// Whether an unlocked cell has either of its rewards left.
bool IsRewardWaiting(int chapter);

}  // namespace ink::StarTrack
