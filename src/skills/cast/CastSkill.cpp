/*
 * Turns the rules given to the constructor into a search and a string of hits. `Load` binds just
 * the nodes that the chosen area needs, and `Strike` passes what `Query` finds through `Meet` and
 * `MeetBody` to `Deal`. Subclasses replace single steps of that chain, so a blast or a body can be
 * treated differently without a new loop.
 */
#include "skills/cast/CastSkill.h"

#include "fight/BaseCharacter.h"
#include "fight/FightLayers.h"
#include "fight/body/HitboxArea.h"
#include "platform/scene/TemplateReader.h"
#include "skills/strike/Staging.h"

namespace ink {
namespace {

constexpr float kHitPointHeight = 26;

}  // namespace

void CastSkill::Load(TemplateReader& reader) {
  StrikeSkill::Load(reader);
  GetNode().layer = FightLayers::kSkill;
  switch (rules_.area) {
    case HitArea::BoxAtHitPoint: reader.Bind("tfSkill", tfSkill); [[fallthrough]];
    case HitArea::Box: reader.Bind("boxHit", boxHit); break;
    case HitArea::Circle:
    case HitArea::CircleAroundOwner: reader.Require("height", height); break;
    case HitArea::Own: break;
  }
  if (rules_.hasStrikeFx) reader.BindOptional("objFx", objFx);
  if (objFx) objFx->SetActive(false);
}

void CastSkill::SetUp() {
  if (rules_.facing == Facing::Upright) GetNode().SetWorldRotation(0);
  if (rules_.facing == Facing::Mirrored) Staging::MirrorByFacing(GetNode(), *owner);
}

void CastSkill::OnDisable() {
  StrikeSkill::OnDisable();
  if (objFx) objFx->SetActive(false);
}

void CastSkill::Strike() {
  if (objFx) objFx->SetActive(true);
  for (const Contact& contact : Query()) {
    // Tested anew for each contact, because dealing with one may end the skill; the contacts left
    // over are then ignored.
    if (IsUnderWay()) Meet(contact);
  }
}

Contacts CastSkill::Query() const {
  // `boxHit` is bound for the two box areas only, so its presence selects the box. `HitArea::Own`
  // without an override of `Query` falls through to a circle around the skill.
  if (boxHit) return BoxAt((tfSkill ? *tfSkill : boxHit->GetNode()).WorldPosition(), boxHit->size);
  const bool isAroundOwner = rules_.area == HitArea::CircleAroundOwner;
  return Physics::OverlapCircle(isAroundOwner ? owner->Position() : GetNode().WorldPosition(), height,
                                Targets());
}

void CastSkill::Meet(const Contact& contact) {
  if (rules_.removesKiBlasts && CancelKiBlast(contact)) return;
  if (BaseCharacter* victim = HitboxArea::VictimOf(contact)) MeetBody(*victim, contact);
}

void CastSkill::MeetBody(BaseCharacter& victim, const Contact& contact) {
  Deal(series.Next(_runTime), victim, contact.point);
}

bool CastSkill::CanHitOppenent() { return rules_.tellsReach && HoldsBody(Query()); }

bool CastSkill::HoldsBody(const Contacts& contacts) {
  return std::ranges::any_of(contacts,
                             [](const Contact& each) { return HitboxArea::VictimOf(each) != nullptr; });
}

void CastSkill::PutHitPointOnOpponent() const {
  tfSkill->SetWorldPosition({Opponent().Position().x, kHitPointHeight});
}

void CastSkill::FlashWithOwner(float distance) {
  // Must be measured before `Flash` moves the owner. With the owner at x 0, the skill at 30 and a
  // flash to 200, the skill lands at 230.
  const Vec2 offset = GetNode().WorldPosition() - owner->Position();
  GetNode().SetWorldPosition(Staging::Flash(*owner, distance) + offset);
  if (objFx) objFx->SetActive(true);
}

}  // namespace ink
