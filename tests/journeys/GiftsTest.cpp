/*
 * Collects the daily, online and free gifts and the piggy bank, and checks what they pay, when
 * they are used up and how they return with a new day. Open shows the gift dialog on one tab,
 * CloseDownTo(1) clears what a claim put on top of it, and CloseDownTo(0) closes the dialog too.
 * Time is not waited for but set, either through the online timer or by EndTheDay. StartNextDay
 * also runs the reset at once, whereas EndTheDay alone leaves it to the running game.
 */
#include <fmt/core.h>

#include "core/config/ConfigDataManager.h"
#include "core/time/CurrentUser.h"
#include "core/time/TrueTime.h"
#include "economy/gifts/GiftNotices.h"
#include "economy/gifts/OnlineParams.h"
#include "gui/Prompts.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/system/Prefs.h"
#include "support/GameFixture.h"

namespace ink {
namespace {

using testing::ElementsAre;

class Gifts : public GameFixture {
 protected:
  void SetUp() override { StartAtMenu(); }

  void Open(OnlineTab tab) {
    DialogManager::Show(DialogIndex::OnlineAndFreeDialog, OnlineParams{tab});
    Wait(0.5f);
  }

  /// Also lets the coins and gems that are in the air land.
  void CloseDownTo(size_t dialogs) {
    while (Dialogs().size() > dialogs) DialogManager::Hide();
    Wait(2);
  }

  static void EndTheDay() {
    // An expiry one second in the past makes the day count as over at the next check.
    CurrentUser::main().onedaySchedule.ExpiredTime = TrueTime::Now() - TimeSpan::FromSeconds(1);
  }

  void StartNextDay() {
    // The dialogs go first, so a panel shown afterwards is built from the new day's state.
    CloseDownTo(0);
    EndTheDay();
    Saved().CheckResetNewDay();
  }

  // With this preference set, the buttons for videos pay at once, and the tests that call it watch
  // none.
  static void RemoveVideos() { Prefs::SetInt("PopupRemoveVideoAd", 1); }
};

TEST_F(Gifts, TomorrowsGiftNeedsAnEarnedVideoAndCountsAsTomorrows) {
  Open(OnlineTab::DAILY);
  Tap("OnClaim");
  CloseDownTo(1);
  EXPECT_EQ(Saved().brell(), 2000);

  Tap("OnClaim");
  SkipVideo();
  EXPECT_EQ(Saved().diamond(), 0);
  Tap("OnClaim");
  WatchVideo();
  CloseDownTo(1);
  EXPECT_EQ(Saved().diamond(), 50);
  EXPECT_FALSE(CanTap("OnClaim"));

  // The gift of this day was taken yesterday for the video, so there is nothing to claim until the
  // day after.
  StartNextDay();
  Open(OnlineTab::DAILY);
  EXPECT_FALSE(CanTap("OnClaim"));
  StartNextDay();
  Open(OnlineTab::DAILY);
  Tap("OnClaim");
  EXPECT_EQ(Saved().commonkey(), 2);
}

TEST_F(Gifts, OnlyTheShowingOfAClaimOffersTheVideoAndASale) {
  Open(OnlineTab::DAILY);
  Tap("OnClaim");
  CloseDownTo(1);
  Tap("OnToggle:1");
  EXPECT_EQ(Dialogs().size(), 2u);

  // The claim was made before the restart. The same day's dialog no longer offers the video, and
  // changing the tab brings up no second dialog.
  Restart();
  Open(OnlineTab::DAILY);
  EXPECT_FALSE(CanTap("OnClaim"));
  Tap("OnToggle:2");
  EXPECT_THAT(Dialogs(), ElementsAre("OnlineAndFreeDialog"));
}

TEST_F(Gifts, TheSeventhDayUnlocksItsHeroAndLaterPaysFragments) {
  // Played days count from 0, so 6 is the seventh day.
  Saved().saveData.playedDay = 6;
  Open(OnlineTab::DAILY);
  Tap("OnClaim");
  EXPECT_TRUE(ConfigDataManager::Hero(3).getUnlocked());
  CloseDownTo(1);
  EXPECT_FALSE(CanTap("OnClaim"));

  StartNextDay();
  // 34 = 4 * 7 + 6 is a seventh day again. Hero 3 is unlocked by now, so the gift turns into 10
  // fragments.
  Saved().saveData.playedDay = 34;
  Open(OnlineTab::DAILY);
  Tap("OnClaim");
  CloseDownTo(1);
  EXPECT_EQ(Saved().GetFragment(3), 10);
}

TEST_F(Gifts, OnlineGiftsOpenOneAtATimeAndGrowWithTheChapter) {
  RemoveVideos();
  Saved().MapCurrent = 2;
  Open(OnlineTab::ONLINE);
  // A gift is due at 240, so this is two seconds early, and the first tap on OnCollect:0 has to
  // wait them out.
  TrueTime::I().time_get_online_reward = 238;
  Wait(0.1f);
  EXPECT_FALSE(CanTap("OnCollect:0"));
  Tap("OnCollect:0");
  CloseDownTo(1);
  EXPECT_EQ(Saved().brell(), 3000);
  EXPECT_FALSE(CanTap("OnCollect"));

  // The first gift started the count anew, so the second needs the time set once more.
  TrueTime::I().time_get_online_reward = 240;
  Tap("OnCollect:1");
  CloseDownTo(1);
  EXPECT_EQ(Saved().diamond(), 80);
  // The video gifts also open in order: row 1 stays closed until row 0 has been taken.
  EXPECT_FALSE(CanTap("OnCollectVideo:1"));
  for (const char* row : {"OnCollectVideo:0", "OnCollectVideo:1"}) {
    Tap(row);
    CloseDownTo(1);
  }
  // 3000 from the first gift and 5000 from its video.
  EXPECT_EQ(Saved().brell(), 8000);
  EXPECT_EQ(Saved().commonkey(), 1);
  EXPECT_EQ(Saved().GetDailyMission(TypeMission::ONLINE_GIFT).number, 4);

  Restart();
  Open(OnlineTab::ONLINE);
  EXPECT_FALSE(CanTap("OnCollect") || CanTap("OnCollectVideo"));
}

TEST_F(Gifts, ALateOnlineGiftIsScrolledIntoViewAndTheLastEndsTheNotice) {
  Saved().saveData.get_online_reward_counter = 9;
  TrueTime::I().time_get_online_reward = 240;
  Open(OnlineTab::ONLINE);
  Tap("OnCollect:10");
  EXPECT_EQ(Saved().epickey(), 1);
  // The time is due again, but no gift is left, so the notice must stay off.
  TrueTime::I().time_get_online_reward = 240;
  EXPECT_FALSE(GiftNotices::Online());
}

TEST_F(Gifts, FreeGiftsPayByTheirCostUpToTheirCapAndReturnNextDay) {
  RemoveVideos();
  const auto watch = [&](int row, int times) {
    for (int i = 0; i < times; ++i) {
      Tap(fmt::format("OnShowReward:{}", row));
      CloseDownTo(1);
    }
  };
  Open(OnlineTab::FREE);
  // Row 2 costs three videos: two pay nothing yet, and the third brings all 3 keys.
  watch(2, 2);
  EXPECT_EQ(Saved().commonkey(), 0);
  watch(2, 1);
  EXPECT_EQ(Saved().commonkey(), 3);
  EXPECT_FALSE(CanTap("OnShowReward:2"));
  EXPECT_TRUE(GiftNotices::Free());

  // Row 1 pays 50 gems for each video and closes after the third, 3 * 50 = 150. With rows 1 and 2
  // both spent the notice goes out.
  watch(1, 3);
  EXPECT_EQ(Saved().diamond(), 150);
  EXPECT_FALSE(CanTap("OnShowReward:1"));
  EXPECT_FALSE(GiftNotices::Free());

  StartNextDay();
  Open(OnlineTab::FREE);
  EXPECT_TRUE(CanTap("OnShowReward:1") && CanTap("OnShowReward:2"));
}

TEST_F(Gifts, ANewDayBeginsOnThePanelThatIsOpen) {
  RemoveVideos();
  // Expects the panel to be open with its button spent. The dialog is not opened again after the
  // day ends, so the panel has to notice the change by itself.
  const auto expectReturn = [&](const char* spentButton) {
    EXPECT_FALSE(CanTap(spentButton)) << spentButton;
    EndTheDay();
    Wait(0.1f);
    EXPECT_TRUE(CanTap(spentButton)) << spentButton;
  };
  Saved().isCollectDailyGift = true;
  Open(OnlineTab::DAILY);
  expectReturn("OnClaim");

  Prefs::SetInt("daily_freegift_0", 5);
  Open(OnlineTab::FREE);
  expectReturn("OnShowReward:0");

  Prefs::SetInt("remaining.gempack", 0);
  Prompts::OpenShop(PopupIapParams::TypePopup::GEMS);
  EndTheDay();
  Wait(0.5f);
  Tap("OnFreeGemVideo");
  EXPECT_TRUE(IsOpen("BuyBrellDialog"));
}

TEST_F(Gifts, ThePiggyBankIsSmashedOnlyWhenFullAndOnceADay) {
  DialogManager::Show(DialogIndex::DialogBigBank);
  Tap("OnBuyPiggy");
  EXPECT_TRUE(Shows("not full yet"));
  EXPECT_EQ(Saved().diamond(), 0);

  int gems = 0;
  // The payout grows with each smashed bank and starts over after the third, which the fourth
  // entry shows.
  for (const int payout : {2500, 5200, 10000, 2500}) {
    StartNextDay();
    Saved().piggyBankData.isScore = Saved().piggyBankData.isScoreFull;
    Saved().SavePiggyBankData();
    DialogManager::Show(DialogIndex::DialogBigBank);
    Tap("OnBuyPiggy");
    CloseDownTo(1);
    // The sum is advanced within the check, which evaluates it once: 2500, 7700, 17700, 20200.
    EXPECT_EQ(Saved().diamond(), gems += payout);
    EXPECT_TRUE(Shows("Complete"));
    EXPECT_FALSE(CanTap("OnBuyPiggy"));
  }
}

TEST_F(Gifts, TheOnlineTabsDotComesUpWhenItsGiftIsDueWhileAnotherTabIsOpen) {
  Saved().isCollectDailyGift = true;
  TrueTime::I().time_get_online_reward = 100;
  Open(OnlineTab::DAILY);
  const Node& dot = *DialogManager::CurrentDialog()->GetNode().Find("objNotiOnline");
  ASSERT_FALSE(dot.IsActive());
  TrueTime::I().time_get_online_reward = 240;
  // The tab is not changed in the meantime; the open dialog gets a little over a second to light
  // the dot.
  Wait(1.1f);
  EXPECT_TRUE(dot.IsActive());
}

}  // namespace
}  // namespace ink
