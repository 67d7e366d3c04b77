#pragma once

#include <optional>

#include "core/config/ConfigDailyMission.h"
#include "economy/grants/Item.h"

namespace ink {

/// In the order in which a list shows them.
enum class QuestStatus { Reached, Open, Finished };

/// Where the player stands with a daily task, or with the present step of an achievement.
struct QuestState {
  QuestStatus status = QuestStatus::Open;
  /// Never above the target.
  int number = 0;
  int target = 0;
  /// Exactly what a claim pays.
  Item reward;
  /// The steps of an achievement that have been claimed.
  int stepsDone = 0;
};

namespace Quests {

inline constexpr char kLocation[] = "DailyTaskPanel";

QuestState OfDailyTask(const ConfigDailyMissionRecord& task);
/// A finished achievement stays on its last step.
QuestState OfAchievement(const ConfigDailyMissionRecord& achievement);

bool IsDailyTaskWaiting();
bool IsAchievementWaiting();

/// These mark the claim and answer what it pays, which the caller hands over. Empty when it cannot be made.
std::optional<Item> ClaimDailyTask(const ConfigDailyMissionRecord& task);
std::optional<Item> ClaimAchievement(const ConfigDailyMissionRecord& achievement);

// The milestone boxes, of which every second daily task claimed opens one.
inline constexpr int kBoxCount = 5;
inline constexpr int kClaimsPerBox = 2;

int ClaimsToday();
QuestStatus BoxStatus(int box);
/// Marks the box as taken; false when it is still shut or has been taken today.
bool TakeBox(int box);

}  // namespace Quests
}  // namespace ink
