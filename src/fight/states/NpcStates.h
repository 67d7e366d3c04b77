/*
 * Joins shared fighter states to the AI through NpcSide: the base does the moving and animating,
 * and the classes here add conditions, dice and checks. CheckNextState is where a state consults
 * the AI or ends its task. The reactions to a hit, a knock-out or a victory also stop the task at
 * hand on entry.
 */
#pragma once

#include "fight/states/HitStates.h"
#include "fight/states/MeleeStates.h"
#include "fight/states/NeutralStates.h"
#include "fight/states/NpcSide.h"

/// The computer's states: the moments at which each consults the AI.
namespace ink {

class NPCIdleState final : public NpcSide<IdleState> {
 public:
  using NpcSide::NpcSide;
  void EnterState() override;
  void CheckNextState() override;

 private:
  /// This visit begins with a moment of hesitation.
  bool wait = false;
};

class NPCMoveState final : public NpcSide<MoveState> {
 public:
  using NpcSide::NpcSide;
  void LoadData() override;
  void EnterState() override;
  void ExcuseState() override;
  void CheckNextState() override { AI().MoveStateThinking(); }

  /// Set by the AI.
  Vec2 moveDirection{0};

 private:
  // Rolled on entry: whether this walk may jump at all.
  bool canJump = false;
};

class NPCDashState final : public NpcSide<DashState> {
 public:
  using NpcSide::NpcSide;
  bool CanEnterState() const override;
  void CheckNextState() override;
};

class NPCBlockState final : public NpcSide<BlockState> {
 public:
  using NpcSide::NpcSide;
  void ExcuseState() override;
  void CheckNextState() override;
  void ReloadState(const ReloadStateParam& reloadData) override;
  /// Guards for at least this much longer.
  void SetBlockTime(float time) { blockTime = std::max(blockTime, time); }

 private:
  // Entry does not reset it, so what is left carries over, and SetBlockTime can only raise it:
  // from 0.2, a call with 0.5 gives 0.5 and one with 0.1 changes nothing.
  float blockTime = 0;
};

class NPCAtkComboState final : public NpcSide<AtkComboState> {
 public:
  using NpcSide::NpcSide;
  void EnterState() override;
  void CheckNextState() override;

 private:
  // The AI has been asked during this blow. Cleared on each entry, or the next visit would never
  // ask.
  bool isAiThinking = false;
};

class NPCCounterState final : public NpcSide<CounterState> {
 public:
  using NpcSide::NpcSide;
  void CheckNextState() override;
};

class NPCChargeEnergyState final : public NpcSide<ChargeEnergyState> {
 public:
  using NpcSide::NpcSide;
  void CheckNextState() override { AI().ChargeEnergyStateThinking(isMaxKi); }
};

class NPCSuperMoveState final : public NpcSide<SuperMoveState> {
 public:
  using NpcSide::NpcSide;
  void CheckNextState() override;
};

/// A state that the fighter did not choose, and that ends whatever it had in mind.
template <class State>
class NpcInterrupted : public NpcSide<State> {
 public:
  using NpcSide<State>::NpcSide;
  void EnterState() override {
    // The entry runs in full first: a knock-out on the ground may already have reported to the
    // arena when the task is stopped.
    State::EnterState();
    this->AI().ForceStopTask();
  }
};

// Reaction must offer HasRecovered, as the states derived from HitState do. The knock-out and the
// victory have no recovery, and use NpcInterrupted directly.
template <class Reaction>
class NPCHitState final : public NpcInterrupted<Reaction> {
 public:
  using NpcInterrupted<Reaction>::NpcInterrupted;
  void CheckNextState() override {
    if (this->HasRecovered()) this->AI().EndCurrentTask();
  }
};

using NPCHitNormalState = NPCHitState<HitNormalState>;
using NPCHitHardState = NPCHitState<HitHardState>;
using NPCDeadState = NpcInterrupted<DeadState>;
using NPCWinState = NpcInterrupted<WinState>;

}  // namespace ink
