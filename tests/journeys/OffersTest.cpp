/*
 * Plays purchases of sale offers from the menu to the save, driving the dialogs by their control
 * names and reading gems, coins, fragments, hero unlocks and taken flags afterwards. Most cases go
 * through Take, which opens an offer and taps its buy button; Collect follows where a pack dialog
 * has to be accepted. Flags live in Prefs and balances in the save, so a case that buys twice
 * builds on what its first purchase left. The time-limited packs are driven by moving their stored
 * start time back rather than by waiting a day.
 */
#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "core/heroes/RandomPicks.h"
#include "core/save/DateTimeHelper.h"
#include "economy/offers/OfferParams.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/system/Prefs.h"
#include "platform/text/Casing.h"
#include "services/ads/AdsManager.h"
#include "support/GameFixture.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Offers : public GameFixture {
 protected:
  void SetUp() override { StartAtMenu(); }

  // Returns without waiting, so the next check sees the dialogs just as the purchase leaves them.
  void Take(const std::string& offer, std::string_view button = "OnBuy") {
    Do("open " + offer);
    Tap(button);
  }

  /// Lets a pack be granted and its rewards land.
  void Collect() {
    Tap("OnCollect");
    Wait(2.5f);
  }

  static bool Owns(int hero) { return ConfigDataManager::Hero(hero).getUnlocked(); }
};

TEST_F(Offers, ASingleHeroComboUnlocksFirstAndCountsOnlyItsFragments) {
  Take("PopupComboPelgrin");
  EXPECT_THAT(Dialogs(), ElementsAre("PopupComboPelgrin", "PopupUnlock"));
  // The unlock presentation lies in front of the pack, so it has to be dismissed before OnCollect
  // can be reached.
  Back();
  Collect();
  EXPECT_THAT(Dialogs(), IsEmpty());
  EXPECT_TRUE(Owns(9));
  EXPECT_EQ(Saved().diamond(), 2000);
  EXPECT_EQ(Saved().GetFragment(9), 0);
  // The purchase that unlocks the hero leaves the flag at 0. Only the second one, made when the
  // hero is owned, pays 10 fragments and raises the flag to 1, while both pay 2000 gems.
  EXPECT_EQ(Prefs::GetInt("PopupComboPelgrin"), 0);

  Take("PopupComboPelgrin");
  Collect();
  EXPECT_THAT(Dialogs(), IsEmpty());
  EXPECT_EQ(Saved().diamond(), 4000);
  EXPECT_EQ(Saved().GetFragment(9), 10);
  EXPECT_EQ(Prefs::GetInt("PopupComboPelgrin"), 1);
}

TEST_F(Offers, AHeroTakenOverTheMenuLeadsTheTeamItShows) {
  // The menu shows hero names in capitals, so the configured name is converted before it is looked
  // for.
  const std::string leader = ToUpper(ConfigDataManager::Hero(0).name);
  ASSERT_TRUE(Shows(leader));
  Take("PopupComboPelgrin");
  Back();
  Collect();
  EXPECT_TRUE(Shows(ToUpper(ConfigDataManager::Hero(9).name)));
  EXPECT_FALSE(Shows(leader)) << "slot 1 now holds the new hero";
  EXPECT_TRUE(Shows(std::to_string(GameManager::I().GetTotalPowerSaved())));
}

TEST_F(Offers, LockedHeroesArePresentedInTurnWithNoPack) {
  Take("PopupComboLegend");
  // One pass for hero 3 and one for hero 4: dismissing the first presentation brings up the
  // second, and after that only the offer is left. No OnCollect is needed, because neither hero
  // yields fragments.
  for (int hero = 0; hero < 2; ++hero) {
    EXPECT_THAT(Dialogs(), ElementsAre("PopupComboLegend", "PopupUnlock"));
    Back();
    Wait(0.1f);
  }
  EXPECT_THAT(Dialogs(), ElementsAre("PopupComboLegend"));
  EXPECT_TRUE(Owns(3) && Owns(4));
  EXPECT_EQ(Saved().GetFragment(3) + Saved().GetFragment(4), 0);
}

TEST_F(Offers, QuittingBetweenPresentationsLosesNothing) {
  // Owning hero 2 beforehand makes this a mixed purchase: heroes 3 and 12 are unlocked, and hero 2
  // turns into 10 fragments.
  ConfigDataManager::Hero(2).setUnlocked();
  Take("PopupComboInfinity");
  // Restarts with no presentation dismissed, so what is read below must have been saved without
  // the player's help.
  Restart();
  EXPECT_TRUE(Owns(3) && Owns(12));
  EXPECT_EQ(Saved().GetFragment(2), 10);
  EXPECT_EQ(Saved().GetFragment(3), 0);
  EXPECT_EQ(Prefs::GetInt("PopupComboInfinity"), 1);
}

TEST_F(Offers, TheStarterPageLeavesTheCarouselWhileOtherPagesStay) {
  DialogManager::Show(DialogIndex::PackCombo, PopupComboParams{5});
  Tap("OnBuy");
  Collect();
  EXPECT_THAT(Dialogs(), IsEmpty());
  EXPECT_EQ(Saved().brell(), 50000);

  // One step on from page 4 lands on the pack flagged combo.pack6, because page 5 went with the
  // purchase above. This page can still be bought after it is taken.
  DialogManager::Show(DialogIndex::PackCombo, PopupComboParams{4});
  Tap("OnNext");
  Tap("OnBuy");
  Collect();
  EXPECT_EQ(Saved().ticket_spin(), 10);
  EXPECT_EQ(Prefs::GetInt("combo.pack6"), 1);
  EXPECT_TRUE(CanTap("OnBuy"));

  // An index past the end opens the last page, which has no next one and sets combo.pack10.
  DialogManager::Show(DialogIndex::PackCombo, PopupComboParams{99});
  EXPECT_FALSE(CanTap("OnNext"));
  Tap("OnBuy");
  EXPECT_EQ(Prefs::GetInt("combo.pack10"), 1);
}

TEST_F(Offers, SalesGrantWhatTheyShowAndMarkThemselvesTaken) {
  const struct {
    const char *offer, *button, *flag;
    int gems;
  } packs[] = {{"PopupPackMoney", "OnBuyPackRemoveAds", "OnBuyPackGem", 5000},
               {"PopupPackChap1", "OnBuy", "buy_pack_chap2", 1500},
               {"PopupRemoveAds", "OnBuyPack1", "OnBuyPackRemoveAds", 0},
               {"PopupRemoveAds", "OnBuyPack2", "OnBuyPackRemoveAds", 1500}};
  for (const auto& [offer, button, flag, gems] : packs) {
    SCOPED_TRACE(offer);
    // The two PopupRemoveAds rows share one flag, so it is cleared first; otherwise the second row
    // would start with its pack already taken.
    Prefs::DeleteKey(flag);
    // The save carries over from row to row, so gems are compared as a difference.
    const int before = Saved().diamond();
    Take(offer, button);
    EXPECT_THAT(Dialogs(), ElementsAre("BuyPackDialog"));
    Collect();
    EXPECT_EQ(Saved().diamond() - before, gems);
    EXPECT_EQ(Prefs::GetInt(flag), 1);
  }

  Take("PopupTicketSpin");
  EXPECT_FALSE(CanTap("OnX2Rward"));
  Wait(2);
  EXPECT_EQ(Saved().ticket_spin(), 5);
  for (const auto& [offer, hero] :
       {std::pair{"PopupCardHeroSale", 21}, {"PopupHeroSale", 3}, {"PopupSalePrandel", 11}}) {
    Take(offer);
    EXPECT_TRUE(Owns(hero)) << offer;
  }
}

TEST_F(Offers, AChapterPackNamesItsChapterAndTheSuperSaleLeadsToTheShopsGems) {
  // The pack opened as Chap1 sets buy_pack_chap2 in the case above and is titled chapter 3 here,
  // so the three numbers must not be mixed up.
  Do("open PopupPackChap1");
  EXPECT_TRUE(Shows("CHAPTER 3 PACK"));
  Back();
  Take("PopupSuperOffer", "OnGo");
  Wait(0.5f);
  EXPECT_THAT(Dialogs(), ElementsAre("PopupIAP"));
  EXPECT_TRUE(CanTap("GemPack:0"));
}

TEST_F(Offers, AGemPackThatWasTakenIsNoLongerDrawnAsASale) {
  constexpr int kGemPackSale = 1;
  Take("PopupPackMoney", "OnBuyPackRemoveAds");
  // A single random draw could miss the taken pack by luck; a hundred make that very unlikely.
  for (int draw = 0; draw < 100; ++draw) ASSERT_NE(RandomPicks::RandomSalePack(), kGemPackSale);
}

TEST_F(Offers, RemovingVideosIsTakenOnceAndClosesWhenItsGemsHaveLanded) {
  Take("PopupRemoveVideoAd");
  EXPECT_FALSE(CanTap("OnBuy"));
  // Back is refused while the gems are on their way; the offer then closes by itself.
  Back();
  EXPECT_TRUE(IsOpen("PopupRemoveVideoAd"));
  WaitFor([&] { return Dialogs().empty(); }, "the offer to close");
  EXPECT_EQ(Saved().diamond(), 1000);

  bool isEarned = false;
  // The flag is read right after the call, so with videos removed the reward must be reported at
  // once, with no video to watch.
  AdsManager::I().ShowRewardBasedVideo("Test", &Saved(), [&](bool earned) { isEarned = earned; });
  EXPECT_TRUE(isEarned);
}

TEST_F(Offers, TimedPacksCountDownAndRunOut) {
  const auto openAtAge = [&](const char* dialog, int seconds) {
    // Backdates the pack's start. An age of 86400 seconds is a full day and the dialog does not
    // stay open; 86399 leaves one second on the clock.
    Saved().saveData.starterPackTime = DateTimeHelper::GetTimeNow() - TimeSpan::FromSeconds(seconds);
    DialogManager::ShowTemplate(dialog);
    Wait(0.4f);
  };
  openAtAge("BuyStarterPackDialog", 86400);
  EXPECT_THAT(Dialogs(), IsEmpty());
  openAtAge("BuyStarterPackDialog", 86399);
  EXPECT_TRUE(Shows("Limit times: 00:00:01"));
  Wait(4);
  EXPECT_THAT(Dialogs(), IsEmpty());

  // This pack lasts two days: 172799 is one second short of 172800. When it runs out the dialog
  // stays and only the label goes, after which buying closes it and pays no coins.
  openAtAge("BuyPoorComboPack1Dialog", 172799);
  EXPECT_TRUE(Shows("Limit time: "));
  Wait(4);
  EXPECT_FALSE(Shows("Limit time: "));
  Tap("OnBuyIAPPack");
  EXPECT_THAT(Dialogs(), IsEmpty());
  EXPECT_EQ(Saved().brell(), 0);
}

}  // namespace
}  // namespace ink
