/*
 * Checks the main menu: what it credits on start, which buttons are open or locked, which dialogs
 * come by themselves, and when guidance and dots appear. The tests prepare the save with the set
 * command or through Saved(), enter the menu, and in several cases use Restart to make it look at
 * the save afresh. CloseDialogs clears what is open between steps, and IsDotShown looks a dot up
 * in the node tree of the current view.
 */
#include <algorithm>
#include <limits>

#include "battle/match/GameManager.h"
#include "core/audio/AudioManager.h"
#include "core/config/ConfigDataManager.h"
#include "core/time/TrueTime.h"
#include "gui/views/ViewManager.h"
#include "platform/system/Prefs.h"
#include "support/GameFixture.h"

namespace ink {
namespace {

using testing::ElementsAre;

class MainMenu : public GameFixture {
 protected:
  void CloseDialogs() {
    // Back is pressed on each poll before the check, because a dialog may refuse it for a while.
    // At least one press is made, and on a bare menu that opens ExitGameDialog, so call this with
    // a dialog open.
    WaitFor([this] { return Back(), Dialogs().empty(); }, "the dialogs to close");
  }

  static bool IsDotShown(std::string_view button) {
    // A missing node also reads as not shown, so a false result means something once the same
    // button is later found with its dot.
    const Node* dot = ViewManager::CurrentView()->GetNode().Find(std::string(button) + "/dot");
    return dot && dot->IsActive();
  }
};

TEST_F(MainMenu, AnUnclaimedWinIsCreditedOnceWithTheStarsItEarned) {
  StartAtMenu();
  for (int recovery = 0; recovery < 2; ++recovery) {
    // Level and map count from 0: this is the last level of the fourth map, so the total is 3 * 15
    // + 14 + 1 = 60 and the first level of map 4 opens. The second pass caches the same win again
    // and must leave the stars at 2, not 4.
    Saved().CacheLevelWin({.level = 14, .map = 3, .isWin = true, .isStars = {true, false, true}});
    Restart();
    EXPECT_EQ(Saved().TotalLevel(), 60);
    EXPECT_EQ(Saved().OnGetUnlockLevel(0, 0, 4), 1);
    EXPECT_TRUE(Saved().GetCompletedLevel(14, 0, 3));
    EXPECT_EQ(Saved().GetStarLevel(14, 0, 3, 1), 0);
    EXPECT_EQ(Saved().StarReward.Get(), 2);
    EXPECT_FALSE(Saved().GetCacheLevelWin().isWin);
  }
}

TEST_F(MainMenu, LockedFeaturesNameTheirLevelAndTakenOffersGo) {
  Do("set campaign.target.level 4");
  StartAtMenu();
  for (const auto& [button, level] :
       {std::pair{"OnTalent", "level 5"}, {"OnStartTournament", "level 10"}, {"OnPVP", "level 10"}}) {
    Tap(button);
    EXPECT_TRUE(Shows(level)) << button;
    Back();
  }
  EXPECT_TRUE(CanTap("OnShowStarterPack"));
  Prefs::SetInt("combo.pack5", 1);
  // Back on the bare menu opens the exit dialog; the taken offer is expected to be gone once that
  // dialog has been closed again.
  Back();
  EXPECT_TRUE(IsOpen("ExitGameDialog"));
  Back();
  EXPECT_FALSE(CanTap("OnShowStarterPack"));
}

TEST_F(MainMenu, EveryButtonOpensWhatItNames) {
  Do("set campaign.target.level 10");
  StartAtMenu();
  // An uncollected gift would open its own dialog when the menu comes back, over the button to be
  // tapped next.
  Saved().isCollectDailyGift = true;
  const std::pair<const char*, const char*> kButtons[] = {{"OnDailyLoginReward", "OnlineAndFreeDialog"},
                                                          {"OnAdsAchievement", "AchievementDialog"},
                                                          {"OnShowSaleHero", "PopupCombo"},
                                                          {"OnShowStarterPack", "PopupCombo"},
                                                          {"OnShowRemoveAds", "PopupRemoveAds"},
                                                          {"OnShowRemoveVideoAds", "PopupRemoveVideoAd"},
                                                          {"OnPelgrinPack", "PopupComboPelgrin"},
                                                          {"OnInfinityPack", "PopupComboInfinity"},
                                                          {"OnLegendPack", "PopupComboLegend"},
                                                          {"OnPiggyBank", "PopupPiggybank"},
                                                          {"OnShowShopFragment", "PopupIAP"},
                                                          {"OnShowChest", "PopupIAP"},
                                                          {"OnConvert", "PopupConvert"},
                                                          {"OnTalent", "PopupTalent"},
                                                          {"OnShop", "ShopView"},
                                                          {"OnCasino", "CasinoView"},
                                                          {"OnHowToPlay", "TutorialView"},
                                                          {"OnEventHelvik", "EventHelvikView"},
                                                          {"OnPVP", "PvpView"},
                                                          {"OnStartTournament", "TournamentView"}};
  for (const auto& [button, opened] : kButtons) {
    SCOPED_TRACE(button);
    Tap(button);
    WaitFor(opened);
    // Some buttons open views, where there is no dialog to close and a stray Back would act on the
    // view.
    if (!Dialogs().empty()) CloseDialogs();
    if (ViewName() != "MenuView") Do("open MenuView");
  }
}

TEST_F(MainMenu, OffersComeOnceARunAndTheGiftUntilItIsCollected) {
  Do("set quorl.first 1");
  Do("set campaign.target.level 2");
  Tap("InitGame");
  WaitFor("MenuView");
  // The middle offer may be any dialog; the first and last are fixed in their places.
  ASSERT_THAT(Dialogs(), ElementsAre("OnlineAndFreeDialog", testing::_, "PopupComboInfinity"));
  CloseDialogs();

  Tap("OnHowToPlay");
  WaitFor("TutorialView");
  Back();
  WaitFor("MenuView");
  // The offers have had their turn in this run; the gift returns because it has not been
  // collected.
  EXPECT_THAT(Dialogs(), ElementsAre("OnlineAndFreeDialog"));
}

TEST_F(MainMenu, SettingsTakeEffectAndAreKept) {
  StartAtMenu();
  Tap("OnSetting");
  Wait(0.5f);
  Tap("OnMusicChange");
  EXPECT_FALSE(AudioManager::I().isMusicPlaying());
  Tap("OnShowTableLang");
  Wait(0.5f);
  Tap("OnSelectLang:2");
  Restart();
  Tap("OnSetting");
  Wait(0.5f);
  EXPECT_TRUE(Shows("日本語"));
  EXPECT_FALSE(Saved().isMusicOn);
}

TEST_F(MainMenu, TheArenaOpensOnTheLastBeatenBossTeamAndLocksTheRest) {
  Do("set campaign.target.map 4");
  StartAtMenu();
  Tap("OnStartGame");
  WaitFor("ArenaView");
  Tap("OnToggle:2");
  Wait(0.5f);
  // Target map 4 is chapter 5, counted from 0, so chapter 4 has the last beaten boss and the next
  // one along is refused.
  EXPECT_TRUE(Shows("CHAPTER 4"));
  Tap("btnNextBoss");
  Tap("OnNext3vs3");
  EXPECT_TRUE(Shows("Defeat the last boss of chapter 5 first"));
  Back();
  Tap("btnNextDif");
  Tap("OnNext3vs3");
  EXPECT_TRUE(Shows("Win in easy mode first"));
}

TEST_F(MainMenu, TheEpicKeyAndTalentGuidanceWaitForAKeyAndAFirstTalent) {
  // As the first launch leaves them, with the heroes' guidance behind.
  Do("set Epickey 1");
  Do("set MenuView 2");
  Do("set campaign.target.level 5");
  StartAtMenu();
  EXPECT_EQ(Prefs::GetInt("epic_key_tutorial"), 0) << "no key in hand";
  EXPECT_EQ(Prefs::GetInt("TutorialTalents"), 0) << "no talent to learn";

  // Both conditions are now met at once; the chest guidance goes first, and its shade keeps the
  // talent button out of reach.
  Saved().AddEpicKey(1, "cheat");
  Saved().AddSlotTalentUpgrade();
  Restart();
  Wait(0.7f);
  EXPECT_FALSE(CanTap("OnTalent")) << "the shade is over the rest of the menu";
  Tap("OnShowChest");
  WaitFor("PopupIAP");
  Wait(0.7f);
  EXPECT_EQ(Prefs::GetInt("epic_key_tutorial"), 33) << "the epic chest takes the guidance over";
  EXPECT_FALSE(CanTap("Back"));
  CloseDialogs();
  Tap("OnShowChest");
  WaitFor("PopupIAP");
  Wait(0.7f);
  EXPECT_TRUE(CanTap("Back")) << "the chest's guidance runs once";
  CloseDialogs();

  Restart();
  Wait(0.7f);
  EXPECT_FALSE(CanTap("OnShowChest"));
  Tap("OnTalent");
  WaitFor("PopupTalent");
  Wait(0.7f);
  EXPECT_EQ(Prefs::GetInt("PopupTalent"), 2) << "the dialog's own guidance follows";
  CloseDialogs();

  // A fresh key meets the chest condition again, so two buttons free of any shade show that
  // finished guidance stays finished.
  Saved().AddEpicKey(1, "cheat");
  Restart();
  Wait(0.7f);
  EXPECT_TRUE(CanTap("OnTalent")) << "each guidance runs once";
  EXPECT_TRUE(CanTap("OnShowChest"));
}

TEST_F(MainMenu, TheHeroesDotWaitsForAGemPriceThatCanBePaid) {
  StartAtMenu();
  int cheapest = std::numeric_limits<int>::max();
  for (const HeroDataRecord& hero : ConfigDataManager::I().configHeroData.records) {
    const Cost unlock = ConfigDataManager::HeroPrices().GetGemUnlock(hero.id);
    if (!hero.getUnlocked() && unlock.IsSoldForGems()) cheapest = std::min(cheapest, unlock.value);
  }
  ASSERT_GT(cheapest, 10) << "enough gems for any count of videos or tickets must fall short";
  // Heroes that are won with videos or tickets, or sold for money, have no price in gems.
  Saved().AddDiamond(cheapest - 1, "cheat");
  // The dot has to follow the balance while the menu stays up, with no restart between the two
  // checks.
  Wait(0.1f);
  EXPECT_FALSE(IsDotShown("btnHeroes"));
  Saved().AddDiamond(1, "cheat");
  Wait(0.1f);
  EXPECT_TRUE(IsDotShown("btnHeroes"));
}

TEST_F(MainMenu, AGiftDotComesUpWhenItsWaitRunsOutWhileTheMenuIsShown) {
  StartAtMenu();
  // The other gifts are marked as taken, so that they do not raise the dot before the timed one is
  // due.
  Saved().isCollectDailyGift = true;
  Saved().isCollectNextDailyGiftByAds = true;
  Prefs::SetInt("daily_freegift_0", 5);
  TrueTime::I().time_get_online_reward = 100;
  Wait(1.1f);
  ASSERT_FALSE(IsDotShown("btnGifts"));
  // Four minutes of play have gone by, and nothing else has changed.
  TrueTime::I().time_get_online_reward = 240;
  Wait(1.1f);
  EXPECT_TRUE(IsDotShown("btnGifts"));
}

}  // namespace
}  // namespace ink
