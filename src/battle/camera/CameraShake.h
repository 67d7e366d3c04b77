#pragma once

#include "platform/scene/Component.h"

namespace ink {

/// Jitters its node about its place, after a hard hit. A new shake replaces the one under way, and a pause
/// holds it.
class CameraShake : public Component {
 public:
  void Shake();
  void ShakeShort();

  /// In world units.
  float maxShakeAmount = 0.7f;

 private:
  void OnEnable() override { originalPos = GetNode().Position(); }
  void LateUpdate() override;

  float shakeDuration = 0;
  float shakeAmount = 0;
  Vec2 originalPos{0};
};

}  // namespace ink
