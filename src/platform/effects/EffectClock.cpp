/*
 * Sums scaled or unscaled frame time for an effect; Restart chooses which, and the choice holds
 * until the next Restart.
 */
#include "platform/effects/EffectClock.h"

#include "platform/base/Time.h"
#include "platform/render/Canvas.h"
#include "platform/scene/TemplateReader.h"

namespace ink {

void EffectClock::Load(const TemplateReader& reader) { reader.Read("unscaled", wantsUnscaled_); }

void EffectClock::Restart(const Node& node) {
  unscaled_ = wantsUnscaled_ ? *wantsUnscaled_ : Canvas::Of(node) != nullptr;
  elapsed_ = 0;
}

float EffectClock::Tick() {
  const float delta = unscaled_ ? Time::UnscaledDelta() : Time::Delta();
  elapsed_ += delta;
  return delta;
}

}  // namespace ink
