#pragma once

#include "platform/physics/LayerMask.h"
#include "platform/scene/Component.h"

namespace ink {

class BoxCollider;

/// Which limits of the stage a fighter touches.
struct CharacterCollisionState2D {
  bool hasCollision() const { return below || right || left || above; }
  void reset() { right = left = above = below = becameGroundedThisFrame = false; }

  bool right = false;
  bool left = false;
  bool above = false;
  bool below = false;
  bool becameGroundedThisFrame = false;
  bool wasGroundedLastFrame = false;
};

/// Moves a fighter inside the stage and the view, under a gravity of its own. The fighter's node is at the
/// centre of its body. Attributes: `EnemyMask`, `colliderSize`, `gravity`, `maxForce`.
class FighterMoveController2D : public Component {
 public:
  bool isGrounded() const { return collisionState.below; }
  bool becameGroundedThisFrame() const { return collisionState.becameGroundedThisFrame; }
  bool wasGroundedLastFrame() const { return collisionState.wasGroundedLastFrame; }
  bool hitWall() const { return collisionState.right || collisionState.left; }
  bool hitSky() const { return collisionState.above; }
  /// In the air, whatever put it there.
  bool isJump() const { return _isJumping; }
  /// True launches a jump, and false drops its upward speed.
  void SetJump(bool isJump);
  float jumpForce() const { return _jumpForce; }

  /// A step of a walk or a slide.
  void move(Vec2 deltaMovement);
  /// A step of a lunge, which also stops at the opponent's body.
  void moveATK(Vec2 deltaMovement);
  /// Puts the fighter at the nearest point of the stage.
  void Teleport(Vec2 position);
  /// A random direction, 20 units long.
  static Vec2 CalDashPosition();
  void CheckMapCollider();

  void Load(TemplateReader& reader) override;

  CharacterCollisionState2D collisionState;
  /// Of the last step.
  Vec2 velocity{0};
  Action becameGroundedAction;

 private:
  void Update() override;
  void ApplyGravity();
  Vec2 HalfBody() const;
  Vec2 ClampedToFightSpace(Vec2 step) const;
  void Step(Vec2 step);

  LayerMask EnemyMask;
  Vec2 colliderSize{0};
  float gravity = 0;
  float maxForce = 0;
  Handle<BoxCollider> bodyBoxCollider;
  bool _isJumping = false;
  float _jumpForce = 0;
};

}  // namespace ink
