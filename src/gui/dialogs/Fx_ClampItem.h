#pragma once

#include "platform/scene/Component.h"

namespace ink {

class Text;

/// One icon of a reward on its way to the top bar. It destroys itself after landing.
class Fx_ClampItem : public Component {
 public:
  /// `from` and `to` are in canvas units. A `value` above 1 is written beside the icon.
  void OnRun(Vec2 from, Vec2 to, float duration, float delay, Action done, int value);

  void Load(TemplateReader& reader) override;

 private:
  void Land();

  Handle<Node> icon;
  Handle<Node> particleDone;
  Handle<Text> txtValue;
  bool useScaleIcon = true;
};

}  // namespace ink
