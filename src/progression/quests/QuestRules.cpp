/*
 * Works out where each quest stands and records claims. Reading and claiming share the same
 * functions: a claim first computes the state, gives up unless it is Reached, then saves the claim
 * and returns the reward from that state, so the row shows what is paid. The caller must hand the
 * reward over. Daily claims also raise the counter that opens the milestone boxes.
 */
#include "progression/quests/QuestRules.h"

#include <algorithm>

#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "platform/system/Prefs.h"

namespace ink::Quests {
namespace {

constexpr std::string_view kClaimsKey = "mission.all";

std::string BoxKey(int box) { return "mission.complete.id" + std::to_string(box); }

/// Coins grow with the chapters reached.
Item RewardOf(const ConfigDailyMissionRecord& row, int gems) {
  switch (row.reward_type) {
    // With `MapCurrent` at 2, a reward of 100 pays 300 coins. Gems are not scaled.
    case CurrencyType::BRELLE: return Item{TypeItem::COIN, row.reward}.Times(1 + DataManager::I().MapCurrent);
    case CurrencyType::GEM: return {TypeItem::GEM, gems};
    // Any other currency pays zero gems.
    default: return {TypeItem::GEM, 0};
  }
}

QuestState StateOf(bool isFinished, int number, int target, Item reward) {
  // Finished is tested first, because a claimed quest would otherwise count as reached again. In
  // both full cases the target replaces the number, so 7 of 5 is shown as 5/5.
  if (isFinished) return {QuestStatus::Finished, target, target, reward};
  if (number >= target) return {QuestStatus::Reached, target, target, reward};
  return {QuestStatus::Open, number, target, reward};
}

bool IsAnyReached(const std::vector<ConfigDailyMissionRecord>& rows,
                  QuestState (*stateOf)(const ConfigDailyMissionRecord&)) {
  return std::ranges::any_of(rows,
                             [&](const auto& row) { return stateOf(row).status == QuestStatus::Reached; });
}

}  // namespace

QuestState OfDailyTask(const ConfigDailyMissionRecord& task) {
  const DailyTaskData& progress = DataManager::I().GetDailyMission(task.idMission);
  return StateOf(progress.isClaimed, progress.number, task.target, RewardOf(task, task.reward));
}

QuestState OfAchievement(const ConfigDailyMissionRecord& achievement) {
  // Not `GetAchievement`, which would write the record to the disk for every row that is drawn.
  const AchievementDataNote* stored = DataManager::I().achievementData.Find(achievement.idMission);
  // An achievement without a stored record counts as untouched.
  const int stepsDone = stored ? stored->currentTarget : 0;
  const int lastStep = static_cast<int>(achievement.targets.size()) - 1;
  // Take targets 10, 50 and 100. With one step claimed, `step` is 1 and the target 50; with all
  // three claimed, `step` stays at 2 and the state is Finished, as 3 is above 2. The record needs
  // at least one target.
  const int step = std::min(stepsDone, lastStep);
  QuestState state =
      StateOf(stepsDone > lastStep, stored ? stored->number : 0, achievement.targets[step],
              RewardOf(achievement, step < std::ssize(achievement.rewards) ? achievement.rewards[step] : 0));
  // `StateOf` leaves this at zero, so it is filled in afterwards.
  state.stepsDone = stepsDone;
  return state;
}

bool IsDailyTaskWaiting() {
  return IsAnyReached(ConfigDataManager::I().configDailyMission.records, OfDailyTask);
}

bool IsAchievementWaiting() {
  return IsAnyReached(ConfigDataManager::I().configAchivement.records, OfAchievement);
}

std::optional<Item> ClaimDailyTask(const ConfigDailyMissionRecord& task) {
  const QuestState state = OfDailyTask(task);
  if (state.status != QuestStatus::Reached) return std::nullopt;
  Prefs::SetInt(kClaimsKey, ClaimsToday() + 1);
  DataManager::I().ClaimedDailyMission(task.idMission);
  // Each claim also counts towards the task of claiming the others.
  DataManager::I().UpdateDailyMission(TypeMission::ALL, 1);
  return state.reward;
}

std::optional<Item> ClaimAchievement(const ConfigDailyMissionRecord& achievement) {
  const QuestState state = OfAchievement(achievement);
  if (state.status != QuestStatus::Reached) return std::nullopt;
  // The next call to `OfAchievement` then looks at the following target.
  ++DataManager::I().GetAchievement(achievement.idMission)->currentTarget;
  DataManager::I().SaveAchievement();
  return state.reward;
}

int ClaimsToday() { return Prefs::GetInt(kClaimsKey); }

QuestStatus BoxStatus(int box) {
  if (Prefs::GetInt(BoxKey(box)) == 1) return QuestStatus::Finished;
  // Whole division: five claims give 2, so boxes 0 and 1 are open. The cap holds the result at
  // five however many claims follow.
  return box < std::min(ClaimsToday() / kClaimsPerBox, kBoxCount) ? QuestStatus::Reached : QuestStatus::Open;
}

bool TakeBox(int box) {
  // This check makes a box pay once for as long as its key is set.
  if (BoxStatus(box) != QuestStatus::Reached) return false;
  Prefs::SetInt(BoxKey(box), 1);
  return true;
}

}  // namespace ink::Quests
