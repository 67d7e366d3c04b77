/*
 * Plays the tutorial through its buttons and drives the fight with text commands, reading the
 * player's state and the instructions on the way. The instruction on screen sets the order: a
 * control is tried once the text that asks for it has appeared.
 */
#include "battle/InGameManager.h"
#include "core/match/PlayState.h"
#include "drive/Fight.h"
#include "gui/widgets/TutorialView1.h"
#include "support/GameFixture.h"

namespace ink {
namespace {

class Lessons : public GameFixture {
 protected:
  void SetUp() override {
    Tap("InitGame");
    Await("Drag the pad");
  }

  void Await(std::string_view instruction) {
    WaitFor([&] { return Shows(instruction); }, instruction);
    Wait(1);
  }

  static std::string PlayerState() { return FightState()["player"]["state"]; }
};

TEST_F(Lessons, EachControlWorksInItsTurnEvenWithTheLeastEffort) {
  Do("press ATK");
  // ATK is pressed while the pad lesson is still on, so the fighter has to stay idle.
  EXPECT_EQ(PlayerState(), "IdleStateID");
  Do("pad 1 0");
  Await("three times");
  EXPECT_EQ(PlayerState(), "IdleStateID");
  Do("pad 0 0");
  for (int press = 0; press < 3; ++press) {
    // The instruction has to outlast the first two presses; the third one completes the lesson.
    EXPECT_TRUE(Shows("three times"));
    Do("press ATK");
    Wait(0.05f);
  }
  Await("Hold block");
  Do("hold BLOCK");
  Await("throw a blast");
  Do("release BLOCK");

  const struct {
    const char *button, *state, *next;
  } lessons[] = {{"KI", "NormalMoveStateID", "Tap to dash"},
                 {"TELEPORT", "DashStateID", "Hold charge"},
                 {"CHARGE", "ChargeEnergyStateID", "special move"},
                 {"ZORV", "UltimateMoveStateID", "strongest move"},
                 {"ULTRA", "UlTraMoveStateID", "portrait"}};
  for (const auto& [button, state, next] : lessons) {
    Do(std::string("press ") + button);
    EXPECT_EQ(PlayerState(), state);
    Await(next);
  }
  // The five moves have been performed by now, yet the enemy must still have full health.
  const Reply enemy = FightState()["enemy"];
  EXPECT_EQ(enemy["hp"], enemy["maxHp"]);

  Tap("OnSelect");
  WaitFor([] { return !PlayState::I().isTutorialUI; }, "the free fight");
  EXPECT_TRUE(InGameManager::I().isFighting);
}

TEST_F(Lessons, QuittingSkipsTheRestButLeavesTheGuidancePending) {
  driver.Quit();
  Tap("InitGame");
  WaitFor("MenuView");
  EXPECT_FALSE(PlayState::I().isTutorial);
  EXPECT_TRUE(TutorialView1::IsScheduled("SelectMapView"));
}

}  // namespace
}  // namespace ink
