/*
 * Works out once, on construction, how a shape is displaced at one moment, and then applies that
 * to every point it is given. Rigid motions are folded into `frame_`, while `sway` leaves the
 * frame alone and has `Hang` derive a bend and a ripple, which `Twisted` adds after the frame. The
 * result depends only on the motion, the frame and the breeze, so a new object is needed for each
 * new time or wind.
 */
#include "platform/skeleton/ShapeMotion.h"

namespace ink {
namespace {

// Radians a second.
constexpr float kFlapRate = 3.2f;
constexpr float kBobRate = 2.2f;
constexpr float kFlickerRate = 13;
constexpr float kRippleRate = 6;

constexpr float kRisesPerSecond = 0.55f;
constexpr float kRippleRadiansPerUnit = 0.22f;
constexpr float kCalmRippleDegrees = 5;
constexpr float kMaxBendDegrees = 85;
/// Cloth and wings that would go through the ground are pressed nearly flat on it.
constexpr float kGroundLevel = 0.6f;
constexpr float kGroundGive = 0.08f;

// The right-hand factor acts first: the pivot is moved to the origin, the turn and scale happen
// there, and the pivot is put back where it was.
Affine About(Vec2 pivot, float degrees, Vec2 scale = Vec2(1)) {
  return Affine::From(pivot, degrees, scale) * Affine::From(-pivot);
}

}  // namespace

ShapeMotion::ShapeMotion(const Motion& motion, const Affine& frame, const Breeze& breeze)
    : frame_(frame), isLoose_(motion.kind != MotionKind::still) {
  // Parts with different pivots move out of step.
  const float offset = motion.pivot.x * 0.37f + motion.pivot.y * 0.21f;
  const auto wave = [&](float rate) { return std::sin(breeze.time * rate + offset) * motion.amount; };
  switch (motion.kind) {
    case MotionKind::still: break;
    case MotionKind::sway:
      phase_ = breeze.time * kRippleRate + offset;
      Hang(motion, breeze);
      break;
    case MotionKind::spin: frame_ = frame * About(motion.pivot, breeze.time * motion.amount); break;
    case MotionKind::flap: frame_ = frame * About(motion.pivot, wave(kFlapRate)); break;
    case MotionKind::bob: frame_ = frame * Affine::From({0, wave(kBobRate)}); break;
    case MotionKind::flicker:
      frame_ = frame * About(motion.pivot, 0, 1.0f + Vec2(wave(kFlickerRate * 0.7f) / 2, wave(kFlickerRate)));
      break;
    case MotionKind::rise: {
      // `progress` climbs from 0 to 1 and then drops back. Opacity is 0 at both ends and 1
      // halfway, which hides the jump.
      const float progress = glm::fract(breeze.time * kRisesPerSecond + offset);
      frame_ = frame * Affine::From({0, progress * motion.amount});
      opacity_ = std::sin(progress * kPi);
      break;
    }
  }
}

void ShapeMotion::Hang(const Motion& motion, const Breeze& breeze) {
  pivot_ = frame_.Apply(motion.pivot);
  const Vec2 carried = frame_.Apply(motion.tip) - pivot_;
  length_ = glm::length(carried);

  // However its bone is turned, it tends to hang as it was drawn, and the wind blows it from there.
  Vec2 drawn = Normalized(motion.tip - motion.pivot);
  // A negative determinant means that the frame mirrors, so the rest direction is mirrored too.
  if (frame_.Determinant() < 0) drawn.x = -drawn.x;
  const Vec2 wanted = Normalized(drawn + breeze.wind);
  // The dot product is the sine of the angle still to turn: 30 degrees off gives 0.5, a bend of
  // 42.5 degrees at an amount of 1.
  bend_ = glm::dot(Perpendicular(Normalized(carried)), wanted) * kMaxBendDegrees * motion.amount;
  ripple_ = kCalmRippleDegrees * (1 + std::min(glm::length(breeze.wind), 1.0f)) * motion.amount;
}

Vec2 ShapeMotion::Apply(Vec2 point) const {
  point = frame_.Apply(point);
  // Only `sway` sets a length. The test also keeps `Twisted` from dividing by zero when tip and
  // pivot coincide.
  if (length_ > 0) point = Twisted(point);
  // A height of -0.4 becomes 0.6 - 0.08 * 1 = 0.52.
  if (isLoose_ && point.y < kGroundLevel) point.y = Lerp(kGroundLevel, point.y, kGroundGive);
  return point;
}

Vec2 ShapeMotion::Twisted(Vec2 point) const {
  const Vec2 arm = point - pivot_;
  const float distance = glm::length(arm);
  const float ripple = ripple_ * std::sin(phase_ - distance * kRippleRadiansPerUnit);
  // The root eases the turn in from the pivot: a quarter of the way along, a point already turns
  // by half the angle.
  const Vec2 turn = Direction((bend_ + ripple) * std::sqrt(distance / length_));
  return pivot_ + arm * turn.x + Perpendicular(arm) * turn.y;
}

}  // namespace ink
