/*
 * Drives a fighter that stands, walks, jumps, dashes or guards. Idle and walking both read the
 * jump from the mover, so it survives a change of state, and their flags keep the jump and landing
 * animations from being started anew every frame. The dash works in two steps on one clock: it
 * vanishes on entry, and strikes beside the opponent once waitTime has passed.
 */
#include "fight/states/NeutralStates.h"

#include "fight/body/AnimationIndex.h"
#include "fight/body/FighterAnimator.h"
#include "fight/body/FighterEffectSpam.h"
#include "fight/body/FighterMoveController2D.h"
#include "platform/base/Time.h"

namespace ink {
namespace {

/// The walk reaches its speed in about the inverse of this, in seconds.
constexpr float kSmoothedMovementFactor = 20;
constexpr float kDustInterval = 0.2f;
/// How near to the opponent a dash ends.
constexpr float kDashGap = 15;

// The longer axis decides, and a tie counts as vertical: (10, 3) gives TELEPORT_ATK_BACK, (5, 5)
// gives TELEPORT_ATK_DOWN.
std::string_view DashAttack(Vec2 direction) {
  if (std::abs(direction.x) > std::abs(direction.y)) {
    return direction.x > 0 ? AnimationIndex::TELEPORT_ATK_BACK : AnimationIndex::TELEPORT_ATK;
  }
  return direction.y > 0 ? AnimationIndex::TELEPORT_ATK_DOWN : AnimationIndex::TELEPORT_ATK;
}

}  // namespace

void IdleState::EnterState() {
  _runStateTime = 0;
  _runAnim = _down = false;
  StandIfLanded();
}

void IdleState::ExcuseState() {
  AdvanceClock();
  _parent.UpdateFacingEnemy();
  if (!_down && Mover().jumpForce() < 0) {
    _down = true;
    _runAnim = false;
    Play(AnimationIndex::JUMP_DOWN);
  }
  StandIfLanded();
}

void IdleState::StandIfLanded() {
  if (_runAnim || Mover().isJump()) return;
  const auto& loops = AnimationIndex::IDLE_BY_RANK;
  // The inner max comes before the cast, which would turn a negative rank into a huge index. With
  // 3 loops, rank -1 plays the first and rank 7 the last.
  Play(loops[std::min(static_cast<size_t>(std::max(_parent.rankUp, 0)), loops.size() - 1)]);
  _runAnim = true;
  _down = false;
}

void MoveState::EnterState() {
  // A jump goes on through other states, and is picked up again here.
  isJump = Mover().isJump();
  isDown = false;
  if (!isJump) Play(AnimationIndex::RUN);
}

void MoveState::Walk(float heading, bool wantsJump, float pace) {
  const float dt = Time::Delta();
  // A frame of 0.02 s closes 0.4 of the gap: from 0 towards 100 it goes to 40, then to 64 if the
  // mover reports the full speed. The clamp keeps frames above 0.05 s from overshooting.
  _velocity = Lerp(_velocity, heading * moveSpeed, Clamp01(dt * kSmoothedMovementFactor));
  if (wantsJump && !Mover().isJump()) StartJump();
  if (isJump) FollowJump();
  Mover().move({_velocity * dt * pace, 0});
  _velocity = Mover().velocity.x;
  _parent.UpdateFacingEnemy(heading);
  RaiseDust();
}

void MoveState::StartJump() {
  isJump = true;
  isDown = false;
  Mover().SetJump(true);
  Play(AnimationIndex::JUMP_START);
  _parent.animator->Add(AnimationIndex::JUMP_UP);
}

void MoveState::FollowJump() {
  if (!isDown && Mover().jumpForce() < 0) {
    isDown = true;
    Play(AnimationIndex::JUMP_DOWN);
  }
  if (Mover().isJump()) return;
  isJump = false;
  Play(AnimationIndex::JUMP_LAND);
  _parent.animator->Add(AnimationIndex::RUN);
}

void MoveState::RaiseDust() {
  if (!isJump && Mover().isGrounded() && timeSpamFX < 0) {
    Effects().SpawnMoveFX();
    timeSpamFX = kDustInterval;
  }
  // Runs down in the air too, so a long jump can be followed by dust as soon as the walker is
  // grounded.
  if (timeSpamFX >= 0) timeSpamFX -= Time::Delta();
}

void DashState::EnterState() {
  Replay(AnimationIndex::TELEPORT);
  Effects().SpawnTeleportFX();
  _parent.PlaySound(SoundIndex::TELEPORT);
  // The cost is not checked here: CanEnterState compares it with the ki, and ResetDash does not
  // ask that.
  SpendKI(StateData().kiCost);
  _runStateTime = 0;
  isAtk = false;
}

void DashState::ExcuseState() {
  if (!isAtk && IsPast(StateData().waitTime)) Reappear();
  AdvanceClock();
}

void DashState::Reappear() {
  // Stops short of the opponent: with the opponent at x 100 and a direction of (1, 0), it lands at
  // 85.
  Mover().Teleport(_parent.Opponent().Position() - _parent.GetOpDirection() * kDashGap);
  _parent.UpdateFacingEnemy();
  _parent.animator->Clear();
  Play(DashAttack(FighterMoveController2D::CalDashPosition()));
  Effects().SpawnTeleportFX();
  isAtk = true;
}

void BlockState::EnterState() {
  _parent.PlaySound(SoundIndex::JUMP);
  Play(AnimationIndex::BLOCK);
}

void BlockState::ReloadState(const ReloadStateParam&) {
  _parent.ForceFacingEnemy();
  // The guard is jolted, and braces again.
  Replay(AnimationIndex::BLOCK);
}

}  // namespace ink
