#pragma once

#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Enum.h"
#include "platform/base/Math.h"
#include "platform/render/Drawable.h"

namespace ink {

struct Sprite;

/// Snow, petals and leaves, rain and sand, embers and fireflies.
INK_ENUM(MoteShape, Dot, Petal, Streak, Spark);

/// Motes that cross the view for ever. Where each one is follows from the time alone, so nothing is
/// spawned or updated. Attributes: `shape`, `count`, `color`, `size`, `velocity` (units a second) and
/// `sway` (how far they wander from their course).
class Weather : public Drawable {
 public:
  void Load(TemplateReader& reader) override;
  void Draw(Painter& painter) override;

 private:
  struct Mote {
    Vec2 start;      ///< As a share of the view.
    float nearness;  ///< Nearer motes are larger and faster.
    float phase;
  };

  void DrawMote(Painter& painter, Vec2 at, float size, float beat) const;

  std::vector<Mote> motes_;
  const Sprite* disc_ = nullptr;
  MoteShape shape_ = MoteShape::Dot;
  Color color_;
  float size_ = 1;
  Vec2 velocity_{0};
  float sway_ = 0;
};

}  // namespace ink
