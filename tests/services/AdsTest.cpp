/*
 * Runs the ads manager against the local ad service, whose loads and displays can be made to fail
 * or stall, and checks cooldowns, rewards and reports. An ad that is showing exists as an AdCard
 * in the scene, which the helpers look up and close. Answers to video requests are collected in
 * order in one list. Settings in remote.json and a failing load must be in place before Start,
 * which brings up analytics and then ads.
 */
#include "platform/system/Prefs.h"
#include "services/ServicesFixture.h"
#include "services/ads/AdsManager.h"
#include "services/local/AdCard.h"
#include "services/local/LocalAds.h"

namespace ink {
namespace {

class AdsTest : public ServicesFixture {
 protected:
  void Start() {
    // Interstitials are held back at level 0, so the tests begin at 1.
    DataManager::I().LevelCurrent = 1;
    Analytics().OnStartFB();
    AdsManager::I();
    Step();
  }

  static AdsManager& Ads() { return AdsManager::I(); }
  static LocalAds& Service() { return Global<LocalAds>(); }

  /// Asks for an interstitial, closes it, and answers whether there was one.
  bool ShowsInterstitial() {
    Ads().ShowIS("PopupWin");
    AdCard* card = Scenes::Find<AdCard>();
    if (card) card->CloseAd();
    return card != nullptr;
  }

  void RequestVideo() {
    // The owner is passed along because the callback is dropped once its owner is gone.
    Ads().ShowRewardBasedVideo("Casino", &owner, [this](bool earned) { answers.push_back(earned); });
  }

  void WatchVideo(float seconds) {
    RequestVideo();
    Wait(seconds);
    Scenes::Find<AdCard>()->CloseAd();
    Step();
  }

  Object owner;
  std::vector<bool> answers;
};

TEST_F(AdsTest, InterstitialsWaitForProgressAndForTheCooldownWhichRunsThroughAPause) {
  Start();
  DataManager::I().LevelCurrent = 0;
  EXPECT_FALSE(ShowsInterstitial());
  DataManager::I().LevelCurrent = 1;
  EXPECT_TRUE(ShowsInterstitial());
  Wait(3);
  Time::SetScale(0);
  // 3 and 56 seconds make 59, just short of the default cooldown of 60, and the next 2 pass it.
  // Most of it runs at time scale 0, so the cooldown cannot be counted in game time.
  Wait(56);
  EXPECT_FALSE(ShowsInterstitial());
  Wait(2);
  Prefs::SetInt("OnBuyPackRemoveAds", 1);
  EXPECT_FALSE(ShowsInterstitial());
  Prefs::SetInt("OnBuyPackRemoveAds", 0);
  EXPECT_TRUE(ShowsInterstitial());
}

TEST_F(AdsTest, OnlyTheFifthShowingIsAMilestone) {
  WriteFile("remote.json", R"({"time_show_inter": 0})");
  Start();
  for (size_t shown = 1; shown <= 6; ++shown) {
    ASSERT_TRUE(ShowsInterstitial());
    // Integer division gives 0 for the first four showings and 1 for the fifth and sixth.
    EXPECT_EQ(Reports("Inter_Reach_5").size(), shown / 5);
    Wait(2.1f);
  }
  EXPECT_EQ(Reports("Inter_Reach_5", "attribution").size(), 1u);
}

TEST_F(AdsTest, AVideoPaysOnceAndOnlyWhenWatchedToItsEnd) {
  Start();
  WatchVideo(2.9f);
  EXPECT_EQ(Prefs::GetInt("total_rv"), 0);
  const double before = Time::UnscaledNow();
  WatchVideo(3.1f);
  EXPECT_LT(Time::UnscaledNow() - before, 0.1) << "the game stands still beneath the card";

  // A late hidden event and a second close must not pay again: the answers and the counters below
  // stay as they were.
  Service().Rewarded().onHidden.Raise();
  Ads().InvokeVideoClosed(true);
  Step();
  EXPECT_EQ(answers, (std::vector{false, true}));
  EXPECT_EQ(Prefs::GetInt("total_rv"), 1);
  EXPECT_EQ(DataManager::I().GetDailyMission(TypeMission::VIDEOADS).number, 1);
  // The player's progress would allow an interstitial, but the video just shown holds it back.
  EXPECT_FALSE(ShowsInterstitial());
}

TEST_F(AdsTest, EveryRequestThatShowsNoVideoIsAnsweredAtOnce) {
  RequestVideo();
  Start();
  Service().Rewarded().display = Behaviour::Fails;
  RequestVideo();
  EXPECT_TRUE(Ads().IsVideoReady());
  Prefs::SetInt("PopupRemoveVideoAd", 1);
  RequestVideo();
  // Before the start and on a failed display the answer is false. With the removal pack it is true
  // without a video, so none is counted.
  EXPECT_EQ(answers, (std::vector{false, false, true}));
  EXPECT_EQ(Prefs::GetInt("total_rv"), 0);
}

TEST_F(AdsTest, ACallbackIsDroppedWithItsOwnerOrByANewerRequest) {
  Start();
  {
    // This owner dies at the end of the block while its card is still open, so closing the card
    // must not call back.
    Object leaving;
    Ads().ShowRewardBasedVideo("Casino", &leaving, [](bool) { FAIL(); });
  }
  Scenes::Find<AdCard>()->CloseAd();
  Service().Rewarded().display = Behaviour::Stalls;
  Ads().ShowRewardBasedVideo("Casino", &owner, [](bool) { FAIL(); });
  RequestVideo();
  Service().Rewarded().onHidden.Raise();
  EXPECT_EQ(answers, std::vector{false});
}

TEST_F(AdsTest, FailedLoadsBackOffSixTimes) {
  std::vector<int> seconds;
  Service().Rewarded().load = Behaviour::Fails;
  Service().Rewarded().onLoadFailed.Subscribe(&owner,
                                              [&](AdError) { seconds.push_back(RoundToInt(Time::Now())); });
  Start();
  Wait(300);
  // The first failure is at 0 and the waits then double from 2 to 64 seconds, which puts the sixth
  // retry at 126. Nothing follows up to 300.
  EXPECT_EQ(seconds, (std::vector{0, 2, 6, 14, 30, 62, 126}));
  EXPECT_FALSE(Ads().IsVideoReady());
  EXPECT_TRUE(Ads().HasAds());
}

TEST_F(AdsTest, RevenueIsReportedWhenThereIsSomeAndOutsideChina) {
  Start();
  WatchVideo(0);
  Service().Rewarded().revenue = 0.02;
  WatchVideo(0);
  Service().country = "cn";
  // Initialising again makes the new country known to the manager.
  Service().Initialize();
  EXPECT_TRUE(Ads().IsChina());
  WatchVideo(0);
  // Of three videos the first earned nothing and the third ran in China, so only the second is
  // reported, though it was closed at once.
  ASSERT_EQ(Reports("ad_impression").size(), 1u);
  EXPECT_EQ(Reports("ad_revenue", "attribution").at(0)["placement"], "Casino");
}

}  // namespace
}  // namespace ink
