/*
 * Plays through the hero screens as a player would, and checks both what is shown and what is
 * saved. A test seeds balances, levels or ranks through Saved() and Prefs, opens the shop screen
 * with Visit or a dialog through DialogManager, and taps buttons by name. Several balances are
 * first seeded one unit short, so that a refusal and a purchase are seen on both sides of the
 * exact price. Hero state is then read back through Hero() and the team through Slots().
 */
#include <gmock/gmock.h>

#include <fstream>

#include "battle/InGameManager.h"
#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "fight/BaseCharacter.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/views/ViewManager.h"
#include "platform/system/Prefs.h"
#include "platform/text/Localization.h"
#include "progression/heroes/HeroDialogParams.h"
#include "progression/heroes/HeroFigures.h"
#include "progression/heroes/HeroPayments.h"
#include "progression/heroes/Team.h"
#include "support/GameFixture.h"

namespace ink {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kRevealSeconds = 1.5f;

class Heroes : public GameFixture {
 protected:
  void SetUp() override {
    // The guidance tests put this key back to 0 to bring the guidance on; at 2 it stays out of the
    // way of the taps.
    Do("set ShopView 2");
    StartAtMenu();
  }

  static const HeroDataRecord& Hero(int id) { return ConfigDataManager::Hero(id); }
  // Array index 0 holds slot 1, since Team counts its slots from 1; -1 stands for an empty slot.
  static std::array<int, 3> Slots() { return {Team::HeroIn(1), Team::HeroIn(2), Team::HeroIn(3)}; }

  // slotId counts from 0 where Team counts from 1: Visit(1, 1) followed by a selection fills slot
  // 2. A hero of -1 names none and leaves the choice to the screen.
  void Visit(int hero, int slotId = 0) {
    ViewManager::SwitchView(ViewIndex::ShopView, std::make_shared<ShopViewParams>(hero, slotId));
    Wait(0.5f);
  }

  /// Taps, and expects a message in place of the purchase.
  void ExpectRefused(std::string_view button, std::string_view message) {
    Tap(button);
    EXPECT_TRUE(Shows(message)) << message;
    Back();
  }
};

TEST_F(Heroes, EachWayUnlocksForItsWholePriceAndNoLess) {
  // One gem short: the single gem added later completes the price, and the purchase must then
  // leave exactly 0.
  Saved().AddDiamond(2999, "test");
  Visit(2);
  ExpectRefused("UnlocFighter:GEM", "Not enough Gems");
  ExpectRefused("UnlocFighter:FRAGMENT", "Reach 1.5 in Story Mode to unlock Nyxa");
  Saved().AddDiamond(1, "test");
  Tap("UnlocFighter:GEM");
  EXPECT_EQ(Saved().diamond(), 0);

  Saved().AddFragment(3, 9, "test");
  Visit(3);
  ExpectRefused("UnlocFighter:FRAGMENT", "Not enough Fragments");
  Saved().AddFragment(3, 1, "test");
  Tap("UnlocFighter:FRAGMENT");
  EXPECT_EQ(Saved().GetFragment(3), 0);

  // Sets the balance to 9 whatever the save began with, one below the ten tickets asked for.
  Saved().AddTicketSpin(9 - Saved().ticket_spin(), "test");
  Visit(8);
  ExpectRefused("UnlocFighter:TICKET_SPIN", "Not enough Spin Tickets");
  Saved().AddTicketSpin(1, "test");
  Tap("UnlocFighter:TICKET_SPIN");
  EXPECT_EQ(Saved().ticket_spin(), 0);

  Visit(4);
  Tap("UnlocFighter:IAP");

  Visit(1);
  Tap("UnlocFighter:ADS");
  SkipVideo();
  EXPECT_FALSE(Hero(1).getUnlocked());
  Tap("UnlocFighter:ADS");
  WatchVideo();

  for (const int id : {1, 2, 3, 4, 8}) EXPECT_TRUE(Hero(id).getUnlocked()) << id;
  EXPECT_EQ(Saved().GetAchievement(TypeMission::UNLOCK_HERO)->number, 4) << "the video does not count";
  // Levels are numbered from 0, fifteen to a map: 20 = 1 * 15 + 5, the sixth level of the second
  // map.
  EXPECT_EQ(HeroPayments::LevelName(20), "2.6");
}

TEST_F(Heroes, ALevelGivesWhatWasPromisedUntilTheRankCapsIt) {
  // The stored level counts from 0, so 28 is shown as 29, and one upgrade brings the screen to 30,
  // where this rank ends.
  Prefs::SetInt("hero00level", 28);
  const int price = ConfigDataManager::HeroPrices().GetCostUpgrade(0);
  Saved().AddBrell(price - 1, "test");
  Visit(0);
  ExpectRefused("OnUpgradeHero", "Not enough Coins");
  Saved().AddBrell(1, "test");
  Tap("OnUpgradeHero");
  EXPECT_EQ(Saved().brell(), 0);
  EXPECT_TRUE(Shows("Level 30/50"));
  EXPECT_TRUE(Shows("[ALL] HP Boost"));
  EXPECT_EQ(Prefs::GetInt("first.unlock.hero_0.feature_2"), 2);
  GameManager::I().InvalidateCache();
  EXPECT_TRUE(Shows(std::to_string(HeroFigures::Now(Hero(0)).hp))) << "the new bonus is counted at once";

  Saved().AddBrell(999999, "test");
  // Coins are plentiful here, so it is the rank that stops the upgrade: nothing is spent, and the
  // message's option leads to the rank-up dialog.
  Tap("OnUpgradeHero");
  EXPECT_EQ(Saved().brell(), 999999);
  Tap("OnOption");
  EXPECT_THAT(Dialogs(), ElementsAre("PopupRankup"));
}

TEST_F(Heroes, RanksUpByPaymentAndThenByVideosWithinTheDaysQuota) {
  Saved().AddFragment(0, Hero(0).ValueStoneRequire() - 1, "test");
  Prefs::SetInt("hero00level", 29);
  // Taken before the payment, because AtNextRank looks one rank ahead of the hero and would
  // promise a later rank afterwards.
  const HeroFigures promised = HeroFigures::AtNextRank(Hero(0));
  Visit(0);
  Tap("btnRankup");
  ExpectRefused("btnPay", "Not enough Gems");
  Saved().AddDiamond(1000, "test");
  ExpectRefused("btnPay", "Not enough Fragments");
  Saved().AddFragment(0, 1, "test");
  Tap("btnPay");
  EXPECT_EQ(Hero(0).getRank(), ERank::C);
  EXPECT_EQ(HeroFigures::Now(Hero(0)).hp, promised.hp);
  EXPECT_EQ(HeroFigures::Now(Hero(0)).attack, promised.attack);
  EXPECT_EQ(HeroFigures::Now(Hero(0)).crit, promised.crit);
  EXPECT_EQ(Saved().diamond() + Saved().GetFragment(0), 0);

  // A stored count beyond the fifteen needed must still complete.
  Prefs::SetInt("hero00C", 20);
  // Leaves one video for today, so the rank-up below uses up the quota and the next attempt is
  // refused.
  Prefs::SetInt("remaining.rankup.hero.0", 1);
  Wait(kRevealSeconds);
  Tap("ShowRankup");
  Tap("OnRankUpVideo");
  WatchVideo();
  EXPECT_EQ(Hero(0).getRank(), ERank::B);

  Wait(kRevealSeconds);
  Tap("ShowRankup");
  Wait(0.5f);
  // The count for the new rank starts from 0; the surplus over fifteen is not carried over.
  EXPECT_TRUE(Shows("0/25"));
  ExpectRefused("OnRankUpVideo", "refresh tomorrow");
  Back();
  EXPECT_TRUE(Shows("0/" + std::to_string(Hero(0).ValueStoneRequire())))
      << "the screen below knows the new rank";
}

TEST_F(Heroes, AHeroFightsWithTheFiguresThatTheScreenShows) {
  Prefs::SetInt("hero00level", 34);
  Hero(0).OnUpRank();
  GameManager::I().InvalidateCache();
  Visit(0);
  const HeroFigures shown = HeroFigures::Now(Hero(0));
  EXPECT_TRUE(Shows(std::to_string(shown.hp)));
  EXPECT_TRUE(Shows(std::to_string(shown.attack)));
  Do("fight VERSUS 0 0,1,2");
  // The fight keeps health in its own scale, so it is converted to the figure on the screen; 64
  // bits leave room for the product.
  EXPECT_EQ(Do("state")["fight"]["player"]["maxHp"].get<std::int64_t>() * GameConfig::SCALE_HP_UI_SHOW,
            shown.hp);
  const BaseCharacter& fighter = *InGameManager::I().Player();
  // Uses the rank and level held by the fighter and not the hero record, so a fighter built with
  // old values would differ here.
  EXPECT_EQ(fighter.currentPowerData().totalDamage(fighter.rankUp, fighter.Level, 0), shown.attack);
}

TEST_F(Heroes, ASkillIsNamedAndToldInTheLanguageOfTheGame) {
  const std::pair<const char*, std::array<const char*, 3>> cases[] = {
      {"English", {"Meteor Rush", "A storm of blows", "DMG:"}},
      {"Japan", {"流星ラッシュ", "目にも止まらぬ拳の嵐", "ダメージ:"}},
      {"VietNam", {"Thiên Thạch Cuồng Kích", "Một cơn bão đòn đánh", "ST:"}},
  };
  for (const auto& [language, told] : cases) {
    Localization::SetLanguage(language);
    Visit(0);
    Tap("feature0");
    for (const char* text : told) EXPECT_TRUE(Shows(text)) << language << ": " << text;
    Back();
  }
  // The last case leaves Vietnamese in force, and other tests look for English texts.
  Localization::SetLanguage("English");
}

TEST_F(Heroes, SelectingMovesAHeroBetweenSlots) {
  Hero(1).setUnlocked();
  Visit(-1, 2);
  Tap("OnButtonSelect");
  EXPECT_THAT(Slots(), ElementsAre(0, -1, 1));
  EXPECT_FALSE(CanTap("OnButtonSelect"));

  Visit(1, 1);
  Tap("Jump:0");
  Tap("OnButtonSelect");
  // Hero 0 leaves slot 1 for slot 2: (0, -1, 1) becomes (-1, 0, 1), with no second copy left
  // behind.
  EXPECT_THAT(Slots(), ElementsAre(-1, 0, 1));

  Visit(1, 0);
  Tap("OnButtonSelect");
  EXPECT_THAT(Slots(), ElementsAre(1, 0, -1));
  Team::Swap(3, 0);
  EXPECT_THAT(Slots(), ElementsAre(1, -1, 0));
}

TEST_F(Heroes, GuidanceLeadsThroughOneLevelToTheBackButton) {
  Prefs::SetInt("ShopView", 0);
  Saved().AddBrell(1500, "test");
  Visit(5);
  // The screen was opened for hero 5, yet the guidance has brought it to hero 0, whose level
  // rises.
  Tap("OnUpgradeHero");
  EXPECT_EQ(Hero(0).getLevel(), 1);
  Wait(1.2f);
  EXPECT_FALSE(CanTap("OnUpgradeHero"));
  EXPECT_TRUE(CanTap("OnBack"));
}

TEST_F(Heroes, NoGuidanceToLevelUpAHeroAtTheLastLevel) {
  Prefs::SetInt("ShopView", 0);
  Prefs::SetInt(Hero(0).saveKey + "level", Hero(0).MaxLevel);
  Saved().AddBrell(99'999'999, "test");
  Visit(5);
  EXPECT_EQ(Prefs::GetInt("ShopView"), 0);
  EXPECT_FALSE(CanTap("OnTapShade"));
  EXPECT_TRUE(CanTap("OnBack"));
}

TEST_F(Heroes, ATrialReturnsToTheTriedHeroWithTheTeamAsItWas) {
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the restart.
  std::ofstream(folder.Path() / "remote.json") << R"({"show_button_try": 1})";
  Restart();
  Visit(9);
  Tap("OnTrial");
  // Existing is asked first, since the battle may not have been created yet when the polling
  // starts.
  WaitFor([] { return InGameManager::Existing() && InGameManager::I().isFighting; }, "the fight");
  EXPECT_EQ(Do("state")["fight"]["player"]["id"], 9);
  Do("debug WinGame");
  WaitFor("ShopView");
  EXPECT_TRUE(CanTap("OnTrial"));
  EXPECT_THAT(Slots(), ElementsAre(0, -1, -1));

  // With slot 1 empty, the tried hero must not stay behind in it.
  Team::Put(2, 0);
  Tap("OnTrial");
  WaitFor([] { return InGameManager::Existing() && InGameManager::I().isFighting; }, "the second fight");
  Do("debug WinGame");
  WaitFor("ShopView");
  EXPECT_THAT(Slots(), ElementsAre(-1, 0, -1));
}

TEST_F(Heroes, TheFirstOfferSurvivesASkippedVideo) {
  DialogManager::Show(DialogIndex::PopupUnlockByAds, PopupUnlockParams{.ID = 6, .isUnlockbyAds = true});
  // Nor can the back key turn it down.
  Back();
  EXPECT_THAT(Dialogs(), ElementsAre("PopupUnlockHeroByAds"));
  Tap("OnClickUnlock");
  SkipVideo();
  EXPECT_FALSE(Hero(6).getUnlocked());
  EXPECT_FALSE(CanTap("ButtonClose"));
  Tap("OnClickUnlock");
  WatchVideo();
  EXPECT_THAT(Dialogs(), ElementsAre("PopupUnlock"));
  EXPECT_TRUE(Hero(6).getUnlocked());
  EXPECT_EQ(Team::HeroIn(1), 6);

  // A later offer may be turned down, by its close button or the back key, once that button has come.
  DialogManager::Hide();
  DialogManager::Show(DialogIndex::PopupUnlockByAds, PopupUnlockParams{.ID = 7, .isUnlockbyAds = true});
  Back();
  EXPECT_THAT(Dialogs(), ElementsAre("PopupUnlockHeroByAds"));
  Wait(3.1f);
  Back();
  EXPECT_THAT(Dialogs(), IsEmpty());
  EXPECT_FALSE(Hero(7).getUnlocked());
}

TEST_F(Heroes, AFragmentCardPaysOnceAndOnceMoreForAVideo) {
  DialogManager::Show(DialogIndex::PopupShowCardHero,
                      PopupShowCardHeroParams{.ID = 2, .value = 3, .isX2 = true});
  Back();
  Tap("OnX2");
  WatchVideo();
  EXPECT_FALSE(CanTap("OnX2"));
  Back();
  EXPECT_THAT(Dialogs(), IsEmpty());
  // The card gives 3 and the video 3 more.
  EXPECT_EQ(Saved().GetFragment(2), 6);

  DialogManager::Show(DialogIndex::PopupShowCardHero, PopupShowCardHeroParams{.ID = 2, .value = 1});
  // Quits with the card still open; its one fragment must be credited all the same, 6 + 1 = 7.
  Restart();
  EXPECT_EQ(Saved().GetFragment(2), 7);
}

TEST_F(Heroes, ThePowerBannerCountsToItsNewFigureAndLeaves) {
  DialogManager::I().ShowPower(1234, 66);
  Wait(0.4f);
  EXPECT_TRUE(Shows("1234"));
  EXPECT_TRUE(Shows("66"));
  Wait(1.2f);
  EXPECT_TRUE(Shows("1300"));
  Wait(1.5f);
  EXPECT_FALSE(Shows("1300"));
}

TEST_F(Heroes, TheRankListOpensOnTheHerosRankAndHasAPageForEachTenLevelsOfRankUps) {
  Hero(0).OnUpRank();
  DialogManager::Show(DialogIndex::PopupInforRank, InforRankParams{.ID = 0});
  Wait(0.6f);
  EXPECT_TRUE(CanTap("OnPrev"));
  // One rank-up opens the list on page 2, so two steps forward reach page 4, the last; opening on
  // page 1 would leave a page to go.
  Tap("OnNext");
  Wait(0.6f);
  Tap("OnNext");
  Wait(0.6f);
  EXPECT_FALSE(CanTap("OnNext")) << "four pages for the forty levels that rank-ups reach";
}

TEST_F(Heroes, TheBlueprintTurnsOneCardAndLeaves) {
  Do("open PopupBlueprint");
  Tap("OpenCard:0");
  Tap("OpenCard:1");
  EXPECT_TRUE(CanTap("OpenCard:1"));
  Wait(3);
  EXPECT_FALSE(IsOpen("PopupBlueprint"));
}

}  // namespace
}  // namespace ink
