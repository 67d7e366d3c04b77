#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace ink {

/// x runs right and y runs up, in the world and in the interface. Angles are degrees, counter-clockwise.
using Vec2 = glm::vec2;

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Not clamped, so that an overshooting ease carries through.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

inline Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }
inline float AngleOf(Vec2 v) { return Degrees(std::atan2(v.y, v.x)); }
inline Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : Vec2(0);
}

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
  }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Rect Expanded(float margin) const { return {min - margin, max + margin}; }
  bool operator==(const Rect&) const = default;
};

/// A 2D transform, held as the images of the two axes and of the origin.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  /// Scales, then rotates, then moves.
  static Affine From(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1)) {
    const Vec2 right = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
    return {right * scale.x, Perpendicular(right) * scale.y, position};
  }

  Vec2 Apply(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
  Vec2 ApplyVector(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
  float Determinant() const { return x.x * y.y - x.y * y.x; }

  /// The upright box around the image of `rect`.
  Rect Bounds(const Rect& rect) const {
    return Rect::FromCenter(Apply(rect.Center()), glm::abs(x) * rect.Width() + glm::abs(y) * rect.Height());
  }

  /// A transform scaled to nothing has no inverse; its "inverse" sends every point to zero.
  Affine Inverse() const {
    const float determinant = Determinant();
    const float k = determinant == 0 ? 0 : 1 / determinant;
    Affine inverse{Vec2(y.y, -x.y) * k, Vec2(-y.x, x.x) * k};
    inverse.origin = -inverse.ApplyVector(origin);
    return inverse;
  }

  /// `inner` acts first.
  Affine operator*(const Affine& inner) const {
    return {ApplyVector(inner.x), ApplyVector(inner.y), Apply(inner.origin)};
  }
};

}  // namespace ink
