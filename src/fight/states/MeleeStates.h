#pragma once

#include "fight/states/FighterState.h"

namespace ink {

/// One step of the combo: a lunge that stops when its blow meets the opponent or a guard.
class AtkComboState : public FighterState {
 public:
  AtkComboState(BaseCharacter& parent, size_t comboIndex)
      : FighterState(parent, StateID::AtkComboStateID), _comboIndex(comboIndex) {}

  void LoadData() override;
  void EnterState() override;
  void ExcuseState() override;
  void ReloadState(const ReloadStateParam& reloadData) override;
  void ExitState() override;

 protected:
  const AtkStateData& StateData() const { return Sheet().atkData[_comboIndex]; }

  const size_t _comboIndex;
  AtkReloadParam result_;

 private:
  void Lunge();
  void SpawnSlash() const;

  Vec2 _atkDirection{0};
  float _atkSpeed = 0;
  bool _isAttack = false;
  bool isSpawnedFx = false;
};

/// A stance that catches a blow, and the strike that answers it.
class CounterState : public FighterState {
 public:
  explicit CounterState(BaseCharacter& parent) : FighterState(parent, StateID::CounterStateID) {}

  void LoadData() override;
  void EnterState() override;
  void ExcuseState() override;
  void ReloadState(const ReloadStateParam& reloadData) override;
  void ExitState() override;

 protected:
  /// The stance has run out, or the strike is over.
  bool IsOver() const { return IsPast(counterActive ? StateData().counterTime : StateData().endTime); }

  bool counterActive = false;

 private:
  const CounterStateData& StateData() const { return Sheet().counterStateData; }

  Vec2 _counterDirection{0};
  float _counterSpeed = 0;
  size_t spawnProjectileIndex = 0;
  size_t spawnFXIndex = 0;
};

/// Gathers ki after a short delay. Entered with full ki, it powers the fighter up if it can.
class ChargeEnergyState : public FighterState {
 public:
  explicit ChargeEnergyState(BaseCharacter& parent) : FighterState(parent, StateID::ChargeEnergyStateID) {}

  void EnterState() override;
  void ExcuseState() override;
  void ExitState() override;

 protected:
  virtual bool CanGain() const { return true; }
  virtual void OnFull() {}

  /// What is left of the delay; below 0 once it is over.
  float waitTime = 0;
  /// Nothing more can be gained.
  bool isMaxKi = false;

 private:
  void Transform();
  void Wait();
  void Flow();

  bool isActiveCharge = false;
};

/// The strong attack: a rush, which turns into a strike if it connects.
class SuperMoveState : public FighterState {
 public:
  explicit SuperMoveState(BaseCharacter& parent) : FighterState(parent, StateID::SuperMoveStateID) {}

  void EnterState() override;
  void ExcuseState() override;
  void ReloadState(const ReloadStateParam& reloadData) override;
  void ExitState() override { StopGhostFx(); }

 protected:
  bool IsOver() const { return IsPast(_isHitOP ? StateData().endAtkTime : StateData().endMoveTime); }

  bool _isHitOP = false;

 private:
  const SuperMoveData& StateData() const { return Sheet().superMoveData; }

  Vec2 _atkDirection{0};
  float _pushSpeed = 0;
};

}  // namespace ink
