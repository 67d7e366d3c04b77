#pragma once

#include <array>
#include <span>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace ink {

/// A convex shape in world units: one point or four corners, swollen by `radius`.
struct ConvexShape {
  static ConvexShape Circle(Vec2 centre, float radius);
  static ConvexShape Box(const Affine& space, Vec2 centre, Vec2 size);

  std::array<Vec2, 4> points{};
  int count = 0;
  float radius = 0;
};

/// A shape that the queries of `Physics` find while it is enabled. It moves, turns, mirrors and scales with
/// its node, and has the node's layer and tag. Nothing is simulated. Attribute: `offset`.
class Collider : public Component {
 public:
  /// The enabled colliders, in the order in which they were enabled.
  static std::span<Collider* const> All();

  ~Collider() override;

  virtual ConvexShape WorldShape() const = 0;

  void Load(TemplateReader& reader) override;

  Vec2 offset{0};

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Unlist();
};

/// Attribute: `boxSize`.
class BoxCollider : public Collider {
 public:
  ConvexShape WorldShape() const override;
  void Load(TemplateReader& reader) override;

  Vec2 size{1};
};

/// Under an uneven scale it takes the larger factor. Attribute: `radius`.
class CircleCollider : public Collider {
 public:
  ConvexShape WorldShape() const override;
  void Load(TemplateReader& reader) override;

  float radius = 1;
};

}  // namespace ink
