/*
 * Moves a fighter that is reeling from a hit, knocked out or victorious. A hit is first stored by
 * Suffer; entering and restarting then share one path, which sets the animation, the direction and
 * the speed that Slide uses up frame by frame. The knock-out and the victory instead fall under
 * gravity until the landing calls OnGround.
 */
#include "fight/states/HitStates.h"

#include "fight/arena/Arena.h"
#include "fight/body/AnimationIndex.h"
#include "fight/body/FighterEffectSpam.h"
#include "fight/body/FighterMoveController2D.h"
#include "fight/body/GhostEffect.h"
#include "platform/base/Time.h"

namespace ink {
namespace {

constexpr int kReelingOrder = 0;
constexpr int kComputerOrder = 1;
constexpr int kPlayerOrder = 2;

constexpr float kKnockOutGravity = 900;
constexpr float kKnockOutSpeed = 500;
// Speed lost per second, not a share of it: a throw at 500 has no sideways speed left after about
// 1.7 s.
constexpr float kAirFriction = 300;
constexpr float kVictoryGravity = 500;

void SmashIntoGround(BaseCharacter& fighter) {
  fighter.PlayAnimation(AnimationIndex::FALL);
  fighter.effectSpam->SpawnGroundSmashFX();
  fighter.UpdateFacingEnemy();
  fighter.PlaySound(SoundIndex::GROUND_SMASH);
}

}  // namespace

void HitState::Suffer(const HitData& hit) {
  // The values go in by position, so their order must match the fields of the struct.
  hitData = {hit.hitDirection, hit.pushForce, hit.friction, hit.stunTime, hit.moveTime};
}

void HitState::EnterState() {
  _parent.ghostEffect->SetSprSortingOrder(kReelingOrder);
  ReloadState({});
}

void HitState::ReloadState(const ReloadStateParam&) {
  // Keeps the facing as well as the body's turn, since a knock-out in the air reads it for its throw.
  _parent.UpdateFacingEnemy();
  Flinch();
  hitDirection = -_parent.GetOpDirection();
  _hitSpeed = hitData.pushForce;
  _runStateTime = 0;
}

void HitState::ExitState() {
  _parent.ghostEffect->SetSprSortingOrder(_parent.currentCharInfo().isHero ? kPlayerOrder : kComputerOrder);
}

void HitState::Slide() {
  Mover().move(hitDirection * _hitSpeed * Time::Delta());
  _hitSpeed = Slowed(_hitSpeed, hitData.friction);
}

void HitNormalState::Flinch() {
  // HitDirection::None matches neither line and leaves the animation as it is.
  if (hitData.hitDirection == HitDirection::Horizontal) Replay(AnimationIndex::HIT_NORMAL_1);
  if (hitData.hitDirection == HitDirection::Vertical) Replay(AnimationIndex::HIT_NORMAL_0);
}

void HitNormalState::ExcuseState() {
  if (IsSliding()) Slide();
  AdvanceClock();
}

void HitHardState::EnterState() {
  // Set on entry only, so a restart by a further hit after the landing does not open the fighter
  // to a dash attack again.
  _parent.canBeDashAtk = true;
  HitState::EnterState();
}

void HitHardState::Flinch() {
  Replay(AnimationIndex::HIT_HARD);
  RunGhostFx();
}

void HitHardState::ExcuseState() {
  if (IsSliding()) {
    // Comes before the slide, so that the collisions of the last move already turn this one.
    Bounce();
    Slide();
  } else {
    StopGhostFx();
  }
  AdvanceClock();
}

void HitHardState::Bounce() {
  const FighterMoveController2D& mover = Mover();
  if (mover.hitWall()) hitDirection.x = mover.collisionState.left ? 1 : -1;
  if (mover.hitSky()) hitDirection.y = -std::abs(hitDirection.y);
  if (!mover.becameGroundedThisFrame()) return;
  hitDirection.x = 0;
  _parent.canBeDashAtk = false;
  SmashIntoGround(_parent);
}

void HitHardState::ExitState() {
  _parent.canBeDashAtk = false;
  StopGhostFx();
  HitState::ExitState();
}

void FinalState::ExcuseState() {
  FighterMoveController2D& mover = Mover();
  if (mover.becameGroundedThisFrame()) OnGround();
  const float dt = Time::Delta();
  if (mover.isGrounded() || dt == 0) return;
  _velocity.y -= gravity * dt;
  // Shrinks the size and keeps the sign, so friction can't reverse the throw: -500 becomes -470 in
  // 0.1 s.
  _velocity.x = std::copysign(std::max(std::abs(_velocity.x) - kAirFriction * dt, 0.0f), _velocity.x);
  mover.move(_velocity * dt);
  // Goes on with the speed the mover reports after the move, not with the one asked for.
  _velocity = mover.velocity;
}

DeadState::DeadState(BaseCharacter& parent) : FinalState(parent, kKnockOutGravity) {}

void DeadState::EnterState() {
  _velocity = Vec2(0);
  if (Mover().isGrounded()) return OnGround();
  RunGhostFx();
  Play(AnimationIndex::DEAD);
  _velocity.x = _parent.isFacingRight ? -kKnockOutSpeed : kKnockOutSpeed;
}

void DeadState::OnGround() {
  _velocity = Vec2(0);
  StopGhostFx();
  // The next member, who enters in this state, may be the one who lands.
  if (_parent.HP() > 0) return;
  SmashIntoGround(_parent);
  Arena::I().OnFighterDown();
}

WinState::WinState(BaseCharacter& parent) : FinalState(parent, kVictoryGravity) {}

void WinState::EnterState() {
  _velocity = Vec2(0);
  _parent.StopFacingEnemy();
  // In the air it plays the fall, and OnGround switches to the victory on landing.
  Play(Mover().isGrounded() ? AnimationIndex::VICTORY : AnimationIndex::MOVE_DOWN);
}

void WinState::OnGround() { Play(AnimationIndex::VICTORY); }

}  // namespace ink
