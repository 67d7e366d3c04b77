#pragma once

#include <array>
#include <map>

#include "core/config/GameConfig.h"
#include "platform/system/DateTime.h"

namespace ink {

/// Today's progress of one daily task.
struct DailyTaskData {
  int number = 0;
  bool isClaimed = false;

  void Fields(auto& field) {
    field("n", number);
    field("ic", isClaimed);
  }
};

/// The player's main saved record: currencies, daily counters and a few dates. Dates are local time.
struct GameSaveData {
  /// The record of a new player.
  GameSaveData();
  /// Sets the currencies, counters and dates that a new player starts with.
  void InitData();
  /// Brings the values that serve as indexes back into range. The currencies are worth keeping whatever else
  /// is wrong, so this never turns the record down.
  bool Repair();

  /// The week of the daily gift, 0 to 3.
  int Week() const;
  /// The cell of the daily gift, 0 to 27. The last week repeats.
  int DailyGiftDay() const;

  int codeVersion = 0;
  int freeRevival = 0;
  bool isUnlockAds = false;
  /// By tier.
  std::array<int, GameConfig::STONE_TIERS> stones{};
  int commonkey = 0;
  int epickey = 0;
  /// Coins.
  int brell = 0;
  int ticket_spin = 0;
  /// Gems.
  int diamond = 0;
  bool buffgold = false;
  int dayLogin = 0;
  /// The number of daily resets so far.
  int playedDay = 0;
  /// 0 until the rating dialog has been shown.
  int ratingCounter = 0;
  int rewardVideoView = 0;
  bool doubleDailyTaskReward = false;
  bool refreshDailyTaskReward = false;
  int dailyDiamondRemain = 0;
  int yardelAdsWatched = 0;
  int futureAdsWatched = 0;
  int yardel3AdsWatched = 0;
  int blueOlbrinAdsWatched = 0;
  /// Rewarded videos watched today.
  int totalAdsWatched = 0;
  int totalIapPurchased = 0;
  /// By the value of a `TypeMission`.
  std::map<int, DailyTaskData> dailyTask;
  int lastHeroChoose = 0;
  DateTime lastLogin;
  DateTime lastFreeCasino;
  /// When the player first started the game.
  DateTime starterPackTime;
  bool isGetFreeVideoReward = false;
  /// The online reward last collected today; -1 for none.
  int get_online_reward_counter = -1;
  /// Online rewards doubled by video today, counted up from -1.
  int get_online_reward_counter_video = -1;

  void Fields(auto& field) {
    field("playedDay_", playedDay);
    field("cv", codeVersion);
    field("stone_0", stones[0]);
    field("stone_1", stones[1]);
    field("stone_2", stones[2]);
    field("stone_3", stones[3]);
    field("stone_4", stones[4]);
    field("stone_5", stones[5]);
    field("stone_6", stones[6]);
    field("isGetFreeVideoReward", isGetFreeVideoReward);
    field("isUnlockAds", isUnlockAds);
    field("get_online_reward_counter", get_online_reward_counter);
    field("get_online_reward_counter_video", get_online_reward_counter_video);
    field("freeRevival", freeRevival);
    field("commonkey", commonkey);
    field("epickey", epickey);
    field("ticket_spin", ticket_spin);
    field("brell", brell);
    field("diamond", diamond);
    field("buffgold", buffgold);
    field("dayLogin", dayLogin);
    field("playedDay", playedDay);
    field.Derived("Week", Week());
    field.Derived("DailyGiftDay", DailyGiftDay());
    field("ratingCounter", ratingCounter);
    field("rewardVideoView", rewardVideoView);
    field("doubleDailyTaskReward", doubleDailyTaskReward);
    field("refreshDailyTaskReward", refreshDailyTaskReward);
    field("dailyDiamondRemain", dailyDiamondRemain);
    field("yardelAdsWatched", yardelAdsWatched);
    field("futureAdsWatched", futureAdsWatched);
    field("yardel3AdsWatched", yardel3AdsWatched);
    field("blueOlbrinAdsWatched", blueOlbrinAdsWatched);
    field("totalAdsWatched", totalAdsWatched);
    field("totalIapPurchased", totalIapPurchased);
    field("dt", dailyTask);
    field("lastHeroChoose", lastHeroChoose);
    field("lastLogin", lastLogin);
    field("lastFreeCasino", lastFreeCasino);
    field("starterPackTime", starterPackTime);
  }
};

}  // namespace ink
