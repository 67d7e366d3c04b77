/*
 * Follows fights from their last moments to the screen that comes next. The cases cover leaving by
 * the pause screen, knock-outs that fall together or while a popup is open, a revival, and a fight
 * started without a team. Each brings about its ending by command or by calling OnDead, then waits
 * for the view or popup that should appear.
 */
#include "gui/covers/GlobalGUI.h"
#include "gui/views/ViewManager.h"
#include "platform/base/Time.h"
#include "support/BattleFixture.h"

namespace ink {
namespace {

using testing::ElementsAre;
using Endings = BattleFixture;

// Compares the state objects themselves, so it holds for as long as the fighter remains in the
// dead state.
bool IsDown(const BaseCharacter& fighter) { return fighter.currentState == fighter.deadState.get(); }

TEST_F(Endings, ThePauseScreenLeavesForTheScreenOfTheMode) {
  for (const auto& [mode, screen] : {std::pair<std::string, std::string>{"TRANING", "MenuView"},
                                     {"ARCADE", "MenuView"},
                                     {"SURVIVAL", "MenuView"},
                                     {"EVENT_HELVIK", "EventHelvikView"},
                                     {"TOURNAMENT", "TournamentView"},
                                     {"VERSUS", "SelectMapView"}}) {
    SCOPED_TRACE(mode);
    Begin(mode + " 0 3");
    Tap("OnPause");
    Tap("OnExit");
    WaitFor(screen);
    // The pause must not outlast the battle, or the menus would stand still.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Match().isInGamePlay);
    Restart();
  }
}

TEST_F(Endings, ALostTrialReturnsToTheHeroThatWasTried) {
  Begin("TRANING 6 3");
  Do("debug LoseGame");
  Tap("OnNoThank");
  WaitFor("ShopView");
  // The tried hero 6 must have left the first slot, which belongs to hero 0 again.
  EXPECT_EQ(Match().player, 0);
}

TEST_F(Endings, TheKnockOutClosesTheLaddersPause) {
  Begin("PVP 0 3");
  Tap("OnPause");
  // Makes sure that the pause popup is open, so that its absence after the knock-out means
  // something.
  ASSERT_THAT(Popups(), testing::SizeIs(1));
  Do("debug WinGame");
  Wait(0.5f);
  EXPECT_THAT(Popups(), testing::IsEmpty());
  WaitFor("PopupWinPVP");
}

TEST_F(Endings, WhenBothTeamsFallTheWinStandsAndBothStayDown) {
  // The order of the two falls must not matter: the win stands in both.
  for (const bool isHeroFirst : {true, false}) {
    SCOPED_TRACE(isHeroFirst ? "the hero first" : "the opponent first");
    Begin("VERSUS 0 3");
    (isHeroFirst ? Hero() : Foe()).OnDead();
    (isHeroFirst ? Foe() : Hero()).OnDead();
    Wait(4);
    // After 4 seconds a revival offer would be on screen had the hero's fall been taken for a
    // defeat.
    EXPECT_THAT(Popups(), testing::IsEmpty());
    EXPECT_TRUE(Shows("YOU WIN"));
    EXPECT_TRUE(IsDown(Hero()));
    EXPECT_TRUE(IsDown(Foe()));
    Restart();
  }
}

TEST_F(Endings, ARevivalRaisesNoSurvivalOpponentWhoFellInTheSameExchange) {
  // One free revival in the save gives the hero the button tapped below.
  Saved().saveData.freeRevival = 1;
  Begin("SURVIVAL 0 3");
  const Handle<BaseCharacter> fallen = Foe();
  fallen->OnDead();
  Hero().OnDead();
  Tap("OnFreeRevival");
  WaitFor(
      [&] {
        // Tested at every poll, because a fallen opponent who rose briefly and then vanished would
        // look right at the end. The handle is checked before it is followed, as the opponent may
        // already be gone.
        if (fallen && !IsDown(*fallen)) throw std::runtime_error("it got up");
        return !fallen;
      },
      "the fallen opponent to go");
  EXPECT_TRUE(Battle().isFighting);
  // Foe is asked anew here and now means the next opponent, not the fallen one.
  EXPECT_GT(Foe().HP(), 0);
  EXPECT_THAT(Match().arcadeLastEnemy, ElementsAre(3));
}

TEST_F(Endings, AnEmptyTeamIsReportedAndFightsWithTheFirstHero) {
  // Announces the message that the empty team will cause, so that it is expected rather than a
  // failure.
  ExpectError("khong co hero nao duoc chon");
  Match().gameMode = GameMode::ARCADE;
  // The slots are reached by pointer so that -1 is written into the match's own stored values, not
  // into copies.
  for (StoredInt* slot : {&Match().player, &Match().player2, &Match().player3}) *slot = -1;
  GlobalGUI::I().loadBattle->EnterBattle([] { ViewManager::SwitchView(ViewIndex::EmptyView); });
  WaitFor([] { return InGameManager::Existing() && Battle().isFighting; }, "the fight");
  EXPECT_EQ(Hero().currentCharInfo().charId, 0);
  Do("debug WinGame");
  WaitFor("RewardView");
}

}  // namespace
}  // namespace ink
