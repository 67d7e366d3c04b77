/*
 * Drives the opponent's AI in a running fight. A test begins the fight and usually overwrites the
 * AI's row of rates, so that a rate of 100 takes chance out of the choice. It then asks for a
 * single decision, or lets frames run and watches the fighters' state, HP and KI.
 */
#include "core/config/ConfigDataManager.h"
#include "platform/base/Random.h"
#include "support/FightFixture.h"

namespace ink {
namespace {

using enum StateID;
using enum TaskIndex;

class AIControlTest : public FightFixture {
 protected:
  AIControl& AI() const { return *npc->aiControl; }

  /// A restless player who keeps after the opponent and uses everything.
  void PlayAFrame(Rng& hands) {
    const float toward = player->GetOpDirection().x;
    const bool isNear = player->GetOpDistance() < 60;
    // Nearer than 60 the player stands and strikes, otherwise he walks at full tilt. The attack
    // roll is drawn only when he is near, so distance also shifts the random numbers that follow.
    arena.input = {.moveX = isNear ? 0 : std::copysign(1.0f, toward),
                   .moveY = hands.Range(0, 200) == 0 ? 1.0f : 0,
                   .attack = isNear && hands.Range(0, 8) == 0,
                   .ki = hands.Range(0, 200) == 0,
                   .zorv = hands.Range(0, 100) == 0,
                   .teleport = hands.Range(0, 300) == 0};
    Step();
  }
};

TEST_F(AIControlTest, TheChoiceOfTaskFollowsDistanceKiAndRates) {
  // From 200 away, KI below 30 forces charging, while 30 leaves it to the rates. With several
  // rates at 100 an order decides: at 100 KI the normal move comes before charging. At 70 away
  // even 0 KI does not force charging, and melee without a combo or strong rate becomes a counter.
  const struct {
    float distance;
    float ki;
    ConfigAIRecord row;
    TaskIndex expected;
  } cases[] = {
      {200, 29, {.melee_rate = 100}, WantToChargeEnergy},
      {200, 30, {}, None},
      {200, 99, {.charge_rate = 100}, WantToChargeEnergy},
      {200, 100, {.normal_skill_rate = 100, .super_skill_rate = 100, .charge_rate = 100}, WantToNormalMove},
      {200, 100, {.super_skill_rate = 100, .ultra_skill_rate = 100}, WantToUltimateMove},
      {200, 300, {.ultra_skill_rate = 100, .transorm_rate = 100}, WantToUltraMove},
      {70, 0, {.normal_skill_rate = 100}, None},
      {70, 0, {.melee_rate = 100, .atk_combo_rate = 100}, WantToAtk},
      {70, 0, {.melee_rate = 100, .atk_strong_rate = 100}, WantToStrongAtk},
      {70, 0, {.melee_rate = 100}, WantToCounter},
  };
  Begin();
  for (const auto& each : cases) {
    npc->SetPosition(player->Position() + Vec2(each.distance, 0));
    npc->SetKI(each.ki);
    AI().aiParam = each.row;
    // Clears the previous case's task, so that a result of None means that nothing was chosen.
    AI().CompleteTask();
    AI().IdleStateThinking();
    EXPECT_EQ(ToString(AI().currentTask), ToString(each.expected)) << "case " << &each - cases;
  }
}

TEST_F(AIControlTest, ItWalksUpAndLandsAWholeCombo) {
  Begin(140);
  AI().aiParam = {.melee_rate = 100, .atk_combo_rate = 100};
  npc->SetKI(100);
  EXPECT_TRUE(WaitFor([&] { return player->stateID() == HitHardStateID; }, 2));
}

TEST_F(AIControlTest, ItsBlowsReachFromTheEdgeOfItsRanges) {
  const auto& rows = ConfigDataManager::I().configAI;
  for (const int level : {0, rows.Count() / 2, rows.Count() - 1}) {
    for (const auto& [task, range] : {std::pair{WantToAtk, rows[level].melee_range},
                                      {WantToCounter, rows[level].melee_range},
                                      {WantToStrongAtk, rows[level].strong_atk_range}}) {
      Begin(range - 1);
      AI().aiParam = {.melee_range = range, .strong_atk_range = range, .stop_atk_rate = 100};
      AI().ChangeTask(task);
      EXPECT_TRUE(WaitFor([&] { return player->HP() < player->MaxHP(); }, 0.6f))
          << ToString(task) << " at level " << level;
    }
  }
}

TEST_F(AIControlTest, ItStartsNothingWhileTimeStandsStill) {
  Begin(200);
  AI().aiParam = {.melee_range = 70};
  Time::SetScale(0);
  Step(10);
  EXPECT_EQ(npc->stateID(), IdleStateID);
  Time::SetScale(1);
  // The same number of frames now leads to charging, so it was the stopped time that held the
  // fighter back.
  Step(10);
  EXPECT_EQ(npc->stateID(), ChargeEnergyStateID);
}

TEST_F(AIControlTest, ItStandsStillInTrainingAndOutsideTheFight) {
  Begin();
  AI().aiParam = {.melee_rate = 100, .atk_combo_rate = 100};
  npc->SetTraining(true);
  EXPECT_FALSE(WaitFor([&] { return npc->stateID() != IdleStateID; }, 1));
  // Training ends before the second check, so that the fight flag alone has to keep the fighter
  // still.
  npc->SetTraining(false);
  arena.isFighting = false;
  EXPECT_FALSE(WaitFor([&] { return npc->stateID() != IdleStateID; }, 1));
}

TEST_F(AIControlTest, ItGuardsAgainstABlastForASecondAndAHalf) {
  Begin(480);
  AI().aiParam = {.defend_rate = 100};
  npc->ChangeState(*npc->chargeEnergyState);
  Press(&FightInput::ki);
  Wait(1.4f);
  EXPECT_EQ(npc->stateID(), BlockStateID);
  // The two waits bracket the guard: still up after 1.4 s, down after 1.6 s.
  Wait(0.2f);
  EXPECT_NE(npc->stateID(), BlockStateID);
}

TEST_F(AIControlTest, AHitCancelsTheBlowItWasAboutToStart) {
  Begin();
  AI().aiParam = {.action_delay = 0.3f};
  AI().ChangeTask(WantToAtk);
  Wait(0.1f);
  // The blow is due at 0.3 s and the hit comes at 0.1 s. The wait below outlasts both the delay
  // and the stun, so the blow is dropped, not put off.
  npc->OnGetHit({.dame = 1, .stunTime = 0.1f}, {});
  EXPECT_FALSE(WaitFor([&] { return npc->stateID() == AtkComboStateID; }, 1));
}

TEST_F(AIControlTest, AVolleyHoldsAtMostThreeBlasts) {
  Begin(480);
  player->SetTraining(true);
  const float cost = npc->currentPowerData().normalMoveData.kiCost;
  float mostSpent = 0;
  for (int volley = 0; volley < 20; ++volley) {
    npc->SetKI(300);
    npc->ChangeState(*npc->normalMoveState);
    ASSERT_TRUE(WaitFor([&] { return npc->stateID() != NormalMoveStateID; }));
    mostSpent = std::max(mostSpent, 300 - npc->KI());
  }
  // Compared for equality: at least one of the 20 volleys has to reach three blasts, and a fourth
  // would raise the figure.
  EXPECT_EQ(mostSpent, 3 * cost);
}

TEST_F(AIControlTest, TeamFightsEndAtEveryLevelWithEveryoneOnTheStage) {
  // One generator with a fixed seed serves all the levels, so a level's input also depends on the
  // fights before it.
  Rng hands(7);
  for (int level = 0; level <= ConfigAI::kHighestLevel; level += 5) {
    SCOPED_TRACE(level);
    arena.results.clear();
    Begin(200, {level, level + 1, level + 2}, {level, level + 26, level + 52});
    AI().aiParam = Tables().configAI[level];
    const double start = Time::Now();
    while (arena.results.empty() && Time::Now() - start < 180) {
      PlayAFrame(hands);
      ASSERT_LE(std::max(std::abs(player->Position().x), std::abs(npc->Position().x)), 500);
      ASSERT_GE(std::min(player->KI(), npc->KI()), 0);
    }
    EXPECT_FALSE(arena.results.empty());
  }
}

}  // namespace
}  // namespace ink
