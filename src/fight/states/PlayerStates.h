/*
 * Adapts the shared fighter states to the player, chiefly by overriding CheckNextState, while the
 * base classes keep the course of the action itself. Most of them wrap their base in PlayerSide,
 * which supplies the reference input_ to the controls. The hit states do without it, because
 * recovery alone ends them, and the dead state is the shared one unchanged.
 */
#pragma once

#include "fight/states/HitStates.h"
#include "fight/states/MeleeStates.h"
#include "fight/states/NeutralStates.h"
#include "fight/states/PlayerSide.h"

/// The player's states: which button leads where, and in what order they are tried.
namespace ink {

class PlayerIdleState final : public PlayerSide<IdleState> {
 public:
  using PlayerSide::PlayerSide;
  void CheckNextState() override;
};

// Overrides more than the follow-ups, since the pad also steers the walk and the jump in each
// frame.
class PlayerMoveState final : public PlayerSide<MoveState> {
 public:
  using PlayerSide::PlayerSide;
  void LoadData() override;
  void EnterState() override;
  void ExcuseState() override;
  void CheckNextState() override;
};

class PlayerDashState final : public PlayerSide<DashState> {
 public:
  using PlayerSide::PlayerSide;
  void CheckNextState() override;
};

class PlayerBlockState final : public PlayerSide<BlockState> {
 public:
  using PlayerSide::PlayerSide;
  void CheckNextState() override;
};

// One object stands for one stage of the combo: _comboIndex is its place in the fighter's
// atkComboState, and the next stage is the object after it.
class PlayerAtkComboState final : public PlayerSide<AtkComboState> {
 public:
  using PlayerSide::PlayerSide;
  void CheckNextState() override;
};

class PlayerCounterState final : public PlayerSide<CounterState> {
 public:
  using PlayerSide::PlayerSide;
  void CheckNextState() override;
};

// Besides its exits, it decides when KI may be gained and tells the player when the gauge is full.
class PlayerChargeEnergyState final : public PlayerSide<ChargeEnergyState> {
 public:
  using PlayerSide::PlayerSide;
  void EnterState() override;
  void CheckNextState() override;

 private:
  bool CanGain() const override;
  void OnFull() override;
};

class PlayerSuperMoveState final : public PlayerSide<SuperMoveState> {
 public:
  using PlayerSide::PlayerSide;
  void CheckNextState() override;
};

// Wraps either kind of hit reaction, so that both share one rule for getting up. The reaction's
// own constructors are inherited as they are.
template <class Reaction>
class PlayerHitState final : public Reaction {
 public:
  using Reaction::Reaction;
  void CheckNextState() override {
    // The base depends on the template parameter, so without `this->` the compiler would not look
    // for these names in it.
    if (this->HasRecovered()) this->GoIdle();
  }
};

using PlayerHitNormalState = PlayerHitState<HitNormalState>;
using PlayerHitHardState = PlayerHitState<HitHardState>;
using PlayerDeadState = DeadState;

class PlayerWinState final : public PlayerSide<WinState> {
 public:
  using PlayerSide::PlayerSide;
  void EnterState() override;
};

}  // namespace ink
