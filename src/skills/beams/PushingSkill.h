#pragma once

#include <optional>

#include "fight/BaseSkill.h"

namespace ink {

/// The attacker of a beam struggle: it grows in, moves, and deals the ultra move's end hit to the first body
/// it meets. If it first meets a beam, and each would reach the other's owner, it pushes that beam back for
/// as long as they touch, the harder the more its owner has pushed. A node "clash" shows where they meet.
class PushingSkill : public BaseSkill {
 public:
  void StartSkill(BaseCharacter& owner_) override;
  void OwnerPushSpeed(float speed) override { currentSpeed += speed; }
  void OppenentPushSpeed(float speed) override { oppSpeed = speed; }
  bool CanHitOppenent() override;

  void Load(TemplateReader& reader) override;

 protected:
  virtual void Move() = 0;
  /// All that it touches as it lies now.
  virtual Contacts Cast() const = 0;
  /// Where it presses on a beam in this frame, if it does.
  virtual void ShowClash(std::optional<Vec2> point);

  /// The ray's length, or the ball's radius.
  float height = 0;
  float moveSpeed = 1;
  /// Seconds of growing in, before it moves or hits.
  float delay = 0;
  float currentSpeed = 0;
  float oppSpeed = 0;

 private:
  void Update() override;

  /// Answers the point at which a beam holds it up.
  std::optional<Vec2> CheckHits();
  bool Pushes(BaseSkill& defender);
  void Finish(BaseCharacter& victim, Vec2 point);

  Handle<Node> clash_;
  const HitData* hitData = nullptr;
  /// It has met a beam, and that first meeting began a struggle.
  bool isCheckHitKiBeam = false;
  bool canHitOp = false;
  bool isEndSkill = false;
  float _coolDown = 0;
};

}  // namespace ink
