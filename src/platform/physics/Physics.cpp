/*
 * Answers overlap, ray and sweep queries with Box2D's distance functions alone, without a Box2D
 * world. Every query becomes a convex shape and a travel vector for Sweep, which filters the
 * enabled colliders, tests each with Meet and inserts the hits in order of distance. Overlaps are
 * casts with no travel, and a ray is a circle of radius 0.
 */
#include "platform/physics/Physics.h"

#include <optional>

#include <box2d/b2_distance.h>

#include "platform/physics/Collider.h"

namespace ink {
namespace {

/// Shapes nearer than this touch. It covers the skin at which Box2D's sweep stops short.
constexpr float kTouchingGap = 0.02f;

/// A shape as Box2D's distance functions take it. The proxy points into the corners.
class Proxy {
 public:
  explicit Proxy(const ConvexShape& shape) {
    for (size_t i = 0; i < corners_.size(); ++i) corners_[i].Set(shape.points[i].x, shape.points[i].y);
    proxy_.Set(corners_.data(), shape.count, shape.radius);
  }
  // A copy's proxy would still point into the corners of the original.
  Proxy(const Proxy&) = delete;
  Proxy& operator=(const Proxy&) = delete;

  template <class Input>
  static Input Pair(const Proxy& a, const Proxy& b) {
    // The input refers to the corners of both proxies, so they must outlive it.
    Input input{};
    input.proxyA = a.proxy_;
    input.proxyB = b.proxy_;
    // The corners are in world units already, so neither shape needs a transform.
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    return input;
  }

 private:
  std::array<b2Vec2, 4> corners_;
  b2DistanceProxy proxy_;
};

b2DistanceOutput Separation(const Proxy& a, const Proxy& b, bool useRadii) {
  auto input = Proxy::Pair<b2DistanceInput>(a, b);
  input.useRadii = useRadii;
  // The zeroed cache tells Box2D to start from scratch.
  b2SimplexCache cache{};
  b2DistanceOutput output{};
  b2Distance(&output, &cache, &input);
  return output;
}

Vec2 NearestPoint(const Proxy& target, float targetRadius, Vec2 point) {
  const b2Vec2 onCore = Separation(target, Proxy(ConvexShape::Circle(point, 0)), false).pointA;
  const Vec2 core(onCore.x, onCore.y);
  // Moves from the bare core towards the point by at most the radius. For a circle of radius 2 at
  // the origin, (5, 0) gives (2, 0), while (1, 0) lies inside and gives itself.
  return core + Normalized(point - core) * std::min(targetRadius, glm::distance(point, core));
}

std::optional<Contact> Meet(Collider& collider, const Proxy& probe, Vec2 centre, Vec2 travel) {
  const ConvexShape shape = collider.WorldShape();
  const Proxy target(shape);
  // Touch at the start is settled before the sweep and reported at distance 0.
  if (Separation(target, probe, true).distance <= kTouchingGap) {
    return Contact{&collider, &collider.GetNode(), NearestPoint(target, shape.radius, centre), 0};
  }
  if (travel == Vec2(0)) return std::nullopt;

  auto input = Proxy::Pair<b2ShapeCastInput>(target, probe);
  // The collider is shape A and stands still; only the probe, shape B, travels.
  input.translationB.Set(travel.x, travel.y);
  b2ShapeCastOutput output{};
  if (!b2ShapeCast(&output, &input)) return std::nullopt;
  const Vec2 point(output.point.x, output.point.y);
  // Lambda is the fraction of the travel covered: 0.25 of a travel 8 long is a distance of 2.
  return Contact{&collider, &collider.GetNode(), point, output.lambda * glm::length(travel)};
}

bool Accepts(const ContactFilter& filter, const Node& node) {
  return filter.mask.Has(node.layer) && &node != filter.ignored &&
         (filter.tag.empty() || node.tag == filter.tag);
}

Contacts Sweep(const ConvexShape& shape, Vec2 centre, Vec2 travel, const ContactFilter& filter) {
  const Proxy probe(shape);
  Contacts contacts;
  for (Collider* collider : Collider::All()) {
    if (!Accepts(filter, collider->GetNode())) continue;
    if (const auto contact = Meet(*collider, probe, centre, travel)) contacts.Insert(*contact);
  }
  return contacts;
}

}  // namespace

bool Contact::HasTag(std::string_view tag) const { return node->tag == tag; }

void Contacts::Insert(const Contact& contact) {
  const auto isNearer = [](const Contact& a, const Contact& b) { return a.distance < b.distance; };
  // The upper bound lies behind equal distances, which keeps them in the order of insertion.
  const auto place = std::upper_bound(items_.begin(), items_.begin() + count_, contact, isNearer);
  // The array is full and nothing in it is farther than this contact, so it is left out.
  if (place == items_.end()) return;
  count_ = std::min(count_ + 1, kCapacity);
  // Opens a gap at `place`. With distances 1 and 3, inserting 2 moves 3 to the third slot; in a
  // full array the last contact is overwritten.
  std::move_backward(place, items_.begin() + count_ - 1, items_.begin() + count_);
  *place = contact;
}

namespace Physics {

Contacts OverlapBox(Vec2 centre, Vec2 size, float degrees, const ContactFilter& filter) {
  return BoxCast(centre, size, degrees, Vec2(0), filter);
}

Contacts OverlapCircle(Vec2 centre, float radius, const ContactFilter& filter) {
  return CircleCast(centre, radius, Vec2(0), filter);
}

Contacts Raycast(Vec2 origin, Vec2 direction, float length, const ContactFilter& filter) {
  // Only `length` sets the reach: direction (3, 4) with length 10 travels (6, 8).
  return CircleCast(origin, 0, Normalized(direction) * length, filter);
}

Contacts BoxCast(Vec2 centre, Vec2 size, float degrees, Vec2 travel, const ContactFilter& filter) {
  // The box's space already sits at the centre and is turned, so its offset within that space is
  // zero.
  return Sweep(ConvexShape::Box(Affine::From(centre, degrees), Vec2(0), size), centre, travel, filter);
}

Contacts CircleCast(Vec2 centre, float radius, Vec2 travel, const ContactFilter& filter) {
  return Sweep(ConvexShape::Circle(centre, radius), centre, travel, filter);
}

}  // namespace Physics
}  // namespace ink
