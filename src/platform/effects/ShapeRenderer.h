#pragma once

#include <optional>
#include <vector>

#include "platform/effects/Graphic.h"

namespace ink {

INK_ENUM(ShapeKind, Circle, Glow, Ring, Arc, Crescent, Star, Rect, Polygon);

/// A plain shape that is sharp at any size and needs no art.
class ShapeRenderer : public Graphic {
 public:
  ShapeKind kind = ShapeKind::Circle;
  float radius = 10;
  float width = 0;  ///< Of the stroke. A star or polygon without one is filled.
  float start = 0;
  float sweep = 360;
  float softness = 0;

  void Load(TemplateReader& reader) override;

 private:
  void Paint(Painter& painter) override;
  void PaintCrescent(Painter& painter) const;
  void PaintRect(Painter& painter) const;
  void PaintOutline(Painter& painter) const;

  std::vector<Vec2> points_;
  Color from_;
  Color to_;
  float corner_ = 0;
  /// A rectangle's gradient runs from left to right, not upwards.
  bool isSideways_ = false;
};

}  // namespace ink
