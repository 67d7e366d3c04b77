#pragma once

#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/render/Texture.h"

namespace ink {

/// One frame's triangles in window pixels, cut into as few batches as textures and clipping allow. It needs
/// no device, and keeps its memory from frame to frame.
class DrawList {
 public:
  struct Point {
    Vec2 position;
    Vec2 uv;
    Pixel color;
  };

  /// One draw call. It runs to the start of the next, and its indices count from `firstPoint`.
  struct Batch {
    const Texture* texture = nullptr;
    Rect clip;
    size_t firstPoint = 0;
    size_t firstIndex = 0;
  };

  DrawList();

  void Clear();

  /// Makes the last batch one that takes triangles of this texture (null for plain ones) and clip.
  void Use(const Texture* texture, const Rect& clip);

  Color background = Color::Black();
  std::vector<Point> points;
  std::vector<int> indices;
  std::vector<Batch> batches;

  /// Working space for the painter's shapes.
  std::vector<Vec2> outline;
  std::vector<int> corners;
};

}  // namespace ink
