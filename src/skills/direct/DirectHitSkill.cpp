/*
 * Turns a set of DirectHitRules into a working skill. The constructor hands the timing and effect
 * choices to StrikeSkill, SetUp carries out the staging ones, and Strike deals whatever blow the
 * series has due straight to the opponent, without a contact test.
 */
#include "skills/direct/DirectHitSkill.h"

#include "fight/BaseCharacter.h"
#include "fight/body/FighterEffectSpam.h"
#include "platform/base/Random.h"
#include "skills/strike/Staging.h"

namespace ink {
namespace {

constexpr float kDefaultDelay = 0.5f;
constexpr int kScatter = 10;

}  // namespace

DirectHitSkill::DirectHitSkill(const DirectHitRules& rules)
    : StrikeSkill({.hits = rules.hits,
                   .hitCount = kDefaultHitCount,
                   .order = rules.order,
                   .delayAttribute = rules.hasDelay ? "delay" : "",
                   .delay = rules.hasDelay ? kDefaultDelay : 0,
                   .hasTimeout = true,
                   .endsMove = rules.endsMove,
                   .normalFx = rules.normalFx,
                   .endFx = rules.endFx,
                   .raisesEvents = rules.raisesEvents}),
      rules_(rules) {}

void DirectHitSkill::SetUp() {
  // Tests whether a distance was given, not its value, so a distance of 0 still flashes.
  if (rules_.flashTo) Staging::Flash(*owner, *rules_.flashTo);
  Place();
  if (rules_.returnsAfter) owner->effectSpam->Despawn(&GetNode(), *rules_.returnsAfter);
}

void DirectHitSkill::Place() {
  Node& node = GetNode();
  switch (rules_.place) {
    case SkillPlace::AsSpawned: break;
    case SkillPlace::UprightAtOpponent:
      node.SetWorldRotation(0);
      // Undoes a vertical flip but keeps the sign of x, and with it the facing; the fall-through
      // then sets the position.
      node.SetScale({node.Scale().x, std::abs(node.Scale().y)});
      [[fallthrough]];
    case SkillPlace::AtOpponent: node.SetWorldPosition(Opponent().Position()); break;
    case SkillPlace::OnOwner:
      node.SetParent(&owner->GetNode());
      node.SetPosition(Vec2(0));
      break;
  }
}

void DirectHitSkill::Strike() {
  const Blow blow = series.Next(_runTime);
  if (blow == Blow::None) return;
  // The jolt comes first, so that the blow below lands where the opponent is now.
  if (rules_.nudges) RandomMoveOpponent();
  const Vec2 scatter{Random::Range(-kScatter, kScatter), Random::Range(-kScatter, kScatter)};
  Deal(blow, Opponent(), Opponent().Position() + scatter);
}

}  // namespace ink
