/*
 * Launches a missile and lets it fly, hit and remove itself. Create builds and aims the node; Init
 * must follow, handing over the owner, the hit and the target layers and starting the wait. Once
 * Run has set `isRuning_`, Update moves the unit, checks contacts and asks Expires whether it is
 * done. Subclasses shape this through Heading, Touch, Expires and SetHitData.
 */
#include "skills/units/SkillUnit.h"

#include "fight/BaseCharacter.h"
#include "fight/body/FighterEffectSpam.h"
#include "fight/body/HitboxArea.h"
#include "platform/base/Time.h"
#include "platform/scene/Template.h"
#include "platform/scene/TemplateReader.h"
#include "skills/strike/Hits.h"

namespace ink {

const Template* SkillUnit::ReadTemplate(const TemplateReader& reader, std::string_view attribute,
                                        std::string_view className) {
  const Template* source = nullptr;
  reader.Require(attribute, source);
  if (!source || source->Root().tag != className) {
    reader.Fail('"' + std::string(attribute) + "\" must name a template whose root is " +
                std::string(className));
  }
  return source;
}

SkillUnit& SkillUnit::Create(const Template& source, const BaseCharacter& owner, Vec2 position, Vec2 aim) {
  // Kept inactive until place, aim and tint are set, so that the unit does not come to life half
  // prepared.
  Node& node = source.InstantiateInactive();
  node.SetPosition(position);
  if (aim != Vec2(0)) node.SetRight(aim);
  // Pointing left turns the node by half a circle and so upside down; flipping its height puts the
  // top up again.
  if (aim.x < 0) node.SetScale(node.Scale() * Vec2(1, -1));
  owner.effectSpam->Tint(node);
  node.SetActive(true);
  return *node.Get<SkillUnit>();
}

void SkillUnit::Load(TemplateReader& reader) {
  reader.Require("height", height);
  reader.Require("speed", speed);
  startEvent_.Load(reader, "onStart");
}

void SkillUnit::Init(BaseCharacter& _owner, const HitData& hit, float startTime, LayerMask mask,
                     Action onEndHit) {
  owner = _owner;
  SetHitData(hit);
  targetMask = mask;
  OnEndHit = std::move(onEndHit);
  series.Restart();
  Invoke(startTime, [this] { Run(); });
}

void SkillUnit::Run() {
  isRuning_ = true;
  startEvent_.Raise();
}

void SkillUnit::Update() {
  if (!isRuning_ || Time::Delta() == 0) return;
  if (!owner) return Finish();
  GetNode().SetPosition(GetNode().Position() + Heading() * speed * Time::Delta());
  CheckHit();
  // CheckHit may have finished the unit already, and it must not expire a second time.
  if (isRuning_ && Expires()) Finish();
}

void SkillUnit::CheckHit() {
  for (const Contact& contact :
       Physics::OverlapCircle(GetNode().Position(), height, {targetMask, &GetNode()})) {
    if (BaseSkill::CancelKiBlast(contact)) continue;
    BaseCharacter* victim = HitboxArea::VictimOf(contact);
    // Touch uses up a blow of the series, so it is asked only when the contact belongs to a
    // fighter.
    const Blow blow = victim ? Touch() : Blow::None;
    if (blow == Blow::None) continue;
    victim->OnGetHit(hitData, contact.point);
    Hits::ShowFx(*owner, hitData.hitFx, contact.point);
    if (blow != Blow::End) continue;
    Finish();
    if (OnEndHit) OnEndHit();
  }
}

Blow SkillUnit::Touch() { return series.Next(Time::Now()); }

void SkillUnit::Finish() {
  isRuning_ = false;
  GetNode().Destroy();
}

}  // namespace ink
