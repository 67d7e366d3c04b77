/*
 * Keeps a global list of enabled colliders and builds each one's world shape on demand from its
 * node's current transform. Enabling appends to the list; disabling and destruction remove from
 * it.
 */
#include "platform/physics/Collider.h"

#include <vector>

#include "platform/base/Global.h"
#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

struct EnabledColliders {
  std::vector<Collider*> list;
};

}  // namespace

INK_COMPONENT(BoxCollider);
INK_COMPONENT(CircleCollider);

ConvexShape ConvexShape::Circle(Vec2 centre, float radius) { return {{centre}, 1, std::abs(radius)}; }

ConvexShape ConvexShape::Box(const Affine& space, Vec2 centre, Vec2 size) {
  const Vec2 middle = space.Apply(centre);
  // These are half the box's sides in world space. Size (4, 2) in an unturned, unscaled space
  // gives (2, 0) and (0, 1), so the corners lie 2 and 1 from the middle.
  const Vec2 x = space.x * (size.x / 2);
  const Vec2 y = space.y * (size.y / 2);
  return {{middle - x - y, middle + x - y, middle + x + y, middle - x + y}, 4, 0};
}

std::span<Collider* const> Collider::All() { return Global<EnabledColliders>().list; }

// The list holds plain pointers, so none may outlive its collider.
Collider::~Collider() { Unlist(); }

void Collider::Load(TemplateReader& reader) { reader.Read("offset", offset); }

void Collider::OnEnable() { Global<EnabledColliders>().list.push_back(this); }

void Collider::OnDisable() { Unlist(); }

void Collider::Unlist() {
  // The list is not created just to remove something from it, and removing a collider that is not
  // listed does nothing.
  if (auto* enabled = ExistingGlobal<EnabledColliders>()) std::erase(enabled->list, this);
}

ConvexShape BoxCollider::WorldShape() const {
  return ConvexShape::Box(GetNode().WorldTransform(), offset, size);
}

void BoxCollider::Load(TemplateReader& reader) {
  Collider::Load(reader);
  reader.Read("boxSize", size);
}

ConvexShape CircleCollider::WorldShape() const {
  const Affine& space = GetNode().WorldTransform();
  // Scaled by 2 and 3, a radius of 1 becomes 3.
  const float scale = std::max(glm::length(space.x), glm::length(space.y));
  return ConvexShape::Circle(space.Apply(offset), radius * scale);
}

void CircleCollider::Load(TemplateReader& reader) {
  Collider::Load(reader);
  reader.Read("radius", radius);
}

}  // namespace ink
