#pragma once

#include <vector>

#include "fight/BaseSkill.h"

namespace ink {

class BoxCollider;
class LineRenderer;

/// A beam that grows from its start point and hits again and again whatever body it covers. Tagged "KI_BEAM",
/// it is the defender of a beam struggle: pushed back to no length, it has lost.
class StretchingBeam : public BaseSkill {
 public:
  void StartSkill(BaseCharacter& owner_) override;
  void OwnerPushSpeed(float speed) override { currentSpeed += speed; }
  void OppenentPushSpeed(float speed) override { oppSpeed = speed; }
  /// Grown long enough, it would.
  bool CanHitOppenent() override;

  float Length() const { return currentDistance; }

  void Load(TemplateReader& reader) override;

 protected:
  /// Turns or mirrors the skill as it starts.
  virtual void Aim() = 0;
  /// Called in every frame in which the beam covers a body.
  virtual void OnBodyContact(BaseCharacter& victim, Vec2 point) = 0;

  bool HasWaited(float interval) const;
  /// Counts one more hit if its interval has passed.
  bool CountHitIfDue();

  int hitCount = 5;
  bool isOneHit = false;
  HitDataIndexName hitdataIndexName = HitDataIndexName::ZORV_END;
  HitDataIndexName hitDataIndexNameNormal = HitDataIndexName::ZORV_NORMAL;
  float hitTimer = 0.15f;

  const HitData* hitNormal = nullptr;
  const HitData* hitData = nullptr;
  int hitTime = 0;
  bool isEndSkill = false;

 private:
  void OnDisable() override;
  void Update() override;

  Vec2 Heading() const;
  void Stretch();
  void FitToLength();
  void CheckHits();

  float height = 0;
  Handle<Node> startPoint;
  Handle<Node> midPoint;
  Handle<Node> endPoint;
  float moveSpeed = 1;
  bool slowWhenHit = false;
  float slowSpeed = 0;
  Handle<LineRenderer> lineRenderer;
  bool hitStopMove = false;
  /// The interval before each hit; the last serves all later ones. Empty unless `useHitTimerCustom`.
  std::vector<float> hitTimerCustom;
  Handle<BoxCollider> boxCollider2D;
  Vec2 endPointStart{0};

  float currentSpeed = 0;
  float oppSpeed = 0;
  float currentDistance = 0;
  float moveDirection = 1;
  double lastHitTime = 0;
};

}  // namespace ink
