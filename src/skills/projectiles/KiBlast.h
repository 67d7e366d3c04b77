#pragma once

#include "fight/BaseSkill.h"
#include "fight/data/MoveData.h"

namespace ink {

/// A shot that flies straight, bursts on the first thing it touches and returns to the pool. Any skill can
/// cancel it, and two blasts of different fighters cancel each other.
class KiBlast : public BaseSkill {
 public:
  void StartSkill(BaseCharacter& owner_) override;
  void GetDestroy() override { ReturnToPool(); }

  void Load(TemplateReader& reader) override;

 protected:
  /// It has struck a body.
  virtual void SpawnHitFx();

  /// The attributes `hitFx` and `hitFxLifeTime`.
  ParticleEffect hitFx;

 private:
  void Update() override;

  void CheckHit();
  void Clash(BaseSkill* other);
  void Burst(const Contact& contact);

  float moveSpeed = 500;
  float radius = 5;
  HitDataIndexName hitDataIndex = HitDataIndexName::PHI_TIEU;
  const HitData* hitData = nullptr;
  Vec2 direction{0};
  bool isHit = false;
};

}  // namespace ink
