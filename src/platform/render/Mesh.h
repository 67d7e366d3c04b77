#pragma once

#include <span>

#include "platform/render/DrawList.h"
#include "platform/render/Painter.h"

namespace ink {

/// Writes one shape into a painter's draw list, under the painter's state. Only one may be in use at a time.
class Mesh {
 public:
  explicit Mesh(Painter& painter, const Texture* texture = nullptr);

  /// The colour as the device wants it: tinted, greyed if need be, premultiplied, and marked if additive.
  Pixel Shade(Color color) const;

  /// Adds a point, in the painter's space or in pixels, and returns its index.
  int Add(Vec2 position, Pixel color, Vec2 uv = {0, 0}) {
    return AddPixel(state_.transform.Apply(position), color, uv);
  }
  int AddPixel(Vec2 pixel, Pixel color, Vec2 uv = {0, 0}) {
    list_.points.push_back({pixel, uv, color});
    return next_++;
  }

  /// The index that the next point will get.
  int Next() const { return next_; }

  void Triangle(int a, int b, int c) {
    list_.indices.push_back(a);
    list_.indices.push_back(b);
    list_.indices.push_back(c);
  }
  void Quad(int a, int b, int c, int d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }

 private:
  DrawList& list_;
  const Painter::State& state_;
  int next_;
};

/// The direction across a path at the point `at`, lengthened at a corner so that the band keeps its width.
Vec2 MitreNormal(Vec2 before, Vec2 at, Vec2 after);

/// The same for a point of an open ribbon.
Vec2 MitreNormal(std::span<const RibbonPoint> points, size_t index);

}  // namespace ink
