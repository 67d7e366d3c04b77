/*
 * Sets up and drives the computer's fighter. On each running frame the current state acts and
 * consults the AI, then the alerts are dropped and the animation speed is set. Damage passes
 * through the training or booster rules before it lowers the health, and a defeat either calls in
 * the next survival opponent or ends the fight as a win.
 */
#include "fight/NpcControl.h"

#include "battle/match/GameManager.h"
#include "fight/ai/AIControl.h"
#include "fight/arena/Arena.h"
#include "fight/body/FighterAnimator.h"
#include "fight/states/NpcSkillStates.h"
#include "fight/states/NpcStates.h"
#include "platform/base/Saturate.h"
#include "platform/base/Time.h"
#include "platform/scene/TemplateReader.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace ink {
namespace {

constexpr float kKiPerComboHit = 5;
constexpr float kBoostedDamage = 1.5f;
constexpr float kSlowedPace = 0.25f;

/// A trial opponent lasts the longer, the higher the rank of the hero on trial.
int TrainingDamage(float damage) {
  // Rank 2 gives a divisor of 4, so a hit of 1000.9 takes 1000 / 4 = 250. A rank of 0 would divide
  // by zero and a negative one would heal, so both take nothing, as does the tutorial.
  const int divisor = 2 * GameManager::I().rankPlayerTest;
  return PlayState::I().isTutorial || divisor <= 0 ? 0 : TruncateToInt(damage) / divisor;
}

}  // namespace

INK_COMPONENT(NpcControl);

void NpcControl::Load(TemplateReader& reader) {
  BaseCharacter::Load(reader);
  reader.BindOwn(aiControl);
}

void NpcControl::InitFighter(std::span<const int> charIds, bool isHero) {
  aiControl->InitData();
  BaseCharacter::InitFighter(charIds, isHero);
  ChargeReserves();
  // Reads the booster and clears it in one step, so a later set-up finds it false unless it has
  // been set again.
  isBoosterPower = std::exchange(GameManager::I().BoostPower, false);
}

void NpcControl::MakeFSM() {
  idleState = std::make_unique<NPCIdleState>(*this);
  moveState = std::make_unique<NPCMoveState>(*this);
  for (size_t step = 0; step < atkComboState.size(); ++step) {
    atkComboState[step] = std::make_unique<NPCAtkComboState>(*this, step);
  }
  dashState = std::make_unique<NPCDashState>(*this);
  blockState = std::make_unique<NPCBlockState>(*this);
  counterState = std::make_unique<NPCCounterState>(*this);
  chargeEnergyState = std::make_unique<NPCChargeEnergyState>(*this);
  normalMoveState = std::make_unique<NPCNormalMoveState>(*this);
  ultimateMoveState = std::make_unique<NPCUltimateMoveState>(*this);
  ultraMoveState = std::make_unique<NPCUltraMoveState>(*this);
  superMoveState = std::make_unique<NPCSuperMoveState>(*this);
  hitNormalState = std::make_unique<NPCHitNormalState>(*this);
  hitHardState = std::make_unique<NPCHitHardState>(*this);
  deadState = std::make_unique<NPCDeadState>(*this);
  winState = std::make_unique<NPCWinState>(*this);
}

// The casts in these four accessors are unchecked: they hold as long as MakeFSM has run and puts
// these very types in the slots.
NPCMoveState& NpcControl::Walk() const { return static_cast<NPCMoveState&>(*moveState); }

NPCBlockState& NpcControl::Guard() const { return static_cast<NPCBlockState&>(*blockState); }

NPCDashState& NpcControl::Dash() const { return static_cast<NPCDashState&>(*dashState); }

NPCNormalMoveState& NpcControl::Blast() const { return static_cast<NPCNormalMoveState&>(*normalMoveState); }

void NpcControl::Update() {
  // Its decisions take no time, so it would go on making them, and starting moves, behind the pause screen.
  if (!_oppenent || Time::Delta() == 0) return;
  RunState();
  // Cleared after the state has run, so that its thinking sees the alerts first. A skipped frame
  // keeps them.
  aiControl->ResetAlertData();
  animator->Skeleton().speed = Pace();
}

// Its own strong skill keeps its timetable, so the casting pose has to keep up with that.
float NpcControl::Pace() const { return Opponent().isStrongSkill && !isStrongSkill ? kSlowedPace : 1; }

void NpcControl::AlertAI(StateID stateID) { aiControl->Alert(stateID); }

void NpcControl::AlertUltimateMove() { aiControl->AlertUltimateMove(); }

void NpcControl::RecoveryKI() { GainKI(kKiPerComboHit); }

void NpcControl::OnGetDame(const HitData& hit, bool isHitBlock) {
  const BaseCharacter& player = Opponent();
  const int raw = hit.getDamage(player.rankUp, player.Level, player.currentCharInfo().charId);
  const float damage = static_cast<float>(raw) * (isHitBlock ? kBlockedShare : 1);
  if (trainingMode) return SetHP(SaturatingSubtract(HP(), TrainingDamage(damage)));

  // Truncation comes after the floor of 1, so a blocked hit worth 0.4 still takes 1, and a boosted
  // 101 takes 151.
  const int taken = TruncateToInt(std::max(damage * (isBoosterPower ? kBoostedDamage : 1), 1.0f));
  if (PlayState::I().gameMode == GameMode::EVENT_HELVIK) {
    int& score = Arena::I().totalDameAttackToHelvik;
    // Added before the health is lowered, so a finishing blow scores in full even when it exceeds
    // what was left.
    score = SaturatingAdd(score, taken);
  }
  SetHP(SaturatingSubtract(HP(), taken));
}

void NpcControl::ReportDefeat() {
  const GameManager& match = GameManager::I();
  // A survival run that goes on leaves here, with neither OnWin nor EndFight called.
  if (match.gameMode == GameMode::SURVIVAL && !match.CheckEndSurvivalMode()) return Arena::I().ShowNewEnemy();
  Opponent().OnWin();
  Arena::I().EndFight(true);
}

}  // namespace ink
