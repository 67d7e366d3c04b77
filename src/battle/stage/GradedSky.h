#pragma once

#include <vector>

#include "platform/base/Color.h"
#include "platform/render/Drawable.h"

namespace ink {

/// Fills everything above the floor with a gradient, however high or wide the view.
/// Attribute: `colors`, at least two, from the horizon up.
class GradedSky : public Drawable {
 public:
  void Load(TemplateReader& reader) override;
  void Draw(Painter& painter) override;

 private:
  std::vector<Color> colors_;
};

}  // namespace ink
