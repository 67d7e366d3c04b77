#pragma once

#include "platform/base/Math.h"
#include "platform/skeleton/Gear.h"

namespace ink {

/// What moves a figure's loose parts.
struct Breeze {
  float time = 0;
  /// Where the air streams past the figure; a length of 1 is as strong as gravity.
  Vec2 wind{0};
};

/// Takes the points of a shape from its bone's space to the figure's, moved as its `Motion` says.
///
/// Cloth is not simulated. It is twisted about its pivot, more with distance, which cannot make an outline
/// cross itself and needs no memory of earlier frames.
class ShapeMotion {
 public:
  ShapeMotion(const Motion& motion, const Affine& frame, const Breeze& breeze);

  Vec2 Apply(Vec2 point) const;
  float Opacity() const { return opacity_; }

 private:
  void Hang(const Motion& motion, const Breeze& breeze);
  Vec2 Twisted(Vec2 point) const;

  Affine frame_;
  bool isLoose_;
  float opacity_ = 1;

  // Cloth only, in the figure's space.
  Vec2 pivot_{0};
  float length_ = 0;
  float bend_ = 0;
  float ripple_ = 0;
  float phase_ = 0;
};

}  // namespace ink
