/*
 * Turns and swings nodes by changing what they already hold, so that other movers of the same node
 * keep their effect. An oscillator remembers its last swing and hands the old and new values to
 * `Swing`, which applies only the difference. Disabling swings back to 0 by the same path, so each
 * `Swing` must exactly undo its earlier steps.
 */
#include "platform/effects/Motion.h"

#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

/// A swing must be undone by division, so it never quite reaches zero.
constexpr float kDeepestPulse = 0.99f;

}  // namespace

INK_COMPONENT(Spin);
INK_COMPONENT(Bob);
INK_COMPONENT(Sway);
INK_COMPONENT(Pulse);

void Spin::Load(TemplateReader& reader) {
  clock_.Load(reader);
  reader.Read("speed", speed);
}

void Spin::Update() {
  // The remainder keeps the angle within one turn, so it loses no precision over time.
  GetNode().SetRotation(std::fmod(GetNode().Rotation() + speed * clock_.Tick(), 360.0f));
}

void Oscillator::Load(TemplateReader& reader) {
  clock_.Load(reader);
  reader.Read("period", period);
  reader.Read("phase", phase_);
  if (period <= 0) reader.Fail("period must be above zero");
}

void Oscillator::Update() {
  clock_.Tick();
  const float swing = std::sin(2 * kPi * (clock_.Elapsed() / period + phase_));
  Swing(std::exchange(swing_, swing), swing);
}

void Bob::Load(TemplateReader& reader) {
  Oscillator::Load(reader);
  reader.Read("amount", amount);
}

void Bob::Swing(float from, float to) { GetNode().SetPosition(GetNode().Position() + amount * (to - from)); }

void Sway::Load(TemplateReader& reader) {
  Oscillator::Load(reader);
  reader.Read("amount", amount);
}

void Sway::Swing(float from, float to) { GetNode().SetRotation(GetNode().Rotation() + amount * (to - from)); }

void Pulse::Load(TemplateReader& reader) {
  Oscillator::Load(reader);
  reader.Read("amount", amount);
  reader.Read("fade", fade);
}

void Pulse::Swing(float from, float to) {
  Node& node = GetNode();
  const Vec2 depth = glm::clamp(amount, -kDeepestPulse, kDeepestPulse);
  // Divides out the old factor before applying the new: at depth 0.06, going from 0 to 1
  // multiplies by 1.06, and going back divides by it.
  node.SetScale(node.Scale() * (1.0f + depth * to) / (1.0f + depth * from));
  const auto opacityAt = [this](float swing) {
    // Only the shrinking half fades: with `fade` 0.5, swing -1 gives 0.5 and any swing above 0
    // gives 1.
    return 1 + std::min(fade, kDeepestPulse) * std::min(swing, 0.0f);
  };
  if (fade > 0) node.SetOpacity(node.Opacity() * opacityAt(to) / opacityAt(from));
}

}  // namespace ink
