#pragma once

#include <vector>

#include "platform/effects/Graphic.h"
#include "platform/effects/Ramp.h"
#include "platform/render/Sprite.h"

namespace ink {

/// What lines, trails and lightning share: a band along a path, with a soft glow around it and a white core.
class Band : public Graphic {
 public:
  float width = 2;

  void Load(TemplateReader& reader) override;

 protected:
  /// Adds a point to the path. `along` runs from 0 to 1 and picks its width and colour.
  void AddToPath(Vec2 position, float along, float thickness = 1);

  /// Draws the path and empties it.
  void PaintPath(Painter& painter);

  void ReservePath(size_t points) { path_.reserve(points); }

  Ramp<float> widths_{1.0f};
  Ramp<Color> colors_{Color::White()};
  float glow_ = 0;
  float core_ = 0;

 private:
  void PaintTiles(Painter& painter) const;

  std::vector<RibbonPoint> path_;
  const Sprite* sprite_ = nullptr;
  float softness_ = 0;
  float tileLength_ = 0;
  float scroll_ = 0;
  bool roundEnds_ = true;
};

}  // namespace ink
