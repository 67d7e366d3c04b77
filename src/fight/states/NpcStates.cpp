/*
 * Times the computer's decisions: the states do their shared work, and CheckNextState turns to the
 * AI or ends the state once a time has run out. Dice rolled on entry decide which visits to idle
 * hesitate and which walks may jump.
 */
#include "fight/states/NpcStates.h"

#include "fight/body/FighterMoveController2D.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"

namespace ink {
namespace {

/// One in so many: of the visits to idle, of the walks, and of the frames of a walk that may jump.
constexpr int kHesitationOdds = 4;
constexpr int kJumpingWalkOdds = 2;
constexpr int kJumpFrameOdds = 5;
constexpr float kShortestJumpDistance = 150;

bool OneIn(int odds) { return Random::Range(0, odds) == 1; }

}  // namespace

void NPCIdleState::EnterState() {
  IdleState::EnterState();
  wait = OneIn(kHesitationOdds);
}

void NPCIdleState::CheckNextState() {
  // Without the hesitation the AI is asked at the first check.
  if (!wait || _runStateTime >= AI().aiParam.idle_time) AI().IdleStateThinking();
}

void NPCMoveState::LoadData() { moveSpeed = Sheet().getMoveSpeed_X_NPC(); }

void NPCMoveState::EnterState() {
  canJump = OneIn(kJumpingWalkOdds);
  // The AI first steers after a frame of walking, which must not turn the fighter's back.
  moveDirection = _parent.GetOpDirection();
  MoveState::EnterState();
}

void NPCMoveState::ExcuseState() {
  // The roll comes last, so it is made only on frames where the other conditions allow a jump.
  const bool jumps = canJump && !Mover().isJump() && !IsOpponentInStrongSkill() &&
                     _parent.GetOpDistance() >= kShortestJumpDistance && OneIn(kJumpFrameOdds);
  Walk(moveDirection.x, jumps, npc_.Pace());
}

bool NPCDashState::CanEnterState() const {
  return _parent.Opponent().canBeDashAtk && DashState::CanEnterState() && !IsOpponentInStrongSkill();
}

void NPCDashState::CheckNextState() {
  // The end is tested first: with a changeTime of 0.3 and an endTime of 0.6, a clock at 0.4 asks
  // the AI and one at 0.7 ends the task.
  if (IsPast(StateData().endTime)) return AI().EndCurrentTask();
  if (IsPast(StateData().changeTime)) AI().DashAtkThinging();
}

void NPCBlockState::ExcuseState() { blockTime -= Time::Delta(); }

void NPCBlockState::CheckNextState() {
  if (blockTime < 0) AI().EndCurrentTask();
}

void NPCBlockState::ReloadState(const ReloadStateParam& reloadData) {
  BlockState::ReloadState(reloadData);
  AI().BlockStateThinking();
}

void NPCAtkComboState::EnterState() {
  isAiThinking = false;
  AtkComboState::EnterState();
}

void NPCAtkComboState::CheckNextState() {
  if (IsPast(StateData().endTime)) return GoIdle();
  if (isAiThinking || !IsPast(StateData().changeTime)) return;
  // The AI is asked once per blow, with the result as it stands at that moment; a hit that lands
  // later is not passed on here.
  isAiThinking = true;
  AI().AtkComboThinking(_comboIndex, result_.isHitOP, result_.isHitBlock);
}

void NPCCounterState::CheckNextState() {
  // IsOver picks its limit by the same flag, so each branch matches the limit that has passed.
  if (IsOver()) counterActive ? AI().CounterThinging() : AI().EndCurrentTask();
}

void NPCSuperMoveState::CheckNextState() {
  if (IsOver()) _isHitOP ? AI().StrongAtkThinging() : AI().EndCurrentTask();
}

}  // namespace ink
