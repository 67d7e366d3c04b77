/*
 * Plays the arcade, survival, versus and mode pickers through their buttons and checks the coins,
 * health and screens that come of it. Open sets the match's mode and brings up a picker, Fight
 * goes from there into a running battle, and BeatSurvivalOpponent or Lose then settles it by a
 * debug command. Lose leaves the revival counter at its maximum, which a later step in the same
 * test has to allow for.
 */
#include "core/config/ConfigDataManager.h"
#include "gui/views/ViewManager.h"
#include "support/BattleFixture.h"

namespace ink {
namespace {

class Arcade : public BattleFixture {
 protected:
  // The picker's name does not settle the mode: ArcadeView is opened for both ARCADE and SURVIVAL,
  // so the mode has to be in the match before the view comes up.
  void Open(const std::string& picker, GameMode mode) {
    Match().gameMode = mode;
    Do("open " + picker);
    WaitFor(picker);
  }

  void Fight() {
    Tap("OnFight");
    Tap("OnNext");
    WaitFor([] { return InGameManager::Existing() && Battle().isFighting; }, "the fight", 30);
    Foe().SetTraining(true);
  }

  void BeatSurvivalOpponent() {
    // Taken before the win, so that the waits can tell the two opponents apart: NPC() must first
    // differ from this handle, then the handle itself must turn empty.
    const Handle<BaseCharacter> fallen = Battle().npcP2;
    Do("debug WinGame");
    WaitFor([&] { return Battle().NPC() != fallen.Get(); }, "the next opponent");
    Foe().SetTraining(true);
    WaitFor([&] { return !fallen; }, "the fallen one to go");
  }

  /// Past the battle's own offer of a revival.
  void Lose() {
    // The counter must be at its maximum before the loss, or the battle would make its offer and
    // RewardView would not follow directly.
    Battle().RebornCounter = InGameManager::sMaxReborn;
    Do("debug LoseGame");
    WaitFor("RewardView");
  }
};

TEST_F(Arcade, AFightPaysWhatItsPickerShowed) {
  ConfigDataManager::Hero(6).setUnlocked();
  Saved().saveData.buffgold = true;
  Open("ArcadeView", GameMode::ARCADE);
  Tap(ConfigDataManager::Hero(6).name);
  Tap("OnChangeDifficult");
  Tap("OnSelectDifficult:1");
  EXPECT_TRUE(Shows("x 1500"));
  Fight();
  EXPECT_EQ(Hero().currentCharInfo().charId, 6);

  Hero().SetHP(Hero().MaxHP());
  Do("debug WinGame");
  WaitFor("RewardView");
  Wait(1);
  EXPECT_TRUE(Shows("x3000") && Shows("x10"));
  Tap("OnX2");
  WatchVideo();
  EXPECT_FALSE(CanTap("OnX2"));
  Tap("OnContinue");
  WaitFor("ArcadeView");
  // The picker's 1500 became 3000 on the result screen, and the video doubles both amounts shown
  // there: 2 * (3000 + 10) = 6020.
  EXPECT_EQ(Saved().brell(), 6020);
}

TEST_F(Arcade, ASurvivalRunCarriesItsWoundsThroughFiveOpponents) {
  Open("ArcadeView", GameMode::SURVIVAL);
  EXPECT_TRUE(Shows("x???"));
  Fight();
  // Half health can come from neither a refill nor a reset, so finding it again after four changes
  // of opponent shows that it was carried over.
  const int wounded = Hero().MaxHP() / 2;
  Hero().SetHP(wounded);
  for (int beaten = 0; beaten < 4; ++beaten) BeatSurvivalOpponent();
  EXPECT_EQ(Hero().HP(), wounded);

  // The fifth win brings no successor, so BeatSurvivalOpponent would wait in vain here.
  Do("debug WinGame");
  WaitFor("RewardView");
  EXPECT_EQ(Match().currentHP, wounded);
  Tap("OnMainMenu");
  WaitFor("SelectMapView");
  EXPECT_EQ(Saved().brell(), 600 * 6);
  EXPECT_EQ(Match().currentHP, 0);
}

TEST_F(Arcade, ALostSurvivalRunKeepsWhatItEarned) {
  Spar("SURVIVAL 0 38");
  BeatSurvivalOpponent();
  Lose();
  Tap("OnContinue");
  EXPECT_EQ(Saved().brell(), 600 / 2 + 5);
}

TEST_F(Arcade, TheResultScreenRevivesOnceAndThenOffersARematch) {
  Spar("ARCADE 0 38");
  Lose();
  // Lose() has used up the revivals. The counter goes back to zero and the view is opened again so
  // that the result screen can make its own offer.
  Battle().RebornCounter = 0;
  ViewManager::SwitchView(ViewIndex::RewardView);
  Tap("OnRebornByVideo");
  SkipVideo();
  WaitFor("RewardView");

  Saved().AddBrell(200, "test");
  Tap("OnRebornByCoin");
  EXPECT_EQ(Saved().brell(), 0);
  WaitUntilFighting();
  EXPECT_EQ(Hero().HP(), Hero().MaxHP());
  Do("debug LoseGame");
  WaitFor("RewardView");
  EXPECT_FALSE(CanTap("OnRebornByCoin"));
  Tap("OnRematch");
  WaitFor("PrepareFightView");
  EXPECT_EQ(Saved().brell(), 0);
}

TEST_F(Arcade, TheVersusPickerStartsOnlyOnceBothSidesHaveConfirmed) {
  Open("VersusView", GameMode::VERSUS);
  // Player two confirms too early here, which does not count: StartGame opens nothing until
  // OnP2ChooseDone is tapped again after OnP1ChooseDone.
  for (const char* handler : {"OnP2ChooseDone", "OnP1ChooseDone", "StartGame"}) Tap(handler);
  EXPECT_THAT(Dialogs(), testing::IsEmpty());
  Tap("OnP2ChooseDone");
  Wait(0.5f);
  Tap("OnSelectBackground:2");
  EXPECT_EQ(Match().map, 2);
  Tap("StartGame");
  WaitFor("BoosterDialog");

  Open("VersusView", GameMode::TRANING);
  Tap("OnP1ChooseDone");
  Tap("StartGame");
  WaitFor("PrepareFightView");
}

TEST_F(Arcade, TheModePickerLeadsOnlyToTheCampaign) {
  Open("SelectModeView", GameMode::ARCADE);
  Tap("OnSelectMode:2");
  EXPECT_TRUE(Shows("Comming Soon!"));
  Back();
  for (int i = 0; i < 4; ++i) Tap("OnDifficultChange");
  EXPECT_TRUE(Shows("EASY"));
  Tap("OnGo");
  WaitFor("SelectMapView");
  EXPECT_EQ(Match().gameMode, GameMode::VERSUS);
}

TEST_F(Arcade, TheCreditsLeadBackToAScreenThoughAFightLeftItsBlankOne) {
  const auto shows = [](ViewIndex view) {
    // The inner lambda copies the view, because the parameter is gone by the time WaitFor calls
    // it. CurrentView() may be null and is tested before its viewID is read.
    return [view] { return ViewManager::CurrentView() && ViewManager::CurrentView()->viewID == view; };
  };
  ViewManager::SwitchView(ViewIndex::EmptyView);
  WaitFor(shows(ViewIndex::EmptyView), "the blank screen");
  ViewManager::SwitchView(ViewIndex::CreditView);
  WaitFor(shows(ViewIndex::CreditView), "the credits");
  WaitFor("CreditView");
  Back();
  WaitFor("MenuView");
}

}  // namespace
}  // namespace ink
