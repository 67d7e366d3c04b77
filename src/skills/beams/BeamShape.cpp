/*
 * Holds the small stateless calculations for a beam's direction, collider, line and contacts.
 */
#include "skills/beams/BeamShape.h"

#include "fight/body/HitboxArea.h"
#include "platform/effects/LineRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace ink::BeamShape {

float Facing(const Node& node) { return node.Scale().x > 0 ? 1.0f : -1.0f; }

void FitBox(BoxCollider& box, float length) {
  // A negative length becomes 0. A length of 300 is centred at 150, so the near edge stays on the
  // origin.
  box.size.x = std::max(length, 0.0f);
  box.offset = {box.size.x / 2, 0};
}

void FitLine(LineRenderer& line, const Node& from, const Node& to) {
  line.SetPosition(0, from.WorldPosition());
  line.SetPosition(1, to.WorldPosition());
}

bool HasBody(const Contacts& contacts) {
  return std::any_of(contacts.begin(), contacts.end(), HitboxArea::VictimOf);
}

}  // namespace ink::BeamShape
