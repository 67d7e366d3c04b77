/*
 * Spins the casino's wheel for coins, for free, for videos and for gems, and the wheel of
 * PopupFreeSpin as well, then checks the price and the prize in the saved game. The outcome is not
 * fixed in advance, so FinishSpin reports the slot the wheel stopped on, and Prizes() counts
 * fragments and tickets alike. FinishSpin has to be called while the wheel is still turning.
 */
#include "core/config/ConfigDataManager.h"
#include "economy/casino/CasinoFeature.h"
#include "economy/casino/RewardWheel.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/scene/Scenes.h"
#include "support/GameFixture.h"

namespace ink {
namespace {

class Casino : public GameFixture {
 protected:
  Casino() {
    Do("set isCollectDailyGift 1");
    StartAtMenu();
  }

  void Enter() {
    Tap("OnCasino");
    WaitFor("CasinoView");
  }

  // The clock moves while the game is shut, so the game meets the new time on its next start.
  void ComeBackAfter(int seconds) {
    driver.Quit();
    Do("clock " + std::to_string(seconds));
    StartAtMenu();
  }

  /// Answers the slot that the wheel came to rest on.
  RewardConfig FinishSpin() {
    const RewardWheel& wheel = *Scenes::Find<RewardWheel>();
    RewardConfig shown;
    WaitFor(
        [&] {
          // Overwritten at each look until the wheel rests, so the last slot seen in motion is the
          // answer. If the wheel already stood still, `shown` would stay as it was constructed.
          if (wheel.IsSpinning()) shown = wheel.Slots()[wheel.SlotUnderPointer()];
          return !wheel.IsSpinning();
        },
        "the wheel");
    WaitFor("BuyBrellDialog");
    DialogManager::Hide();
    Wait(3);
    return shown;
  }

  static int Fragments() {
    int sum = 0;
    for (int hero = 0; hero < ConfigDataManager::I().configHeroData.Count(); ++hero)
      sum += Saved().GetFragment(hero);
    return sum;
  }

  /// Each prize of the casino's wheel is two fragments or one ticket.
  static int Prizes() { return Fragments() / 2 + Saved().ticket_spin(); }
};

TEST_F(Casino, ACoinSpinCostsItsPriceAndGrantsWhatItStopsOn) {
  Saved().MapCurrent = 1;
  // A spin costs 6250, so this pays for one and leaves 6249, a single coin short of the second,
  // which then opens PopupIAP.
  Saved().AddBrell(6250 + 6249, "test");
  Enter();
  EXPECT_TRUE(Shows("6250"));
  Tap("FreeSpin");
  for (const char* spin : {"FreeSpin", "FreeSpin2", "AdsSpin", "SpinByGem"}) EXPECT_FALSE(CanTap(spin));
  // Leaving is blocked as well while the wheel turns; the view is still CasinoView after the spin.
  Back();
  const bool isTicket = FinishSpin().type == CasinoRewardType::TICKET_SPIN;
  EXPECT_EQ(ViewName(), "CasinoView");
  EXPECT_EQ(Fragments(), isTicket ? 0 : 2);
  EXPECT_EQ(Saved().ticket_spin(), isTicket ? 1 : 0);
  EXPECT_EQ(Saved().GetDailyMission(TypeMission::CASINO).number, 1);

  Tap("FreeSpin");
  WaitFor("PopupIAP");
  EXPECT_EQ(Saved().brell(), 6249);
  EXPECT_EQ(Prizes(), 1);
}

TEST_F(Casino, TheDailySpinSurvivesAQuitAndComesBackWithTheNewDay) {
  Enter();
  Tap("FreeSpin2");
  // Quits in mid-spin and returns 20 seconds before the day is over. The prize must be there
  // although the wheel never came to rest.
  ComeBackAfter(24 * 3600 - 20);
  EXPECT_EQ(Prizes(), 1);
  Enter();
  EXPECT_FALSE(CanTap("FreeSpin2"));
  Wait(20);
  EXPECT_TRUE(CanTap("FreeSpin2"));
}

TEST_F(Casino, OnlyAnEarnedVideoSpinsAndTheTenthIsTheLastOfTheDay) {
  // The counter holds videos already used, so one is left. Skipping it keeps the label at 9/10.
  Do("set remaining.spin 9");
  Enter();
  Tap("AdsSpin");
  SkipVideo();
  EXPECT_TRUE(Shows("9/10"));
  Wait(3);
  Tap("AdsSpin");
  WatchVideo();
  EXPECT_FALSE(CanTap("FreeSpin2"));
  FinishSpin();
  EXPECT_EQ(Prizes(), 1);
  ComeBackAfter(600);
  Enter();
  EXPECT_TRUE(Shows("10/10"));
  EXPECT_FALSE(CanTap("AdsSpin"));
}

TEST_F(Casino, TenSpinsForGemsGrantTenCards) {
  Saved().AddDiamond(450, "test");
  Enter();
  Tap("SpinByGem");
  WaitFor("PopupShowReward");
  Restart();
  EXPECT_EQ(Saved().diamond(), 0);
  EXPECT_GE(Fragments() + Saved().ticket_spin(), 10);
  // Ten tickets make the least possible sum, 10, and ten prizes of two fragments the greatest, 20.
  EXPECT_LE(Fragments() + Saved().ticket_spin(), 20);
  EXPECT_EQ(Saved().GetDailyMission(TypeMission::CASINO).number, 10);
}

TEST_F(Casino, TenTicketsUnlockTheFeaturedHeroAndTheNextVisitFeaturesAnother) {
  // Set before Enter(), since the featured hero is settled when the casino opens.
  CasinoFeature::I().IdFromShop = 5;
  Saved().AddTicketSpin(9, "test");
  Enter();
  EXPECT_FALSE(CanTap("UnlockLarkow"));
  Saved().AddTicketSpin(1, "test");
  Tap("UnlockLarkow");
  WaitFor("PopupUnlock");
  Tap("OnBack");
  EXPECT_TRUE(ConfigDataManager::Hero(5).getUnlocked());
  EXPECT_EQ(Saved().ticket_spin(), 0);
  EXPECT_FALSE(Shows("TO GET"));

  Tap("OnBack");
  WaitFor("MenuView");
  Enter();
  // The hero unlocked above no longer shows this text, so its return means that a hero still to be
  // won is featured.
  EXPECT_TRUE(Shows("TO GET"));
}

TEST_F(Casino, TheBossWheelSpinsForFreeThenForAVideoThenCloses) {
  Do("open PopupFreeSpin");
  Tap("OnSpinFree");
  EXPECT_FALSE(CanTap("OnBack"));
  const int gems = FinishSpin().amount;
  EXPECT_EQ(Saved().diamond(), gems);

  Tap("OnSpinVideo");
  WatchVideo();
  const RewardConfig second = FinishSpin();
  // The second prize may be gems or tickets. Adding both balances makes the check hold for either.
  EXPECT_EQ(Saved().diamond() + Saved().ticket_spin(), gems + second.amount);
  EXPECT_FALSE(IsOpen("PopupFreeSpin"));
}

}  // namespace
}  // namespace ink
