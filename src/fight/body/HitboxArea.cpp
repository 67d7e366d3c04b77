/*
 * Ties a collider to the nearest fighter found among its node's parents at creation, so that a
 * contact later yields its victim by a single component lookup.
 */
#include "fight/body/HitboxArea.h"

#include "fight/BaseCharacter.h"
#include "platform/physics/Physics.h"

namespace ink {

INK_COMPONENT(HitboxArea);

BaseCharacter* HitboxArea::VictimOf(const Contact& contact) {
  const auto* area = contact.node->Get<HitboxArea>();
  return area ? area->parent.Get() : nullptr;
}

void HitboxArea::OnCreate() { parent = GetNode().GetInParents<BaseCharacter>(); }

}  // namespace ink
