#pragma once

#include "platform/base/Math.h"

namespace ink {

/// Where the viewer stands before a piece of scenery, worked out from the rectangle in view, so that the
/// same scenery serves behind a fight and behind a menu. Scenery is drawn in design units (a view at rest
/// is 720 high), with its origin on the back edge of the floor.
class SceneryView {
 public:
  static constexpr float kRestHeight = 720;
  /// How much floor shows in a fight while the camera is as low as it goes.
  static constexpr float kFloorHeight = 140;

  explicit SceneryView(const Rect& visible) : visible_(visible) {}

  /// Places a layer. At depth 0 it belongs to the fighters' world; at depth 1 it is infinitely far, and
  /// neither pans nor zooms.
  Affine AtDepth(float depth) const {
    const float rise = std::max(0.0f, visible_.min.y + kFloorHeight);
    const Vec2 origin{visible_.Center().x * depth, rise * kLift * depth * depth};
    return Affine::From(origin, 0, Vec2(Lerp(1.0f, visible_.Height() / kRestHeight, depth)));
  }

 private:
  /// The share of the camera's climb that the horizon follows: below 1, so that height is felt.
  static constexpr float kLift = 0.7f;

  Rect visible_;
};

}  // namespace ink
