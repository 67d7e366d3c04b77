/*
 * Exercises the shop's panels and the reward dialogs behind them: cards, chests, coins, gems,
 * packs and the fragment cells. A case funds the save, opens one panel through OpenShop, buys by
 * control name, and compares balances and fragments. Many of them restart or close early on
 * purpose, since a reward has to be granted exactly once however its presentation ends. Timers and
 * daily limits are reached by restarting with another clock or by waiting, and a purchase the
 * player cannot afford is followed to the panel it leads to.
 */
#include <fmt/core.h>

#include "core/config/ConfigDataManager.h"
#include "core/time/CurrentUser.h"
#include "economy/grants/BuyPackDialogParams.h"
#include "economy/grants/RewardParams.h"
#include "gui/Prompts.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/system/Prefs.h"
#include "support/GameFixture.h"

namespace ink {
namespace {

using enum PopupIapParams::TypePopup;

class Shop : public GameFixture {
 protected:
  void SetUp() override { StartAtMenu(); }

  void OpenShop(PopupIapParams::TypePopup panel, int gems = 0) {
    // Gems are added before the panel opens, so it is built with the new balance.
    Saved().AddDiamond(gems, "cheat");
    Prompts::OpenShop(panel);
    Wait(0.5f);
  }

  void Close() {
    Back();
    Wait(0.1f);
  }

  void WaitForFlights() { Wait(2.5f); }

  void RestartAt(std::string now) {
    // The clock is an engine option, so a new time takes effect with the restart that follows.
    driver.Options().engine.now = std::move(now);
    Restart();
  }

  static bool IsDotShown(std::string_view tab) {
    const Node* dot = DialogManager::CurrentDialog()->GetNode().Find(std::string(tab) + "/dot");
    // A tab with no dot node counts as not shown.
    return dot && dot->IsActive();
  }

  static int Fragments() {
    int sum = 0;
    // Counts up from hero 0 and stops at the first id without a record, so it relies on ids
    // without gaps. The sum is used because the checks need the number of fragments, not which
    // heroes they went to.
    for (int hero = 0; ConfigDataManager::I().configHeroData.Contains(hero); ++hero)
      sum += Saved().GetFragment(hero);
    return sum;
  }
};

TEST_F(Shop, CardsAreGrantedAsTheyTurnAndOnlyAnEarnedVideoAddsOne) {
  const Item coins{TypeItem::COIN, 100};
  DialogManager::Show(DialogIndex::PopupShowReward, RewardParams{{coins, coins}});
  // The first card is still opening, so this tap is ignored. A second later it has paid 100, the
  // next card brings the total to 200, a skipped video adds nothing, and a watched one adds a
  // third card for 300.
  Tap("OnNextCard");
  EXPECT_EQ(Saved().brell(), 0);
  Wait(1);
  EXPECT_EQ(Saved().brell(), 100) << "a tap on a card that is opening does nothing";
  Tap("OnNextCard");
  Tap("OnVideoAds");
  SkipVideo();
  EXPECT_TRUE(CanTap("OnNoThanks"));
  EXPECT_EQ(Saved().brell(), 200);
  Tap("OnVideoAds");
  WatchVideo();
  Wait(1);
  Tap("OnNextCard");
  Tap("OnClose");
  EXPECT_EQ(Saved().brell(), 300);
}

TEST_F(Shop, TheHaulBesideTheCardShowsEachCardFaceUpOnceItHasTurned) {
  DialogManager::Show(
      DialogIndex::PopupShowReward,
      RewardParams{{Item{TypeItem::COIN, 100}, Item{TypeItem::GEM, 7}, Item{TypeItem::GEM, 9}}});
  Wait(1);
  EXPECT_TRUE(Shows("x100"));
  EXPECT_FALSE(Shows("x7")) << "the card to come lies face down";
  Tap("OnNextCard");
  EXPECT_FALSE(Shows("x7")) << "the card in hand has not turned yet";
  Wait(1);
  EXPECT_TRUE(Shows("x7"));
  EXPECT_TRUE(Shows("x100")) << "a turned card stays face up in the haul";
  EXPECT_FALSE(Shows("x9"));
}

TEST_F(Shop, UnturnedCardsAndPacksAreGrantedOnceWhateverCutsThemShort) {
  const Item key{TypeItem::EPIC_KEY, 1};
  const auto showPack = [] {
    DialogManager::Show(DialogIndex::PopupBuyPacks, BuyPackDialogParams::OnGetValue("", 10, 0));
  };
  const auto showCards = [&] {
    DialogManager::Show(DialogIndex::PopupShowReward, RewardParams{{key, key, key}});
  };
  // Each dialog is cut short by the next: the second pack replaces the first and Close ends the
  // second, which still makes 2 x 10 gems. The cards go the same way for 2 x 3 keys.
  showPack();
  showPack();
  Close();
  showCards();
  showCards();
  Close();
  WaitForFlights();
  EXPECT_EQ(Saved().diamond(), 20);
  EXPECT_EQ(Saved().epickey(), 6);
  showCards();
  showPack();
  // Here the cards are cut off by a pack and the pack by the restart, adding 3 keys and 10 gems.
  Restart();
  EXPECT_EQ(Saved().diamond(), 30);
  EXPECT_EQ(Saved().epickey(), 9);
}

TEST_F(Shop, ChestsOpenForKeysAndGemsOrLeadToWhatIsShort) {
  Saved().AddCommonKey(1, "cheat");
  Saved().AddEpicKey(1, "cheat");
  // The rows below spend 250 + 1000 + 9000 = 10250 gems, which leaves 249, one too few for another
  // common chest. The single key of each kind goes to the two btnKey rows.
  OpenShop(CHEST, 10499);
  const struct {
    const char* button;
    int gems, fragments;
  } openings[] = {{"TabChestCommon/btnKey", 0, 4},
                  {"TabChestCommon/btnGem", 250, 4},
                  {"epicChest/btnKey", 0, 12},
                  {"epicChest/btnGem", 1000, 12},
                  {"OnOpenGemx10", 9000, 40}};
  for (const auto& opening : openings) {
    const int gems = Saved().diamond(), fragments = Fragments();
    Tap(opening.button);
    Close();
    EXPECT_EQ(gems - Saved().diamond(), opening.gems) << opening.button;
    EXPECT_EQ(Fragments() - fragments, opening.fragments) << opening.button;
  }
  // The achievement counts chests, 1 + 1 + 10 = 12, while the daily task counts openings, 3.
  EXPECT_EQ(Saved().GetAchievement(TypeMission::USING_EPIC_CHEST)->number, 12);
  EXPECT_EQ(Saved().GetDailyMission(TypeMission::CHEST_EPIC).number, 3);

  // Short of gems, the tap leads to the free gems video and costs nothing; short of an epic key,
  // it leads to the packs.
  Tap("TabChestCommon/btnGem");
  EXPECT_TRUE(CanTap("OnFreeGemVideo"));
  EXPECT_EQ(Saved().diamond(), 249);
  Tap("tabChest");
  Tap("epicChest/btnKey");
  EXPECT_TRUE(CanTap("OnBuyPackGem"));
}

TEST_F(Shop, FreeChestsWaitForTheirTimersAcrossRestarts) {
  OpenShop(CHEST);
  Tap("OnOpenFree");
  SkipVideo();
  EXPECT_EQ(Fragments(), 0);
  // Skipping the video must not start the timer, or this second try could not open one.
  Tap("OnOpenFree");
  WatchVideo();
  // The restart cuts the chest's presentation short, yet its 4 fragments are there, and the timer
  // still holds the free chest back.
  RestartAt("2026-01-05T12:00:00");
  EXPECT_EQ(Fragments(), 4);
  OpenShop(CHEST);
  EXPECT_FALSE(CanTap("OnOpenFree"));

  RestartAt("2026-01-08T09:59:50");
  OpenShop(CHEST);
  EXPECT_TRUE(CanTap("OnOpenFree"));
  Tap("epicChest/Chest/objFree");
  // The free epic chest adds 12 fragments to the 4 from before.
  Close();
  EXPECT_EQ(Fragments(), 16);
  EXPECT_FALSE(CanTap("epicChest/Chest/objFree"));
}

TEST_F(Shop, TheEpicKeyGuidanceEndsByItsButtonOrByTheBackKey) {
  Saved().AddEpicKey(1, "cheat");
  // The back key goes first because it must not spend the key: only one is added for both passes,
  // and the second needs it for its 12 fragments. Both ways end with the same stored step, 33,
  // which is set back to 2 at the start of each pass.
  for (const bool byBackKey : {true, false}) {
    Do("set epic_key_tutorial 2");
    OpenShop(CHEST);
    Wait(0.3f);
    EXPECT_FALSE(CanTap("Back"));
    byBackKey ? Close() : Tap("OnOpenKey");
    Wait(0.3f);
    if (!byBackKey) Close();
    EXPECT_EQ(Fragments(), byBackKey ? 0 : 12);
    EXPECT_EQ(Prefs::GetInt("epic_key_tutorial"), 33);
    Tap("Back");
  }
}

TEST_F(Shop, CoinsGrowWithTheChapterAndTheLastVideoOfTheDayEndsTheOffer) {
  Saved().MapCurrent = 3;
  Saved().AddTicketSpin(1, "cheat");
  // Leaves one coin video for the day, so the one watched below is the last.
  Do("set remaining.coinpack 1");
  OpenShop(COINS, 250);
  EXPECT_TRUE(Shows("110000"));
  for (const char* offer : {"OnBuyCoin:0", "ExchangeTicket"}) {
    Tap(offer);
    Close();
  }
  Tap("OnFreeCoinVideo");
  WatchVideo();
  RestartAt("2026-01-05T11:00:00");
  // 250 gems buy 110000 coins, the ticket brings 40000 and the video 20000. The restart an hour
  // later shows that they were saved and that the day's limit holds.
  EXPECT_EQ(Saved().brell(), 110000 + 40000 + 20000);
  EXPECT_EQ(Saved().diamond() + Saved().ticket_spin(), 0);
  OpenShop(COINS);
  Tap("OnFreeCoinVideo");
  EXPECT_FALSE(IsOpen("AdCard"));
  Tap("OnBuyCoin:0");
  EXPECT_TRUE(IsOpen("MessageWithOptionDialog"));
}

TEST_F(Shop, ShortGemsLeadToTheGemPanelAndShortTicketsToTheirOffer) {
  OpenShop(COINS, 50);
  Tap("OnBuyCoin:4");
  // The message's option button leads on to the gem panel, and later to the ticket offer. Neither
  // detour may touch the 50 gems or grant coins.
  Tap("OnOption");
  Wait(0.5f);
  EXPECT_TRUE(CanTap("GemPack:0"));
  Tap("GoToPanel:2");
  Tap("ExchangeTicket");
  Tap("OnOption");
  Wait(0.5f);
  EXPECT_TRUE(IsOpen("PopupTicketSpin"));
  EXPECT_EQ(Saved().diamond(), 50);
  EXPECT_EQ(Saved().brell(), 0);
}

TEST_F(Shop, ADoubleGemOfferIsUsedOnceAndFreeGemsCoolDown) {
  // Makes the second gem pack a double offer: the first purchase pays 2200, the next one the plain
  // 1100, and the watched video adds 50.
  Do("set packgemx21 1");
  OpenShop(GEMS);
  for (int purchase = 0; purchase < 2; ++purchase) {
    Tap("GemPack:1");
    Close();
  }
  Tap("OnFreeGemVideo");
  WatchVideo();
  Close();
  Tap("OnFreeGemVideo");
  EXPECT_FALSE(IsOpen("AdCard"));
  WaitForFlights();
  EXPECT_EQ(Saved().diamond(), 2200 + 1100 + 50);
}

TEST_F(Shop, EachPackIsTakenOnce) {
  // Marks thirteen chapter packs as taken, so the pager opens with nothing before it.
  for (int chapter = 1; chapter < 14; ++chapter) Prefs::SetInt(fmt::format("buy_pack_chap{}", chapter), 1);
  OpenShop(PACKS);
  EXPECT_FALSE(CanTap("OnPrevPackChapter"));
  Tap("OnNextPackChapter");
  for (const char* pack : {"OnBuyPackKey:14", "OnBuyPackKey:0", "OnBuyPackGem"}) {
    Tap(pack);
    Tap("OnCollect");
  }
  Restart();
  OpenShop(PACKS);
  EXPECT_FALSE(CanTap("OnBuyPackKey"));
  // A taken pack opens no dialog, so the sums below have one term for each of the three packs.
  Tap("OnBuyPackGem");
  EXPECT_FALSE(IsOpen("BuyPackDialog"));
  EXPECT_EQ(Saved().diamond(), 20000 + 500 + 5000);
  EXPECT_EQ(Saved().brell(), 400000 + 10000 + 50000);
  EXPECT_EQ(Saved().epickey(), 50);
  EXPECT_EQ(Saved().saveData.freeRevival, 55);
  EXPECT_EQ(Saved().GetFragment(0), 10);
}

TEST_F(Shop, AFragmentCellStaysSoldUntilTheReset) {
  constexpr int kRankSHero = 27;
  // Fixes the hero in the second cell so that its price is known: one fragment for the 125 gems
  // given. The first cell asks for a video instead, and skipping it grants nothing.
  Saved().fragmentData.listFragment[1].heroId = kRankSHero;
  OpenShop(FRAGMENT, 125);
  Tap("cell0/BtnBuy");
  SkipVideo();
  EXPECT_EQ(Fragments(), 0);
  Tap("cell1/BtnBuy");
  Restart();
  EXPECT_EQ(Saved().GetFragment(kRankSHero), 1);
  EXPECT_EQ(Saved().diamond(), 0);

  OpenShop(FRAGMENT);
  EXPECT_FALSE(CanTap("cell1/BtnBuy"));
  // The reset costs 100 gems. With none it leads to the gem panel; once paid for, the sold cell
  // can be bought again.
  Tap("OnResetShop");
  EXPECT_TRUE(CanTap("OnFreeGemVideo"));
  OpenShop(FRAGMENT, 100);
  Tap("OnResetShop");
  Wait(0.5f);
  EXPECT_TRUE(CanTap("cell1/BtnBuy"));
  EXPECT_EQ(Saved().diamond(), 0);
}

TEST_F(Shop, AFreeGemsDotComesUpWhenTheCooldownEndsWhileTheShopIsOpen) {
  // Starts the cooldown by hand. The dot must be missing at first and come up during the two
  // minutes that follow, with the shop open all along.
  CurrentUser::main().freeGemVideoSchedule.OnResetTimer();
  OpenShop(CHEST);
  Wait(1.1f);
  ASSERT_FALSE(IsDotShown("tabGems"));
  Wait(121);
  EXPECT_TRUE(IsDotShown("tabGems"));
}

}  // namespace
}  // namespace ink
