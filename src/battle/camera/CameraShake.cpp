/*
 * Moves the node to a new random offset from its resting place each frame until the time runs out,
 * then puts it back.
 */
#include "battle/camera/CameraShake.h"

#include "platform/base/Random.h"
#include "platform/base/Time.h"

namespace ink {
namespace {

constexpr float kShakeSeconds = 0.3f;
constexpr float kFadePerSecond = 2;

}  // namespace

void CameraShake::Shake() {
  shakeDuration = kShakeSeconds;
  shakeAmount = maxShakeAmount;
}

void CameraShake::ShakeShort() {
  shakeDuration = kShakeSeconds / 2;
  shakeAmount = maxShakeAmount / 2;
}

void CameraShake::LateUpdate() {
  if (Time::Scale() == 0) return;
  Node& node = GetNode();
  if (shakeDuration <= 0) {
    node.SetPosition(originalPos);
    return node.SetRotation(0);
  }
  Rng& dice = Random::Cosmetic();
  const Vec2 direction = Direction(dice.Range(0.0f, 360.0f));
  // The square root spreads the points evenly over the disc; without it they would crowd at the
  // centre.
  node.SetPosition(originalPos + direction * std::sqrt(dice.Value()) * shakeAmount);
  node.SetRotation(dice.Value() * shakeAmount);
  shakeDuration -= Time::Delta();
  // At the default amount of 0.7, a full shake fades to about 0.1 by its end.
  shakeAmount -= kFadePerSecond * Time::Delta();
}

}  // namespace ink
