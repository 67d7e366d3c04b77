#pragma once

#include <optional>
#include <vector>

#include "platform/effects/Ramp.h"
#include "platform/render/Sprite.h"

namespace ink {

INK_ENUM(EmitterShape, Point, Circle, Ring, Box);
INK_ENUM(ParticleSpace, Local, World);

/// Everything that a template says about a `ParticleSystem`; docs/rendering.md explains each field.
struct ParticleRecipe {
  void Load(const TemplateReader& reader);

  /// How many particles can be alive at once.
  size_t Capacity() const;

  // When.
  float duration = 1;
  float delay = 0;
  bool loop = false;
  bool prewarm = false;
  bool playOnEnable = true;
  int burst = 0;
  float rate = 0;
  float rateOverDistance = 0;

  // Where, and which way.
  EmitterShape shape = EmitterShape::Point;
  ParticleSpace space = ParticleSpace::Local;
  float radius = 0;
  Vec2 area{0};
  float direction = 90;
  float spread = 360;
  bool radial = false;
  bool even = false;

  // Motion.
  FloatRange life{0.5f, 0.5f};
  FloatRange speed;
  FloatRange angle;
  FloatRange spin;
  FloatRange orbit;
  Vec2 gravity{0};
  float drag = 0;
  float attract = 0;
  float turbulence = 0;
  std::optional<float> floor;
  float bounce = 0.4f;

  // Look.
  std::vector<const Sprite*> sprites;
  FloatRange startSize{8, 8};
  float aspect = 1;
  bool align = false;
  float stretch = 0;
  float core = 0;
  Ramp<float> sizes{1.0f};
  Ramp<float> fade{1.0f, 1.0f, 0.0f};
  Ramp<Color> colors{Color::White()};
  Ramp<Color> palette{Color::White()};
};

}  // namespace ink
