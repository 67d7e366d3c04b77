#include "fight/BaseCharacter.h"
#include "fight/BaseSkill.h"
#include "fight/body/FighterEffectSpam.h"
#include "fight/body/HitboxArea.h"
#include "platform/base/Time.h"
#include "platform/scene/Pool.h"
#include "platform/scene/TemplateReader.h"

namespace ink {

/// The wave that a counter throws. It strikes the first thing in its way: a body takes the counter's hit,
/// and a ki blast vanishes with it. Attributes: `moveSpeed`, `lifeTime`.
class CounterKi : public BaseSkill {
 public:
  void Load(TemplateReader& reader) override {
    BaseSkill::Load(reader);
    reader.Read("moveSpeed", moveSpeed);
    reader.Read("lifeTime", lifeTime);
  }

  void OnSpawned(Pool& pool) override { pool.Despawn(&GetNode(), lifeTime); }

  void StartSkill(BaseCharacter& owner_) override {
    BaseSkill::StartSkill(owner_);
    hitData = owner_.GetHitData(HitDataIndexName::COUNTER_ATK);
  }

  void GetDestroy() override { ReturnToPool(); }

 private:
  void Update() override {
    Node& node = GetNode();
    const float step = moveSpeed * Time::Delta();
    const Contacts ahead = Physics::Raycast(node.WorldPosition(), node.Right(), step, Targets());
    node.SetWorldPosition(node.WorldPosition() + node.Right() * step);
    if (!ahead.empty()) Strike(*ahead.First());
  }

  void Strike(const Contact& contact) {
    const Vec2 position = GetNode().WorldPosition();
    CancelKiBlast(contact);
    if (hitData) {
      if (BaseCharacter* victim = HitboxArea::VictimOf(contact)) victim->OnGetHit(*hitData, position);
      owner->effectSpam->SpawnTemplate(hitData->hitFx, position, GetNode().Right());
    }
    ReturnToPool();
  }

  float moveSpeed = 500;
  float lifeTime = 5;
  /// In the owner's stat sheet, which outlasts every frame in which the owner is there to use it.
  const HitData* hitData = nullptr;
};

INK_COMPONENT(CounterKi);

}  // namespace ink
