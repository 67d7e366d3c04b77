/*
 * Drives the attacking side of a beam struggle. After the delay, each Update moves the skill, then
 * goes through its contacts: a beam that can be pushed holds it up, and a body receives the end
 * hit through Finish. Subclasses supply the movement and the shape that is cast.
 */
#include "skills/beams/PushingSkill.h"

#include "fight/BaseCharacter.h"
#include "fight/FightLayers.h"
#include "fight/body/FighterEffectSpam.h"
#include "fight/body/HitboxArea.h"
#include "platform/base/Time.h"
#include "platform/scene/TemplateReader.h"
#include "skills/beams/BeamShape.h"

namespace ink {

void PushingSkill::Load(TemplateReader& reader) {
  BaseSkill::Load(reader);
  reader.Require("height", height);
  reader.Read("moveSpeed", moveSpeed);
  reader.Read("delay", delay);
  reader.BindOptional("clash", clash_);
}

void PushingSkill::StartSkill(BaseCharacter& owner_) {
  BaseSkill::StartSkill(owner_);
  hitData = owner_.GetHitData(HitDataIndexName::ULTIMATE_END);
  oppSpeed = 0;
  isCheckHitKiBeam = canHitOp = isEndSkill = false;
  currentSpeed = moveSpeed;
  _coolDown = delay;
  ShowClash(std::nullopt);
}

bool PushingSkill::CanHitOppenent() { return BeamShape::HasBody(Cast()); }

void PushingSkill::Update() {
  if (!owner || isEndSkill) return;
  if (_coolDown > Time::kTolerance) {
    _coolDown -= Time::Delta();
    return;
  }
  Move();
  const std::optional<Vec2> clash = CheckHits();
  // Finish may have ended the skill during the check, so the clash is shown only if it still runs.
  if (IsRunning()) ShowClash(clash);
}

std::optional<Vec2> PushingSkill::CheckHits() {
  for (const Contact& contact : Cast()) {
    if (CancelKiBlast(contact)) continue;
    auto* defender = contact.HasTag(FightLayers::kKiBeamTag) ? contact.node->Get<BaseSkill>() : nullptr;
    // Returning here lets the beam shield whatever comes after it among the contacts.
    if (defender && Pushes(*defender)) return contact.point;
    if (BaseCharacter* victim = HitboxArea::VictimOf(contact)) Finish(*victim, contact.point);
  }
  return std::nullopt;
}

bool PushingSkill::Pushes(BaseSkill& defender) {
  // Decided once, at the first beam met, and kept until StartSkill. Both sides must be able to
  // reach a body for a struggle to begin.
  if (!isCheckHitKiBeam) {
    isCheckHitKiBeam = true;
    canHitOp = defender.CanHitOppenent() && CanHitOppenent();
    if (canHitOp) Report(SuperSkillReloadParam::Struggling());
  }
  // Repeated on every frame of contact, because a StretchingBeam forgets the push after using it
  // once.
  if (canHitOp) defender.OppenentPushSpeed(currentSpeed);
  return canHitOp;
}

void PushingSkill::Finish(BaseCharacter& victim, Vec2 point) {
  isEndSkill = true;
  owner->PlaySound(hitData->hitSound);
  victim.OnGetHit(*hitData, point);
  owner->effectSpam->SpawnTemplate(hitData->hitFx, point);
  Report(SuperSkillReloadParam::Ended());
}

void PushingSkill::ShowClash(std::optional<Vec2> point) {
  if (!clash_) return;
  if (point) clash_->SetWorldPosition(*point);
  clash_->SetActive(point.has_value());
}

}  // namespace ink
