#pragma once

#include "platform/effects/EffectClock.h"
#include "platform/render/Drawable.h"
#include "platform/render/Painter.h"

namespace ink {

/// A drawable with a colour, a blend mode and a clock that starts when it is enabled. It works in the world
/// and on a canvas. docs/rendering.md lists the attributes of the whole family.
class Graphic : public Drawable {
 public:
  Color color;
  BlendMode blend = BlendMode::Normal;

  void Load(TemplateReader& reader) override;
  void Draw(Painter& painter) final;

 protected:
  /// The painter is already blending and tinting.
  virtual void Paint(Painter& painter) = 0;

  /// Called late in each frame, when everything has moved.
  virtual void Advance(float /*seconds*/) {}

  void OnEnable() override { clock_.Restart(GetNode()); }
  float Age() const { return clock_.Elapsed(); }

 private:
  void LateUpdate() final { Advance(clock_.Tick()); }

  EffectClock clock_;
};

}  // namespace ink
