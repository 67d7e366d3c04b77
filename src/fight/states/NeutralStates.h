#pragma once

#include "fight/states/FighterState.h"

namespace ink {

/// Stands facing the opponent, and shows the end of a fall.
class IdleState : public FighterState {
 public:
  explicit IdleState(BaseCharacter& parent) : FighterState(parent, StateID::IdleStateID) {}

  void EnterState() override;
  void ExcuseState() override;

 private:
  void StandIfLanded();

  bool _runAnim = false;
  bool _down = false;
};

/// Walks and jumps, facing where it goes.
class MoveState : public FighterState {
 public:
  explicit MoveState(BaseCharacter& parent) : FighterState(parent, StateID::MoveStateID) {}

  void EnterState() override;

 protected:
  /// One frame. `heading` runs from -1 to 1; `pace` scales the distance covered, but not the easing.
  void Walk(float heading, bool wantsJump, float pace);

  float moveSpeed = 0;
  float _velocity = 0;

 private:
  void StartJump();
  void FollowJump();
  void RaiseDust();

  float timeSpamFX = 0;
  bool isJump = false;
  bool isDown = false;
};

/// Vanishes, reappears at the opponent and strikes.
class DashState : public FighterState {
 public:
  explicit DashState(BaseCharacter& parent) : FighterState(parent, StateID::DashStateID) {}

  bool CanEnterState() const override { return _parent.KI() >= StateData().kiCost; }
  void EnterState() override;
  void ExcuseState() override;
  /// Dashes again, at the full cost.
  void ResetDash() { EnterState(); }

 protected:
  const DashStateData& StateData() const { return Sheet().dashStateData; }

 private:
  void Reappear();

  bool isAtk = false;
};

/// Guards, and turns to whatever hits the guard.
class BlockState : public FighterState {
 public:
  explicit BlockState(BaseCharacter& parent) : FighterState(parent, StateID::BlockStateID) {}

  void EnterState() override;
  void ReloadState(const ReloadStateParam& reloadData) override;
};

}  // namespace ink
