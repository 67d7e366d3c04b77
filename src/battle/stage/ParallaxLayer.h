#pragma once

#include <optional>

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/render/Drawable.h"

namespace ink {

struct Sprite;

/// One picture of a piece of scenery, at a `depth` from 0 (among the fighters) to 1 (infinitely far).
/// The `sprite` stands on `offset` and repeats sideways unless `repeat` is false. `below` is the colour
/// that joins it to the floor when the camera climbs.
///
/// It may `drift` sideways (units a second), `spin` (degrees a second), `bob` (units) and `pulse` (the share
/// of its opacity that comes and goes) once a `period`, or show only in a `flash` every so many seconds.
class ParallaxLayer : public Drawable {
 public:
  void Load(TemplateReader& reader) override;
  void Draw(Painter& painter) override;

 private:
  void DrawStrip(Painter& painter, Vec2 foot) const;

  const Sprite* sprite_ = nullptr;
  float depth_ = 0;
  Vec2 offset_{0};
  bool repeat_ = true;
  std::optional<Color> below_;
  float drift_ = 0;
  float spin_ = 0;
  float bob_ = 0;
  float pulse_ = 0;
  float period_ = 1;
  float flash_ = 0;
};

}  // namespace ink
