#pragma once

#include "fight/states/FighterState.h"

namespace ink {

/// Reels from a hit: slides straight away from the opponent, and is stunned. Any message starts it over with
/// the hit that was last suffered.
class HitState : public FighterState {
 public:
  /// Call it before entering or restarting the state. It keeps no reference: skills deal passing copies.
  void Suffer(const HitData& hit);

  void EnterState() override;
  void ReloadState(const ReloadStateParam& reloadData) override;
  void ExitState() override;

 protected:
  using FighterState::FighterState;

  virtual void Flinch() = 0;
  bool IsSliding() const { return _runStateTime < hitData.moveTime; }
  bool HasRecovered() const { return IsPast(hitData.stunTime); }
  void Slide();

  struct {
    HitDirection hitDirection = HitDirection::None;
    float pushForce = 0;
    float friction = 0;
    float stunTime = 0;
    float moveTime = 0;
  } hitData;
  Vec2 hitDirection{0};

 private:
  float _hitSpeed = 0;
};

class HitNormalState : public HitState {
 public:
  explicit HitNormalState(BaseCharacter& parent) : HitState(parent, StateID::HitNormalStateID) {}

  void ExcuseState() override;

 private:
  void Flinch() override;
};

/// A knock-back: bounces off the walls and the sky, and is open to a dash attack until it hits the ground.
class HitHardState : public HitState {
 public:
  explicit HitHardState(BaseCharacter& parent) : HitState(parent, StateID::HitHardStateID) {}

  void EnterState() override;
  void ExcuseState() override;
  void ExitState() override;

 private:
  void Flinch() override;
  void Bounce();
};

/// The two states that only the fighter itself ends. Each brings it to the ground first.
class FinalState : public FighterState {
 public:
  void ExcuseState() override;

 protected:
  FinalState(BaseCharacter& parent, float gravity)
      : FighterState(parent, StateID::NullStateID), gravity(gravity) {}

  virtual void OnGround() = 0;

  Vec2 _velocity{0};

 private:
  const float gravity;
};

/// Knocked out. In the air it is thrown backwards.
class DeadState : public FinalState {
 public:
  explicit DeadState(BaseCharacter& parent);

  void EnterState() override;

 private:
  void OnGround() override;
};

class WinState : public FinalState {
 public:
  explicit WinState(BaseCharacter& parent);

  void EnterState() override;

 private:
  void OnGround() override;
};

}  // namespace ink
