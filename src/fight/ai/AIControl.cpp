/*
 * Decides what the computer's fighter does next. The fighter's states call the thinking methods,
 * which roll against the rates of the AI row and answer by changing the state, now or after a
 * delay. The current task carries the plan from one state to the next: idle picks it, walking
 * brings the fighter into range for it, and the attack's own thinking ends or replaces it. Alerts
 * about the player's moves can interrupt walking and charging.
 */
#include "fight/ai/AIControl.h"

#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "fight/NpcControl.h"
#include "fight/arena/Arena.h"
#include "fight/states/NpcSkillStates.h"
#include "fight/states/NpcStates.h"
#include "platform/base/Random.h"

namespace ink {
namespace {

/// From afar it always charges below the first amount of ki, and may below the second.
constexpr float kEmptyKi = 30;
constexpr float kLowKi = 100;

constexpr float kGuardAgainstBlast = 1.5f;
constexpr float kGuardAgainstUltimate = 3.5f;
constexpr float kGuardAgainstCombo = 1.0f;
constexpr float kGuardExtension = 0.4f;

constexpr float kDashAfterComboDelay = 0.2f;
constexpr float kStepAfterGuardDelay = 0.05f;
constexpr float kStepAfterMissDelay = 0.1f;

constexpr int kBlastAgainRate = 60;
constexpr int kLongestVolley = 3;

int RollPercent() { return Random::Range(0, 10000) % 100; }

}  // namespace

INK_COMPONENT(AIControl);

void AIControl::InitData() {
  // The other methods use this handle unchecked, so InitData must run before a state consults the
  // AI.
  _parent = GetNode().GetInParents<NpcControl>();
  aiParam = ConfigDataManager::I().configAI[GameManager::I().GetEnemyAILevel()];
  currentTask = TaskIndex::None;
  normalMoveCount = 0;
}

// The roll lies between 0 and 99: a rate of 30 passes on 0 to 29, 0 never passes and 100 always
// does.
bool AIControl::WillActive(int rate) { return RollPercent() < rate; }

// The rolls are made in turn, so a later rate counts only when the earlier ones have failed. With
// a melee rate of 50 and a blast rate of 40, a far fighter that gets as far as the melee roll
// picks the blast 20 times in 100. None means that idle chooses again at its next thinking.
TaskIndex AIControl::GetNewTask() const {
  const NpcControl& self = *_parent;
  const bool canPowerUp = !self.isMaxPowerLevel();
  if (self.IsMaxKi() && canPowerUp &&
      (WillActive(aiParam.transorm_rate) || self.Opponent().isMaxPowerLevel())) {
    return TaskIndex::WantToTransform;
  }
  const bool isFar = self.GetOpDistance() > aiParam.melee_range;
  if (isFar) {
    // Ki of 20 always charges, 60 charges if the roll passes, and 100 goes on to the other
    // choices.
    if (self.KI() < kEmptyKi || (self.KI() < kLowKi && WillActive(aiParam.charge_rate))) {
      return TaskIndex::WantToChargeEnergy;
    }
    if (canPowerUp && WillActive(aiParam.transorm_rate)) return TaskIndex::WantToTransform;
  }
  if (WillActive(aiParam.melee_rate)) return ChooseMeleeTask();
  if (!isFar) return TaskIndex::None;
  if (WillActive(aiParam.normal_skill_rate)) return TaskIndex::WantToNormalMove;
  if (WillActive(aiParam.super_skill_rate)) return TaskIndex::WantToUltimateMove;
  if (WillActive(aiParam.ultra_skill_rate)) return TaskIndex::WantToUltraMove;
  return TaskIndex::None;
}

TaskIndex AIControl::ChooseMeleeTask() const {
  // One roll is split between three attacks. With rates of 50 and 30, 0 to 49 is the combo, 50 to
  // 79 the strong attack and 80 to 99 the counter; rates that add up to 100 or more leave no
  // counter.
  const int roll = RollPercent();
  if (roll < aiParam.atk_combo_rate) return TaskIndex::WantToAtk;
  if (roll < aiParam.atk_combo_rate + aiParam.atk_strong_rate) return TaskIndex::WantToStrongAtk;
  return TaskIndex::WantToCounter;
}

void AIControl::IdleStateThinking() {
  if (_parent->trainingMode || isChangingState || !Arena::I().isFighting) return;
  if (_parent->Opponent().isDead()) return _parent->OnWin();
  CarryOutTask();
}

void AIControl::CarryOutTask() {
  NpcControl& self = *_parent;
  switch (currentTask) {
    // This stores the choice without acting on it; the next thinking carries it out.
    case TaskIndex::None: return ChangeTask(GetNewTask());
    case TaskIndex::WantToAtk: return Approach(*self.atkComboState.front(), aiParam.melee_range);
    case TaskIndex::WantToStrongAtk: return Approach(*self.superMoveState, aiParam.strong_atk_range);
    case TaskIndex::WantToCounter: return Approach(*self.counterState, aiParam.melee_range);
    case TaskIndex::WantToUltimateMove: return UseOrCharge(*self.ultimateMoveState);
    case TaskIndex::WantToNormalMove: return UseOrCharge(*self.normalMoveState);
    case TaskIndex::WantToUltraMove: return UseOrCharge(*self.ultraMoveState);
    case TaskIndex::WantToTransform:
    case TaskIndex::WantToChargeEnergy: return self.ChangeState(*self.chargeEnergyState);
  }
}

void AIControl::Approach(BasicState& attack, float range) {
  if (_parent->GetOpDistance() < range) return ChangeLater(attack, aiParam.action_delay);
  // The task is kept while walking, so that MoveStateThinking knows which attack to start on
  // arrival.
  _parent->ChangeState(*_parent->moveState);
}

void AIControl::UseOrCharge(BasicState& move) const {
  // A refused move is not remembered beyond the charge: full ki ends the task, and idle then
  // chooses afresh.
  if (!_parent->TryState(move)) _parent->ChangeState(*_parent->chargeEnergyState);
}

void AIControl::MoveStateThinking() {
  // A true answer means that the state has already been changed, so nothing more may be decided
  // here.
  if (isChangingState || AnswerAlerts()) return;
  NpcControl& self = *_parent;
  const float distance = self.GetOpDistance();
  const bool isClose = distance < aiParam.melee_range;
  // The strong attack may start from its own range. If that is 5 and the melee range 2, a fighter
  // at 4 rushes for a strong attack but walks on for a combo.
  const bool canRush = currentTask == TaskIndex::WantToStrongAtk && distance < aiParam.strong_atk_range;
  self.Walk().moveDirection = isClose || canRush ? Vec2(0) : self.GetOpDirection();
  if (!isClose) {
    if (canRush) self.ChangeState(*self.superMoveState);
  } else if (currentTask == TaskIndex::WantToCounter) {
    self.ChangeState(*self.counterState);
  } else if (currentTask == TaskIndex::WantToAtk) {
    self.ChangeState(*self.atkComboState.front());
  } else {
    EndCurrentTask();
  }
}

void AIControl::ChargeEnergyStateThinking(bool isMaxKi) {
  if (isChangingState || !Arena::I().isFighting) return;
  if (isMaxKi) return EndCurrentTask();
  if (AnswerAlerts()) return;
  // A player who comes near can draw the fighter out of charging before its ki is full.
  if (_parent->GetOpDistance() < aiParam.defend_move_range && WillActive(aiParam.melee_rate)) {
    ForceChangeTask(ChooseMeleeTask());
  }
}

// Alerts are tried in a fixed order, and one whose roll fails leaves the next its chance. Blasts
// and ultimate moves are answered at any distance, the others when the player is near. The answers
// form a cycle: guard against the combo, combo against the strong attack, strong attack against
// the counter.
bool AIControl::AnswerAlerts() {
  const bool isNear = _parent->GetOpDistance() < aiParam.defend_move_range;
  if (alerts_.normalMove && WillActive(aiParam.defend_rate)) {
    Block(kGuardAgainstBlast);
  } else if (alerts_.ultimateMove && WillActive(aiParam.defend_rate)) {
    Block(kGuardAgainstUltimate);
  } else if (alerts_.atkCombo && isNear && WillActive(aiParam.counter_atk_rate)) {
    Block(kGuardAgainstCombo);
  } else if (alerts_.atkStrong && isNear && WillActive(aiParam.counter_strong_atk_rate)) {
    ForceChangeTask(TaskIndex::WantToAtk);
  } else if (alerts_.counter && isNear && WillActive(aiParam.counter_counter_rate)) {
    ForceChangeTask(TaskIndex::WantToStrongAtk);
  } else {
    return false;
  }
  return true;
}

void AIControl::Block(float seconds) const {
  _parent->Guard().SetBlockTime(seconds);
  _parent->ChangeState(*_parent->blockState);
}

void AIControl::AtkComboThinking(size_t comboIndex, bool isHitOp, bool isHitGuard) {
  if (isChangingState) return;
  NpcControl& self = *_parent;
  // Catches the last step, beyond which there is no next state to fetch. CompleteTask drops the
  // task but, unlike EndCurrentTask, does not change the state.
  if (comboIndex + 1 == self.atkComboState.size()) {
    const bool dashes = isHitOp && self.dashState->CanEnterState() && WillActive(aiParam.dash_atk_combo_rate);
    return dashes ? ChangeLater(*self.dashState, kDashAfterComboDelay) : CompleteTask();
  }
  BasicState& nextStep = *self.atkComboState.at(comboIndex + 1);
  if (isHitOp) return self.ChangeState(nextStep);
  // A guarded step is answered with a strong attack or continued after a short delay; a missed one
  // is given up or continued after a longer delay.
  if (isHitGuard) {
    return WillActive(aiParam.counter_block_rate) ? ForceChangeTask(TaskIndex::WantToStrongAtk)
                                                  : ChangeLater(nextStep, kStepAfterGuardDelay);
  }
  WillActive(aiParam.stop_atk_rate) ? EndCurrentTask() : ChangeLater(nextStep, kStepAfterMissDelay);
}

void AIControl::DashAtkThinging() {
  if (isChangingState) return;
  NpcControl& self = *_parent;
  // Cleared first, so that a task found below can only be one chosen here. If both rolls pass, the
  // ultra move replaces the ultimate move.
  CompleteTask();
  if (self.ultimateMoveState->CanEnterState() && WillActive(aiParam.super_skill_rate)) {
    ForceChangeTask(TaskIndex::WantToUltimateMove);
  }
  if (self.ultraMoveState->CanEnterState() && WillActive(aiParam.ultra_skill_rate)) {
    ForceChangeTask(TaskIndex::WantToUltraMove);
  }
  // Once a move has been chosen the dash is over: restarting it would only spend the ki that the move needs.
  if (currentTask == TaskIndex::None && self.dashState->CanEnterState()) self.Dash().ResetDash();
}

void AIControl::BlockStateThinking() {
  if (alerts_.atkCombo) _parent->Guard().SetBlockTime(kGuardExtension);
  if (_parent->GetOpDistance() < aiParam.melee_range && WillActive(aiParam.block_counter_rate)) {
    ForceChangeTask(ChooseMeleeTask());
  }
}

bool AIControl::TryDash(int rate) const {
  if (!_parent->dashState->CanEnterState() || !WillActive(rate)) return false;
  _parent->ChangeState(*_parent->dashState);
  return true;
}

void AIControl::StrongAtkThinging() {
  // The task is kept during a dash, until DashAtkThinging clears it.
  if (!TryDash(aiParam.dash_atk_strong_rate)) EndCurrentTask();
}

void AIControl::CounterThinging() {
  if (_parent->GetOpDistance() < aiParam.melee_range) return ForceChangeTask(TaskIndex::WantToAtk);
  if (!TryDash(aiParam.dash_atk_counter_rate)) EndCurrentTask();
}

void AIControl::NormalMoveThinging() {
  // Counts the blast just fired. After the third the count is 3, which is not below the limit, so
  // the volley ends whatever the roll.
  ++normalMoveCount;
  if (_parent->normalMoveState->CanEnterState() && WillActive(kBlastAgainRate) &&
      normalMoveCount < kLongestVolley) {
    return _parent->Blast().ResetMove();
  }
  normalMoveCount = 0;
  EndCurrentTask();
}

void AIControl::ForceChangeTask(TaskIndex _taskIndex) {
  // Set before idle is entered, so that idle's thinking finds the new task.
  currentTask = _taskIndex;
  _parent->ChangeState(*_parent->idleState);
}

void AIControl::ForceStopTask() {
  currentTask = TaskIndex::None;
  StopRoutine(changeRoutine);
  // A stopped routine never reaches its own reset of this flag, and thinking that waits for it
  // would stay blocked.
  isChangingState = false;
}

Routine AIControl::DelayChangeTask(TaskIndex _taskIndex, float delay) {
  currentTask = _taskIndex;
  return ExecuteState(_parent->idleState.get(), delay);
}

void AIControl::ForceExecuteState(BasicState& nextState) const { _parent->ChangeState(nextState); }

void AIControl::ChangeLater(BasicState& nextState, float delay) {
  // The id is kept so that ForceStopTask can cancel the change. The state must outlive the delay,
  // since the routine holds a pointer to it.
  changeRoutine = StartRoutine(ExecuteState(&nextState, delay));
}

Routine AIControl::ExecuteState(BasicState* nextState, float delay) {
  isChangingState = true;
  co_await Seconds(delay);
  // Lowered before the change, so that the new state's thinking is not held back.
  isChangingState = false;
  _parent->ChangeState(*nextState);
}

void AIControl::Alert(StateID stateID) {
  // Alerts add up until they are reset, so several can stand in one frame. Other state ids leave
  // them as they are.
  alerts_.atkCombo |= stateID == StateID::AtkComboStateID;
  alerts_.atkStrong |= stateID == StateID::SuperMoveStateID;
  alerts_.normalMove |= stateID == StateID::NormalMoveStateID;
  alerts_.counter |= stateID == StateID::CounterStateID;
}

}  // namespace ink
