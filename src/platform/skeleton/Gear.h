#pragma once

#include <string>
#include <vector>

#include "platform/base/Data.h"
#include "platform/base/Enum.h"
#include "platform/base/Math.h"

namespace ink {

class Rig;

/// Each pair is drawn with an outline, and without: areas, strokes, discs, and tapers along a bone.
/// A `flare` is an area of light that fades toward its foot.
INK_ENUM(Primitive, shape, patch, rod, line, ball, dot, sleeve, limb, ring, glow, flare);

/// How shapes move on their bone, and what the amount is:
/// `sway` trails like cloth (1 is silk), `spin` turns (degrees a second), `flap` beats (degrees),
/// `bob` floats (units), `flicker` burns (share of the size), `rise` drifts up and fades (units).
INK_ENUM(MotionKind, still, sway, spin, flap, bob, flicker, rise);

struct Motion {
  MotionKind kind = MotionKind::still;
  float amount = 0;
  Vec2 pivot{0};
  Vec2 tip{0};  ///< The point furthest from the pivot, of all the shapes that move together.
};

/// A colour of the wearer's palette: "main", "main+" (lighter), "main--" (much darker), "main@0.5".
struct Paint {
  std::string name;
  int shade = 0;
  float alpha = 1;
};

/// One flat piece of a drawing, in the space of its slot's bone.
struct Shape {
  static constexpr size_t kMaxPoints = 256;

  Primitive kind = Primitive::shape;
  int slot = 0;
  Paint paint;
  Motion motion;
  /// A stroke's width; a disc's radius; a ring's radius and width; a taper's two radii and its margin.
  std::vector<float> sizes;
  std::vector<Vec2> points;  ///< Curves are already cut into straight pieces.
  Data source;

  bool IsArea() const {
    return kind == Primitive::shape || kind == Primitive::patch || kind == Primitive::flare;
  }
  bool IsPath() const { return IsArea() || kind == Primitive::rod || kind == Primitive::line; }
};

/// Something that a figure wears or is made of: shapes on any of the rig's slots. docs/fighters.md gives
/// the notation.
struct Gear {
  std::vector<Shape> shapes;
  /// How far a weapon extends from the hand, which is where its trail runs.
  float reach = 0;

  static Gear Read(const Data& data, const Rig& rig);
};

}  // namespace ink
