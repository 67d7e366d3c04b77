/*
 * Turns the controls of a frame into state changes. The CheckNextState methods try their
 * follow-ups in a fixed order, and Take reports whether one was really entered, so a chain of `||`
 * stops at the first success and passes over a refused state. The helpers group the buttons that
 * several states share. Where a state has run its course or its button is released, GoIdle is the
 * usual way out.
 */
#include "fight/states/PlayerStates.h"

#include "battle/match/GameManager.h"
#include "fight/arena/Arena.h"
#include "fight/body/FighterMoveController2D.h"
#include "platform/base/Log.h"

namespace ink {
namespace {

/// How far up the pad must point for a jump.
constexpr float kJumpThreshold = 0.85f;

/// Enters the state if it is asked for and can be entered.
bool Take(BaseCharacter& fighter, bool isAsked, const std::unique_ptr<BasicState>& state) {
  // TryState is not called unless the button asks for it, since a successful call already changes
  // the state.
  return isAsked && fighter.TryState(*state);
}

bool TakeHeldButton(BaseCharacter& fighter, const FightInput& input) {
  return Take(fighter, input.blockHold, fighter.blockState) ||
         Take(fighter, input.charge, fighter.chargeEnergyState);
}

bool TakeStrongSkill(BaseCharacter& fighter, const FightInput& input) {
  return Take(fighter, input.zorv, fighter.ultimateMoveState) ||
         Take(fighter, input.ultra, fighter.ultraMoveState);
}

/// The buttons that standing and walking share. A ki blast that cannot be paid still uses up the frame.
bool TakeNeutralAction(BaseCharacter& fighter, const FightInput& input) {
  // The order is the priority: block, charge, ki, zorv, ultra, attack. The attack enters the first
  // combo stage; the later stages are reached from within the combo.
  return TakeHeldButton(fighter, input) || Take(fighter, input.ki, fighter.normalMoveState) || input.ki ||
         TakeStrongSkill(fighter, input) || Take(fighter, input.attack, fighter.atkComboState.front());
}

}  // namespace

void PlayerIdleState::CheckNextState() {
  // Walking is tried before the dash, so with the pad tilted and teleport pressed the fighter
  // first walks, and the move state then handles teleport itself.
  if (TakeNeutralAction(_parent, input_) || Take(_parent, !input_.IsPadCentred(), _parent.moveState)) return;
  Take(_parent, input_.teleport, _parent.dashState);
}

void PlayerMoveState::LoadData() { moveSpeed = Sheet().getMoveSpeed_X(); }

void PlayerMoveState::EnterState() {
  // Seeds the walk with the horizontal speed that the body already has.
  _velocity = Mover().velocity.x;
  MoveState::EnterState();
}

// A moveY of 0.8 still only walks, while 0.9 asks for a jump.
void PlayerMoveState::ExcuseState() { Walk(input_.moveX, input_.moveY > kJumpThreshold, 1); }

void PlayerMoveState::CheckNextState() {
  if (TakeNeutralAction(_parent, input_)) return;
  // A dash that is refused still takes this branch, so a centred pad does not lead to idle in the
  // same frame.
  if (input_.teleport) {
    _parent.TryState(*_parent.dashState);
  } else if (input_.IsPadCentred()) {
    GoIdle();
  }
}

void PlayerDashState::CheckNextState() {
  if (IsPast(StateData().endTime)) return GoIdle();
  // A further press during the dash restarts it in place, under the same condition as entering it,
  // without leaving the state.
  if (input_.teleport && CanEnterState()) ResetDash();
}

void PlayerBlockState::CheckNextState() {
  if (!input_.blockHold) GoIdle();
}

void PlayerAtkComboState::CheckNextState() {
  // The follow-up window lies between changeTime and endTime. With 0.3 and 0.6, a tap at 0.2 does
  // nothing here, one at 0.4 leads on, and at 0.7 the combo is over and the pad chooses between
  // idle and walking.
  if (IsPast(StateData().endTime)) {
    Log::Info("end_combo attack------------------------<<<<{}", _comboIndex);
    return _parent.ChangeState(input_.IsPadCentred() ? *_parent.idleState : *_parent.moveState);
  }
  if (!IsPast(StateData().changeTime)) return;
  // With four stages, indexes 0 to 2 lead only to the next stage; index 3 has none and may go on
  // into block, charge, ki blast or a strong skill.
  if (_comboIndex + 1 < _parent.atkComboState.size()) {
    Take(_parent, input_.attack, _parent.atkComboState[_comboIndex + 1]);
  } else if (!TakeHeldButton(_parent, input_) && !Take(_parent, input_.ki, _parent.normalMoveState)) {
    TakeStrongSkill(_parent, input_);
  }
}

void PlayerCounterState::CheckNextState() {
  // A counter that is over returns to the block if it is not active and the button is still held;
  // otherwise, or if the block is refused, it goes idle.
  if (IsOver() && !Take(_parent, !counterActive && input_.blockHold, _parent.blockState)) GoIdle();
}

void PlayerChargeEnergyState::EnterState() {
  if (_parent.KI() < _parent.MaxKI()) Log::Info("Player Thieu KI");
  ChargeEnergyState::EnterState();
}

void PlayerChargeEnergyState::CheckNextState() {
  // A zorv press ends the check even if the move is refused, so neither ultra nor attack is tried
  // in that frame. Attack leads to the super move here, not to the combo.
  if (Take(_parent, input_.blockPress, _parent.counterState) ||
      Take(_parent, input_.zorv, _parent.ultimateMoveState) || input_.zorv ||
      Take(_parent, input_.ultra, _parent.ultraMoveState) ||
      Take(_parent, input_.attack, _parent.superMoveState)) {
    return;
  }
  // Releasing the button is not enough: the charge also goes on while waitTime is zero or more,
  // and while the arena is not fighting.
  if (Arena::I().isFighting && !input_.charge && waitTime < 0) GoIdle();
}

// The tutorial may fill KI even when the arena does not count as fighting.
bool PlayerChargeEnergyState::CanGain() const { return Arena::I().isFighting || PlayState::I().isTutorial; }

void PlayerChargeEnergyState::OnFull() { Arena::I().Controls().ShowNotice("Other.FullKi"); }

void PlayerSuperMoveState::CheckNextState() {
  if (IsOver()) GoIdle();
}

void PlayerWinState::EnterState() {
  // Stored outside the fighter, so the remaining HP can be read without this state.
  GameManager::I().currentHP = _parent.HP();
  WinState::EnterState();
}

}  // namespace ink
