#pragma once

#include <vector>

#include "platform/effects/Band.h"

namespace ink {

/// A band through given points, or between two nodes: a beam, a rope, or with `wave` a spiral around one.
class LineRenderer : public Band {
 public:
  /// Puts a point of the line at a place in the world. The line grows to have that many.
  void SetPosition(int index, Vec2 worldPosition);

  void Load(TemplateReader& reader) override;

 protected:
  /// The points as they now stand, in the node's space.
  const std::vector<Vec2>& Points();

 private:
  void Paint(Painter& painter) override;

  std::vector<Vec2> points_{{0, 0}, {0, 0}};
  Handle<Node> from_;
  Handle<Node> to_;
  float wave_ = 0;
  float waveLength_ = 40;
  float waveSpeed_ = 100;
  float wavePhase_ = 0;
};

}  // namespace ink
