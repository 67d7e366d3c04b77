/*
 * Applies gravity to a fighter in each update, then records which stage limits its body touches;
 * walks, lunges and teleports are clamped when they are called. The order in Update matters,
 * because contacts are measured from the position that gravity has just set. Standing height and
 * contacts use colliderSize, while the clamping uses the size of the bound collider, so a change
 * to one does not reach the other.
 */
#include "fight/body/FighterMoveController2D.h"

#include "fight/arena/Arena.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

/// A limit of the stage nearer than this counts as touched.
constexpr float kCheckMapValue = 2.0f;
/// A standing fighter's height over the ground: just within touch.
constexpr float kSpaceGround = 1.99f;
constexpr float kDashOffset = 20;

Rect StageRect() {
  const MapBounds map = Arena::I().Bounds();
  return {{map.left, map.ground}, {map.right, map.sky}};
}

/// Shortens a step so that it ends within the limits. One who is already beyond a limit, because the view
/// has closed in, is held where it is rather than thrown back.
float ClampStep(float step, float from, float low, float high) {
  // With limits 0 and 100, a step of 10 from 95 becomes 5. From 110, a step of 5 becomes 0, but a
  // step of -5 is kept, so the way back stays open. The lower bound is at most 0 and the upper at
  // least 0, which keeps them in the order std::clamp requires even if low exceeds high.
  return std::clamp(step, std::min(low - from, 0.0f), std::max(high - from, 0.0f));
}

}  // namespace

INK_COMPONENT(FighterMoveController2D);

void FighterMoveController2D::Load(TemplateReader& reader) {
  reader.Require("EnemyMask", EnemyMask);
  reader.Require("colliderSize", colliderSize);
  reader.Require("gravity", gravity);
  reader.Require("maxForce", maxForce);
  reader.Bind("BODY", bodyBoxCollider);
}

void FighterMoveController2D::SetJump(bool isJump) {
  _isJumping = isJump;
  // Acts as a vertical speed. False also cancels a downward speed, so a falling fighter begins its
  // fall anew.
  _jumpForce = isJump ? maxForce : 0;
}

void FighterMoveController2D::Update() {
  ApplyGravity();
  // Saved before the reset, which clears below; otherwise a landing could not be told from
  // standing.
  collisionState.wasGroundedLastFrame = collisionState.below;
  collisionState.reset();
  CheckMapCollider();
  if (collisionState.below && !collisionState.wasGroundedLastFrame) {
    collisionState.becameGroundedThisFrame = true;
    // The flag is set before the call, so a handler can already read it.
    if (becameGroundedAction) becameGroundedAction();
  }
}

void FighterMoveController2D::ApplyGravity() {
  // With the ground at 0 and a height of 40, the centre stands at 21.99 and the feet at 1.99, just
  // under the 2 units that count as touching.
  const float standingY = Arena::I().Bounds().ground + colliderSize.y / 2 + kSpaceGround;
  const float dt = Time::Delta();
  Vec2 position = GetNode().Position();
  if (position.y > standingY || _jumpForce > 0) {
    // The position moves by the old speed before gravity lowers it: at speed 100, gravity 300 and
    // a 0.1 second frame, the fighter rises 10 and the speed drops to 70.
    position.y += dt * _jumpForce;
    _jumpForce -= dt * gravity;
  }
  // While time stands still, a jump that has just been launched is still on the ground.
  _isJumping = position.y > standingY || (dt == 0 && _jumpForce > 0);
  if (!_isJumping) {
    position.y = standingY;
    _jumpForce = 0;
  }
  GetNode().SetPosition(position);
}

void FighterMoveController2D::CheckMapCollider() {
  const Rect stage = StageRect();
  const Rect body = Rect::FromCenter(GetNode().Position(), colliderSize);
  collisionState.below = body.min.y - stage.min.y < kCheckMapValue;
  collisionState.above = stage.max.y - body.max.y < kCheckMapValue;
  collisionState.left = body.min.x - stage.min.x < kCheckMapValue;
  collisionState.right = stage.max.x - body.max.x < kCheckMapValue;
}

void FighterMoveController2D::move(Vec2 deltaMovement) { Step(ClampedToFightSpace(deltaMovement)); }

void FighterMoveController2D::moveATK(Vec2 deltaMovement) {
  Vec2 step = ClampedToFightSpace(deltaMovement);
  if (const float length = glm::length(step); length > 0) {
    const float halfWidth = HalfBody().x;
    const Contacts ahead = Physics::Raycast(GetNode().Position(), step, length + halfWidth, EnemyMask);
    // The ray starts at the centre, so half the body's width is taken off. For a step of 10, a
    // half width of 8 and a contact at 14, the step shrinks to 6; a contact nearer than 8 gives 0.
    if (!ahead.empty()) step *= std::max(ahead.First()->distance - halfWidth, 0.0f) / length;
  }
  Step(step);
}

void FighterMoveController2D::Teleport(Vec2 position) {
  const Rect stage = StageRect();
  // Only the stage limits this, not the camera's view as in move and moveATK.
  GetNode().SetPosition(glm::max(glm::min(position, stage.max - HalfBody()), stage.min + HalfBody()));
}

Vec2 FighterMoveController2D::CalDashPosition() {
  return Normalized({Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)}) * kDashOffset;
}

Vec2 FighterMoveController2D::HalfBody() const { return bodyBoxCollider->size * 0.5f; }

Vec2 FighterMoveController2D::ClampedToFightSpace(Vec2 step) const {
  Rect space = StageRect();
  if (const FightCamera& camera = Arena::I().GetCamera(); !camera.skipUseFightSpace) {
    const float ground = space.min.y;
    space = space.Intersection(camera.ShownRect());
    // Puts the stage's ground back after the intersection, so that the view's lower edge cannot
    // keep a fighter off the floor.
    space.min.y = ground;
  }
  const Vec2 from = GetNode().Position();
  const Vec2 low = space.min + HalfBody();
  const Vec2 high = space.max - HalfBody();
  return {ClampStep(step.x, from.x, low.x, high.x), ClampStep(step.y, from.y, low.y, high.y)};
}

void FighterMoveController2D::Step(Vec2 step) {
  GetNode().SetPosition(GetNode().Position() + step);
  // While time stands still the last velocity is kept, which also avoids a division by zero.
  if (const float dt = Time::Delta(); dt > 0) velocity = step / dt;
}

}  // namespace ink
