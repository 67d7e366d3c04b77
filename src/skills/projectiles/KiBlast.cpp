/*
 * Carries a shot along a fixed line and watches for contact on the way. StartSkill takes the hit
 * data and the direction that the later steps read; Update then looks for contacts and moves the
 * node. A contact tagged as another blast goes to Clash, and anything else goes to Burst, which
 * shows the impact, hurts a fighter if one was struck and gives the shot back to the pool.
 */
#include "skills/projectiles/KiBlast.h"

#include "fight/BaseCharacter.h"
#include "fight/FightLayers.h"
#include "fight/body/FighterEffectSpam.h"
#include "fight/body/HitboxArea.h"
#include "platform/base/Time.h"
#include "platform/scene/Template.h"
#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

constexpr float kBurstSeconds = 1;

}  // namespace

INK_COMPONENT(KiBlast);

void KiBlast::Load(TemplateReader& reader) {
  BaseSkill::Load(reader);
  reader.Read("moveSpeed", moveSpeed);
  reader.Read("radius", radius);
  reader.Read("hitDataIndex", hitDataIndex);
  reader.Read("hitFx", hitFx.source);
  reader.Read("hitFxLifeTime", hitFx.lifeTime);
}

void KiBlast::StartSkill(BaseCharacter& owner_) {
  BaseSkill::StartSkill(owner_);
  hitData = owner_.GetHitData(hitDataIndex);
  direction = GetNode().Right();
  // A pooled shot still carries the flag from its last burst; left set, it would keep Update from
  // looking for contacts.
  isHit = false;
}

void KiBlast::Update() {
  if (!owner) return;
  if (!isHit) CheckHit();
  GetNode().SetWorldPosition(GetNode().WorldPosition() + direction * (moveSpeed * Time::Delta()));
}

void KiBlast::CheckHit() {
  for (const Contact& contact : Physics::OverlapCircle(GetNode().WorldPosition(), radius, Targets())) {
    if (!contact.HasTag(FightLayers::kKiBlastTag)) return Burst(contact);
    Clash(contact.node->Get<BaseSkill>());
  }
}

void KiBlast::Clash(BaseSkill* other) {
  // Blasts of the same fighter pass through one another.
  if (!other || other->owner.Get() == owner.Get()) return;
  other->GetDestroy();
  ReturnToPool();
}

void KiBlast::Burst(const Contact& contact) {
  const Vec2 position = GetNode().WorldPosition();
  FighterEffectSpam& effects = *owner->effectSpam;
  effects.Despawn(effects.SpawnTemplate(hitData->FxAtRank(owner->rankUp), position, direction),
                  kBurstSeconds);
  if (BaseCharacter* victim = HitboxArea::VictimOf(contact)) {
    victim->OnGetHit(*hitData, position);
    SpawnHitFx();
  }
  ReturnToPool();
  isHit = true;
}

void KiBlast::SpawnHitFx() {
  FighterEffectSpam& effects = *owner->effectSpam;
  // The effect starts at the front rim: with radius 5 and direction (1, 0), it appears 5 units
  // ahead of the centre.
  Node* effect =
      effects.SpawnTemplate(hitFx.source, GetNode().WorldPosition() + direction * radius, direction);
  if (!effect) return;
  effect->SetParent(&owner->Opponent().GetNode(), true);
  // A lifetime of zero or less sets no timed removal here.
  if (hitFx.lifeTime > 0) effects.Despawn(effect, hitFx.lifeTime);
}

}  // namespace ink
