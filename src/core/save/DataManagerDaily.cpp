/*
 * Starts the new game day and keeps the progress of the daily tasks. `CheckResetNewDay` does
 * nothing until the profile's timer has run out; then it resets the day's stored keys, fields,
 * tickets, tasks and shop in one pass. The task methods all reach their entry through
 * `GetDailyMission`, and the two that change it save the main record.
 */
#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "core/save/DateTimeHelper.h"
#include "core/time/CurrentUser.h"
#include "core/time/TrueTime.h"
#include "platform/system/Prefs.h"

namespace ink {
namespace {

/// A key that a screen counts up or down during the day, and its value at dawn.
struct DailyKey {
  const char* name;
  int value;
  /// Above 0 for a family of keys: the name followed by each number below this.
  int numbered = 0;
};

void ResetDailyKeys() {
  // Read on each reset, so the key family of the heroes covers as many heroes as the loaded table
  // has.
  const int heroes = ConfigDataManager::I().configHeroData.Count();
  const DailyKey keys[] = {
      {"mission.complete.id", 0, 5},
      {"mission.all", 0},
      {"counter.removeads", 3},
      {"counter.money", 3},
      {"counter.chapter.", 3, 10},
      {"counter.supersale", 50},
      {"counter.combopack", 30},
      {"remaining.spin", 0},
      {"remaining.x2", 0},
      {"remaining.freespin", 0},
      {"remaining.gempack", 5},
      {"remaining.coinpack", 5},
      {"remaining.rankup.hero.", 10, heroes},
      {"freegift_", 0, 4},
      {"daily_freegift_", 0, 4},
      {"casinoview.free.today", 0},
      {"remainning.life", 0},
      {"onlinereward.itemonline", 0, 5},
  };
  for (const DailyKey& key : keys) {
    if (key.numbered == 0) Prefs::SetInt(key.name, key.value);
    // Runs only for families: "counter.chapter." with 10 numbers sets "counter.chapter.0" to
    // "counter.chapter.9" to 3 each. A single key has `numbered` 0 and was written above.
    for (int number = 0; number < key.numbered; ++number) {
      Prefs::SetInt(key.name + std::to_string(number), key.value);
    }
  }
}

}  // namespace

void DataManager::CheckResetNewDay() {
  OnedaySchedule& day = CurrentUser::main().onedaySchedule;
  if (day.IsCountDown()) return;

  ResetDailyKeys();
  // A gift that was taken in advance by video is the new day's gift.
  if (isCollectNextDailyGiftByAds) {
    isCollectNextDailyGiftByAds = false;
  } else {
    isCollectDailyGift = false;
  }
  saveData.isGetFreeVideoReward = false;
  saveData.totalAdsWatched = 0;
  saveData.get_online_reward_counter = -1;
  saveData.get_online_reward_counter_video = -1;
  saveData.playedDay = SaturatingAdd(saveData.playedDay, 1);

  day.OnResetTimer();
  TrueTime::I().OnResetTimeGetRewardOnline();
  ResetDailyTask(true);
  TournamentTicket = GameConfig::MAX_TOURNAMENT_TICKET;
  PvPTicket = GameConfig::MAX_PVP_TICKET;
  totalVideoConvertTodays = GameConfig::MAX_VIDEO_CONVERT_TODAY;
  OnNewDataShopFragment();
  LoadDalyPiggyBank();
  // Stores the fields of `saveData` changed above in one go, including those of `ResetDailyTask`,
  // which leaves saving to its caller. The shop and the piggy bank have already stored their own
  // records.
  SaveGameData();
}

// With `newday` false, `refreshDailyTaskReward` keeps its value while everything else is reset.
void DataManager::ResetDailyTask(bool newday) {
  if (newday) saveData.refreshDailyTaskReward = false;
  saveData.doubleDailyTaskReward = false;
  saveData.rewardVideoView = 0;
  saveData.dailyTask.clear();
  saveData.lastLogin = DateTimeHelper::GetTimeNow();
}

DailyTaskData& DataManager::GetDailyMission(TypeMission taskID) {
  // A task without an entry gets a default one here, so even a plain lookup can add to `saveData`.
  return saveData.dailyTask[static_cast<int>(taskID)];
}

void DataManager::UpdateDailyMission(TypeMission taskID, int num) {
  DailyTaskData& task = GetDailyMission(taskID);
  task.number = SaturatingAdd(task.number, num);
  // Raised before the save, so anything a listener changes in `saveData` is stored along with the
  // progress.
  OnDailyQuestUpdate.Raise();
  SaveGameData();
}

// Sets the flag and saves, but grants nothing and does not raise `OnDailyQuestUpdate`.
void DataManager::ClaimedDailyMission(TypeMission taskID) {
  GetDailyMission(taskID).isClaimed = true;
  SaveGameData();
}

}  // namespace ink
