#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/render/Drawable.h"

namespace ink {

/// The ground of a piece of scenery, shaded from `far` to `near` under a lit `edge`. With a `tileWidth` it is
/// paved in `rows`, in a perspective that follows the camera.
class StageFloor : public Drawable {
 public:
  void Load(TemplateReader& reader) override;
  void Draw(Painter& painter) override;

 private:
  void DrawPaving(Painter& painter, const Rect& floor) const;

  Color far_;
  Color near_;
  Color edge_;
  float tileWidth_ = 0;
  int rows_ = 1;
};

}  // namespace ink
