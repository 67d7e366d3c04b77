/*
 * Drives a fighter through its states by setting arena.input, stepping the fight and reading which
 * state it ended in. Begin sets up a fresh fight, after which a test may adjust Ki, figures or the
 * view before it steps. Tests of strong moves swap the real skill for ProbeSkill, which counts
 * calls and lets the test report a struggle or its end. The staging of those moves is read from
 * flags on the arena, such as isHighlighting and isInterfaceShown.
 */
#include "fight/BaseSkill.h"
#include "fight/body/FighterMoveController2D.h"
#include "support/FightFixture.h"

namespace ink {
namespace {

using enum StateID;

/// A skill that only counts what is done to it.
class ProbeSkill : public BaseSkill {
 public:
  void StartSkill(BaseCharacter& owner_) override {
    // The base must still run, since it ties the skill to its owner's move; the count only comes
    // on top.
    BaseSkill::StartSkill(owner_);
    ++starts;
  }
  void OwnerPushSpeed(float) override { ++pushes; }
  using BaseSkill::Report;

  int starts = 0;
  int pushes = 0;
};
// Registers the type by name, so that the template in ProbeMove can create it from XML.
INK_COMPONENT(ProbeSkill);

class StatesTest : public FightFixture {
 protected:
  /// Gives the fighter a plain ultimate move whose skill is a probe.
  static UltimateMoveData& ProbeMove(BaseCharacter& fighter) {
    // The sheet is changed in place, so this must follow Begin and affects just the fighter's
    // first member at its first power level. The returned reference lets a test adjust the move
    // further before it is used.
    UltimateMoveData& move = fighter.baseCharInfos[0].levelPowerInfo[0].ultimateMoveData;
    move = {};
    move.projectile.source = &Define("Probe", R"(<ProbeSkill layer="10"/>)");
    move.projectile.timeCreate = 0.2f;
    move.endTime = 1;
    return move;
  }
  // Looked up afresh at each call, because the skill comes and goes with the move; null means that
  // none is in the scene.
  static ProbeSkill* Skill() { return Scenes::Find<ProbeSkill>(); }
};

TEST_F(StatesTest, ButtonsActInTheFrameOfTheirPressInAFixedOrder) {
  // Read together, the cases give the order block, charge, ki, zorv, ultra, attack. Lack of Ki
  // works in two ways: an unaffordable ki blast ends the choice, so attack with ki stays idle at
  // 0, while unaffordable strong moves are passed over and the attack goes through.
  const struct {
    FightInput input;
    float ki;
    StateID expected;
  } cases[] = {
      {{.charge = true, .blockHold = true}, 150, BlockStateID},
      {{.charge = true, .ki = true}, 100, ChargeEnergyStateID},
      {{.ki = true, .zorv = true}, 150, NormalMoveStateID},
      {{.attack = true, .ki = true}, 0, IdleStateID},
      {{.zorv = true, .ultra = true}, 150, UltimateMoveStateID},
      {{.attack = true, .ultra = true}, 150, UlTraMoveStateID},
      {{.attack = true, .zorv = true, .ultra = true}, 0, AtkComboStateID},
      {{.moveX = 1, .teleport = true}, 150, MoveStateID},
      {{.teleport = true}, 150, DashStateID},
      {{.teleport = true}, 0, IdleStateID},
  };
  Begin(300);
  for (const auto& each : cases) {
    // Puts the player back at the start, so that the state reached by the previous case does not
    // decide this one.
    player->StartFight();
    player->SetKI(each.ki);
    arena.input = each.input;
    Step();
    EXPECT_EQ(ToString(player->stateID()), ToString(each.expected)) << "case " << &each - cases;
  }
}

TEST_F(StatesTest, TheWalkTheLastComboStepAndTheChargeEachTryTheirButtonsInTheirOwnOrder) {
  enum From { Walking, LastStep, Charging };
  // The charge tells a held block from a fresh press: blockHold leaves it running, while
  // blockPress turns it into a counter.
  const struct {
    From from;
    FightInput input;
    float ki;
    StateID expected;
  } cases[] = {
      {Walking, {.moveX = 1, .attack = true, .ki = true}, 150, MoveStateID},
      {Walking, {.teleport = true}, 0, MoveStateID},
      {Walking, {.teleport = true}, 150, DashStateID},
      {Walking, {}, 150, IdleStateID},
      {LastStep, {.attack = true}, 150, AtkComboStateID},
      {LastStep, {.ki = true, .ultra = true}, 150, UlTraMoveStateID},
      {LastStep, {.charge = true, .blockHold = true}, 150, BlockStateID},
      {Charging, {.charge = true, .blockHold = true}, 0, ChargeEnergyStateID},
      {Charging, {.charge = true, .blockPress = true}, 0, CounterStateID},
      {Charging, {.attack = true, .zorv = true}, 0, ChargeEnergyStateID},
      {Charging, {.attack = true, .charge = true}, 0, SuperMoveStateID},
  };
  Begin(300);
  // A ki blast that nobody can pay for stops the walk's choice, but not the last step's.
  player->baseCharInfos[0].levelPowerInfo[0].normalMoveData.kiCost = 1000;
  for (const auto& each : cases) {
    player->StartFight();
    player->SetKI(each.ki);
    switch (each.from) {
      case Walking: player->ChangeState(*player->moveState); break;
      case Charging: player->ChangeState(*player->chargeEnergyState); break;
      case LastStep:
        player->ChangeState(*player->atkComboState.back());
        // The last step takes new buttons once its changeTime has passed, so the wait ends 0.05 s
        // beyond it. Setting the case's input before this wait would test the wrong moment.
        Wait(player->currentPowerData().atkData.back().changeTime + 0.05f);
        break;
    }
    arena.input = each.input;
    Step();
    EXPECT_EQ(ToString(player->stateID()), ToString(each.expected)) << "case " << &each - cases;
  }
}

TEST_F(StatesTest, AComboChainsOnlyInsideItsWindowAndItsLungeStopsAtTheOpponent) {
  Begin(45);
  Press(&FightInput::attack);
  // This second press comes too early to chain, so the fighter is still in the first step.
  Press(&FightInput::attack);
  EXPECT_EQ(player->currentState, player->atkComboState[0].get());
  Step(3);
  // The lunge closes the opening gap from 45 to 38 and goes no further.
  EXPECT_NEAR(player->GetOpDistance(), 38, 0.1);
  Wait(0.15f);
  Press(&FightInput::attack);
  EXPECT_EQ(player->currentState, player->atkComboState[1].get());
}

TEST_F(StatesTest, AJumpLocksTheStrongSkillsAndAWalkEndsAtTheView) {
  Begin(-100);
  player->SetKI(150);
  arena.view.max.x = 100;
  arena.input.moveY = 1;
  Wait(0.2f);
  EXPECT_GT(player->Position().y, 30);
  EXPECT_TRUE(arena.locks.lockZorv);
  EXPECT_FALSE(arena.locks.lockKi);
  arena.input = {.moveX = 1};
  Wait(1.5f);
  EXPECT_FALSE(arena.locks.lockZorv);
  // The walk stops 19 short of the view's edge at 100.
  EXPECT_NEAR(player->Position().x, 81, 0.01);

  arena.view.max.x = 0;
  Step(5);
  EXPECT_NEAR(player->Position().x, 81, 0.01) << "a view that closes in must not drag the fighter";
}

TEST_F(StatesTest, ChargingFillsKiExactlyAndAReleaseEndsItEvenWhenFull) {
  Begin(300);
  arena.input.charge = true;
  Wait(3);
  EXPECT_EQ(player->KI(), player->MaxKI());
  EXPECT_EQ(arena.notices, std::vector<std::string>{"Other.FullKi"});

  // The charge button is still held from the first half, which is why a single step is enough to
  // enter the charge at full Ki.
  Begin(300);
  player->SetKI(player->MaxKI());
  Step();
  ASSERT_EQ(player->stateID(), ChargeEnergyStateID);
  arena.input.charge = false;
  Step();
  EXPECT_EQ(player->stateID(), IdleStateID);
}

TEST_F(StatesTest, ChargingAtFullKiPowersUpAMemberWithAnotherSheet) {
  Begin(300);
  std::vector sheets(2, CharacterInfo::OfHero(0));
  // The second sheet must differ from the first for the power-up to show, and doubling maxHP makes
  // the change easy to measure.
  sheets[1].maxHP *= 2;
  player->InitFighter(sheets);
  player->StartFight();
  const int before = player->MaxHP();
  player->SetHP(before - 30);
  player->SetKI(player->MaxKI());
  Press(&FightInput::charge);
  EXPECT_NEAR(player->MaxHP(), before * 2, 1);
  // The missing hit points carry over as an amount, not as a share: 70 of 100 would become 170 of
  // 200. The power-up itself costs 50 Ki.
  EXPECT_EQ(player->HP(), player->MaxHP() - 30);
  EXPECT_EQ(player->KI(), player->MaxKI() - 50);
}

TEST_F(StatesTest, AStruggleOutlastsTheMovesTimeAndEveryEndClearsTheStage) {
  const std::function<void()> endings[] = {
      [] { Skill()->Report(SuperSkillReloadParam::Ended()); },
      [] { Skill()->Report(SuperSkillReloadParam::Lost()); },
      [&] { player->OnGetHit({.dame = 1}, {}); },
      [&] { pool->Despawn(&Skill()->GetNode()); },
  };
  for (const auto& end : endings) {
    Begin(300);
    ProbeMove(*player);
    Press(&FightInput::zorv);
    ASSERT_TRUE(WaitFor([] { return Skill(); }));
    // Clears whatever was counted before the struggle, so that the one press below accounts for
    // the one push.
    Skill()->pushes = 0;
    Skill()->Report(SuperSkillReloadParam::Struggling());
    // Twice the endTime of 1 that ProbeMove sets, so a move that ended on its own clock would be
    // over by now.
    Wait(2);
    Press(&FightInput::screenTab);
    EXPECT_EQ(Skill()->pushes, 1);
    EXPECT_TRUE(arena.isPushShown && !arena.isInterfaceShown);

    end();
    Step();
    EXPECT_FALSE(player->isStrongSkill || arena.isPushShown || arena.isHighlighting ||
                 arena.skipUseFightSpace);
    EXPECT_TRUE(arena.isInterfaceShown);
    EXPECT_EQ(Skill(), nullptr);
    // Losing the struggle and being hit cost hit points; a normal end and a despawned skill do
    // not. The comparison is by address, so the loop must take its endings by reference.
    EXPECT_EQ(player->HP() < player->MaxHP(), &end == &endings[1] || &end == &endings[2]);
  }
}

TEST_F(StatesTest, AGlidingFlashSpawnsItsSkillOnceOnArrival) {
  Begin(300);
  UltimateMoveData& move = ProbeMove(*player);
  move.flash = true;
  move.flashTime = 0.3f;
  move.flashDelta = 40;
  Press(&FightInput::zorv);
  // The skill's delay of 0.2 s and the glide of 0.3 s add up to 0.5 s, which lies between the
  // checks at 0.4 s and 0.7 s.
  Wait(0.4f);
  EXPECT_EQ(Skill(), nullptr);
  EXPECT_GT(player->Position().x, 50);
  Wait(0.3f);
  EXPECT_NEAR(player->GetOpDistance(), 40, 0.01);
  EXPECT_EQ(Skill()->starts, 1);
}

TEST_F(StatesTest, OnlyAFinalBossHasItsStrongSkillStaged) {
  for (const int level : {9, 14}) {
    // Chosen before Begin, so that the fight is set up for this level.
    PlayState::I().LevelSelected() = level;
    Begin(300);
    ProbeMove(*npc);
    npc->ChangeState(*npc->ultimateMoveState);
    EXPECT_EQ(arena.isHighlighting, level == 14);
    EXPECT_EQ(arena.isInterfaceShown, level != 14);
    // Outlasts the move's endTime of 1, after which the interface must be back at both levels.
    Wait(1.2f);
    EXPECT_TRUE(arena.isInterfaceShown && !arena.isHighlighting);
  }
}

}  // namespace
}  // namespace ink
