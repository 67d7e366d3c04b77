/*
 * Fetches a fighter's hits by name, reworks them and shows their effects for the skills.
 */
#include "skills/strike/Hits.h"

#include <stdexcept>

#include <fmt/core.h>

#include "fight/BaseCharacter.h"
#include "fight/body/FighterEffectSpam.h"

namespace ink::Hits {
namespace {

constexpr float kPinningPushDivisor = 100;
constexpr float kFxSeconds = 2;

}  // namespace

HitData Of(const BaseCharacter& owner, HitDataIndexName name) {
  // A missing hit stops here, with the names of fighter and hit, before a skill can use a null
  // pointer.
  if (const HitData* hit = owner.GetHitData(name)) return *hit;
  throw std::runtime_error(
      fmt::format("{} has no hit {}", owner.currentPowerData().fighterName, ToString(name)));
}

HitData Pinning(HitData hit, int dame) {
  hit.dame = dame;
  // A hundredth of the push remains: 500 becomes 5.
  hit.pushForce /= kPinningPushDivisor;
  return hit;
}

void ShowFx(const BaseCharacter& owner, const Template* effect, Vec2 position) {
  owner.effectSpam->Despawn(owner.effectSpam->SpawnTemplate(effect, position), kFxSeconds);
}

}  // namespace ink::Hits
