#pragma once

#include "platform/base/Math.h"

namespace ink {

/// What fighters and skills ask of the battle's camera.
class FightCamera {
 public:
  virtual ~FightCamera() = default;

  /// The part of the world in view, which fighters do not walk out of.
  virtual Rect ShownRect() const = 0;

  virtual void ShakeNormal() = 0;
  virtual void ShakeShort() = 0;
  /// Focuses on the player's fighter, or on the computer's. A size above 0 becomes the zoom.
  virtual void ShowP1(float orthographicSize) = 0;
  virtual void ShowP2(float orthographicSize) = 0;
  virtual void ResetShow() = 0;
  /// Jumps to where it is heading, after a fighter has jumped.
  virtual void Flash() = 0;

  /// While set, fighters keep to the stage instead of the view.
  bool skipUseFightSpace = false;
};

}  // namespace ink
