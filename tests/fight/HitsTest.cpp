/*
 * Checks what a hit costs and what it does to the fighter who takes it. Tests bring about a blow
 * by input, by a change of state or by calling OnGetHit, and mostly compare the HP lost with the
 * hit's own figure. Game mode and boosters are shared state and are set before Begin, so that the
 * new fight takes them up.
 */
#include <climits>

#include "fight/body/FighterMoveController2D.h"
#include "support/FightFixture.h"

namespace ink {
namespace {

using enum StateID;
using enum HitDataIndexName;

class HitsTest : public FightFixture {
 protected:
  static HitData Blow(int dame, HitType type = HitType::Normal) {
    return {.hitType = type, .dame = dame, .stunTime = 0.3f, .canCounter = true};
  }
  static int Lost(const BaseCharacter& fighter) { return fighter.MaxHP() - fighter.HP(); }
  int Dealt(HitDataIndexName hit) const { return player->GetHitData(hit)->getDamage(0, 0, 0); }
};

TEST_F(HitsTest, AComboLandsEachOfItsFourBlowsOnceAndThrowsTheOpponentBack) {
  Begin(65);
  const float ki = player->KI();
  while (npc->stateID() != HitHardStateID && Time::Now() < 2) Press(&FightInput::attack);
  EXPECT_TRUE(npc->canBeDashAtk);
  Wait(1);
  // The exact sum shows that no blow was missed or landed twice. One KI comes in for each of the
  // four.
  EXPECT_EQ(Lost(*npc), Dealt(ATK_COMBO_1) + Dealt(ATK_COMBO_2) + Dealt(ATK_COMBO_3) + Dealt(ATK_COMBO_4));
  EXPECT_EQ(player->KI(), ki + 4);
  EXPECT_GT(player->GetOpDistance(), 100);
  EXPECT_EQ(npc->stateID(), IdleStateID);
}

TEST_F(HitsTest, TheFirstDashOfAFightDealsTheDashsOwnHit) {
  Begin(300);
  Press(&FightInput::teleport);
  Wait(1);
  EXPECT_EQ(Lost(*npc), Dealt(DASH_ATK));
}

TEST_F(HitsTest, AGuardLetsATenthThroughButNothingStopsABreakingHit) {
  Begin();
  npc->ChangeState(*npc->blockState);
  npc->OnGetHit(Blow(100, HitType::Hard), {});
  EXPECT_EQ(Lost(*npc), Blow(100).getDamage(0, 0, 0) / 10);
  const int before = npc->HP();
  npc->OnGetHit(Blow(1), {});
  // Even a blow this small costs the guard one point.
  EXPECT_EQ(npc->HP(), before - 1);
  EXPECT_EQ(npc->stateID(), BlockStateID);
  npc->OnGetHit(Blow(10, HitType::Broken), {});
  EXPECT_EQ(npc->HP(), before - 1 - Blow(10).getDamage(0, 0, 0));
  EXPECT_EQ(npc->stateID(), HitNormalStateID);
}

TEST_F(HitsTest, ACounterTakesNoDamageAndAnswersWithAStunAndAWave) {
  Begin(130);
  player->ChangeState(*player->counterState);
  player->OnGetHit(Blow(50), {});
  EXPECT_EQ(Lost(*player), 0);
  EXPECT_EQ(npc->stateID(), HitNormalStateID);
  Wait(1);
  EXPECT_EQ(Lost(*npc), Dealt(COUNTER) + Dealt(COUNTER_ATK));
}

TEST_F(HitsTest, ACounterStanceWaitsForTheBlowInsteadOfStrikingFirst) {
  Begin(65);
  player->ChangeState(*player->counterState);
  // The stance is held for a moment before the blow comes; had it struck by itself, the opponent's
  // loss would not match below.
  Wait(0.15f);
  npc->aiControl->aiParam.stop_atk_rate = 100;
  npc->ChangeState(*npc->atkComboState.front());
  Wait(1);
  EXPECT_EQ(Lost(*player), 0);
  EXPECT_EQ(Lost(*npc), Dealt(COUNTER) + Dealt(COUNTER_ATK));
}

TEST_F(HitsTest, AStrongAttackThatConnectsFromAnyDistanceGoesThroughACounterAndStrikes) {
  for (const float distance : {40.0f, 47.0f, 100.0f, 103.0f, 106.0f, 150.0f}) {
    Begin(distance);
    // Beyond 50 the opponent already stands in a counter stance, and the loss has to be the same
    // as without one.
    if (distance > 50) npc->ChangeState(*npc->counterState);
    player->ChangeState(*player->superMoveState);
    Wait(1);
    EXPECT_EQ(Lost(*npc), Dealt(SUPER_ATK_PUSH) + Dealt(SUPER_ATK_1)) << distance;
  }
}

TEST_F(HitsTest, CritsUseTheVictimsFiguresAndOnlyEnlargeLosses) {
  Begin();
  npc->_critRate = 100;
  npc->_critValue = 150;
  npc->SetHP(npc->HP() - 7);
  // 7 * 150% = 10.5, cut to 10, and the number shown is 68 times the loss. A gain of 4 is not
  // enlarged: 10 - 4 = 6 lost, shown as -4 * 68 = -272.
  EXPECT_EQ(Lost(*npc), 10);
  EXPECT_EQ(arena.lastNumber, 680);
  npc->SetHP(npc->HP() + 4);
  EXPECT_EQ(Lost(*npc), 6);
  EXPECT_EQ(arena.lastNumber, -272);
}

TEST_F(HitsTest, HugeHitsSaturate) {
  PlayState::I().gameMode = GameMode::EVENT_HELVIK;
  Match().BoostPower = true;
  Begin();
  npc->_critRate = 100;
  for (int i = 0; i < 3; ++i) npc->OnGetHit(Blow(INT_MAX), {});
  // Such hits exceed an int once enlarged or added up. HP has to end below zero instead of
  // wrapping round to a gain, and the total stays at INT_MAX.
  EXPECT_LT(npc->HP(), 0);
  EXPECT_EQ(arena.totalDameAttackToHelvik, INT_MAX);
  EXPECT_GT(arena.lastNumber, 0);
}

TEST_F(HitsTest, BoostersServeOneFight) {
  Begin();
  // The first fight, without boosters, gives the figure to compare with.
  const int plainHp = player->MaxHP();
  Match().BoostPower = Match().BoostHp = Match().BoostKi = true;
  Begin();
  npc->OnGetHit(Blow(20), {});
  EXPECT_EQ(Lost(*npc), Blow(20).getDamage(0, 0, 0) * 3 / 2);
  EXPECT_EQ(player->MaxHP(), plainHp * 3 / 2);
  EXPECT_EQ(player->KI(), player->MaxKI());
  EXPECT_FALSE(Match().BoostPower || Match().BoostHp || Match().BoostKi);
}

TEST_F(HitsTest, TrialsAndTheTutorialSpareTheFighters) {
  PlayState::I().gameMode = GameMode::TRANING;
  Match().rankPlayerTest = 3;
  Begin();
  npc->OnGetHit(Blow(100), {});
  player->OnGetHit(Blow(100), {});
  EXPECT_EQ(Lost(*npc), Blow(100).getDamage(0, 0, 0) / 6);
  EXPECT_EQ(Lost(*player), 0);

  PlayState::I().gameMode = GameMode::VERSUS;
  PlayState::I().isTutorial = true;
  Begin();
  for (int i = 0; i < 50; ++i) player->OnGetHit(Blow(20), {});
  EXPECT_LT(player->HP(), player->MaxHP() / 2);
  // Once HP is below half, blows cost nothing more, so the last one that counts may pass the
  // middle by up to its own damage.
  EXPECT_GE(player->HP(), player->MaxHP() / 2 - Blow(20).getDamage_NPC());
}

TEST_F(HitsTest, AKnockBackBouncesOffTheWall) {
  Begin(485);
  // From 485 the throw goes outwards to the wall at 500, so ending below 420 takes a bounce.
  npc->OnGetHit(*player->GetHitData(ATK_COMBO_4), {});
  Wait(0.5f);
  EXPECT_LT(npc->Position().x, 420);
}

TEST_F(HitsTest, AKnockOutInTheAirThrowsBackwardsOnEitherSide) {
  for (const float side : {1.0f, -1.0f}) {
    Begin(60 * side);
    npc->SetPosition({60 * side, 80});
    Step();
    npc->SetHP(0);
    Step(2);
    // Multiplied by the side, a speed away from the player is positive on both sides. It has to
    // shrink over the next five frames without turning round.
    const float speed = npc->moveHandler->velocity.x * side;
    Step(5);
    EXPECT_GT(npc->moveHandler->velocity.x * side, 0);
    EXPECT_LT(npc->moveHandler->velocity.x * side, speed);
  }
}

}  // namespace
}  // namespace ink
