#pragma once

#include "platform/render/Drawable.h"

namespace ink {

/// A leaning bar that fills its node from the left, and keeps its lean wherever it ends. Mirror the node for
/// one that fills from the right. Attributes: `top` and `bottom` (colours), `gloss`.
class SlantBar : public Drawable {
 public:
  float fillAmount = 1;

  void Load(TemplateReader& reader) override;
  void Draw(Painter& painter) override;

 private:
  Color top_;
  Color bottom_;
  bool gloss_ = false;
};

}  // namespace ink
