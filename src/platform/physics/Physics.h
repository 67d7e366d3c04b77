#pragma once

#include <array>
#include <string_view>

#include "platform/base/Math.h"
#include "platform/physics/LayerMask.h"

namespace ink {

class Collider;
class Node;

/// One collider that a query met. The pointers are good until the end of the frame.
struct Contact {
  Collider* collider = nullptr;
  Node* node = nullptr;
  /// Where the cast first touches; for an overlap, the collider's point nearest to the query's centre.
  Vec2 point{0};
  /// How far the cast had travelled; 0 when it began in touch.
  float distance = 0;

  bool HasTag(std::string_view tag) const;
};

/// The answer to a query: nearest first, and among equals in the order in which the colliders were enabled.
/// It is a snapshot, so colliders may come and go while it is walked.
class Contacts {
 public:
  /// Beyond this many, the farthest are left out.
  static constexpr int kCapacity = 32;

  void Insert(const Contact& contact);

  const Contact* begin() const { return items_.data(); }
  const Contact* end() const { return items_.data() + count_; }
  int size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const Contact* First() const { return empty() ? nullptr : begin(); }

 private:
  std::array<Contact, kCapacity> items_;
  int count_ = 0;
};

/// Which colliders a query sees. A plain mask converts to one.
struct ContactFilter {
  ContactFilter(LayerMask mask, const Node* ignored = nullptr, std::string_view tag = {})
      : mask(mask), ignored(ignored), tag(tag) {}

  LayerMask mask;
  /// Colliders on this very node are passed over.
  const Node* ignored;
  /// When given, only nodes with this tag count.
  std::string_view tag;
};

/// Queries against the enabled colliders, in world units and degrees. None of them allocates.
namespace Physics {

Contacts OverlapBox(Vec2 centre, Vec2 size, float degrees, const ContactFilter& filter);
Contacts OverlapCircle(Vec2 centre, float radius, const ContactFilter& filter);

/// `direction` need not be of unit length. A ray that starts inside a collider meets it at distance 0.
Contacts Raycast(Vec2 origin, Vec2 direction, float length, const ContactFilter& filter);
/// These sweep the shape along `travel`; without any they are the overlaps.
Contacts BoxCast(Vec2 centre, Vec2 size, float degrees, Vec2 travel, const ContactFilter& filter);
Contacts CircleCast(Vec2 centre, float radius, Vec2 travel, const ContactFilter& filter);

}  // namespace Physics
}  // namespace ink
