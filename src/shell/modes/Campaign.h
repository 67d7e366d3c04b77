#pragma once

#include <array>
#include <optional>

/// Which parts of the campaign are open to the player.
namespace ink::Campaign {

inline constexpr int kEasy = 0;
inline constexpr int kHard = 1;

/// Unlocks the very first level, and on Hard the first level of every chapter that Easy has left behind.
void OpenEntrances();

bool IsHardOpen();
bool IsChapterOpen(int chapter, int dif);

/// Where the player stands on a difficulty.
int FurthestChapter(int dif);
int FurthestLevel(int dif);

int UnlockedLevels(int chapter, int dif);
int CompletedLevels(int chapter);

/// The computer fighters of a level, the leader first.
std::array<int, 3> Opponents(int chapter, int level);

/// The chapter's first Easy level that is unlocked and not completed.
std::optional<int> NextLevel(int chapter);

}  // namespace ink::Campaign
