#pragma once

#include "fight/states/NpcSide.h"
#include "fight/states/SkillStates.h"

namespace ink {

class NPCNormalMoveState final : public NpcSide<NormalMoveState> {
 public:
  using NpcSide::NpcSide;
  bool CanEnterState() const override;
  void CheckNextState() override;
  /// Fires again, with the other hand.
  void ResetMove();
};

/// The computer's strong skills are staged only for a final boss and in the tutorial's free fight. In a
/// struggle it pushes at random intervals.
class NPCStrongSkillState : public NpcSide<StrongSkillState> {
 public:
  bool CanEnterState() const override;
  void EnterState() override;
  void ExitState() override;

 protected:
  using NpcSide::NpcSide;

 private:
  void OnLaunch() override;
  bool Pushes() override;

  /// Seconds until the next push.
  float _pushUltimateMoveSpd = 0;
  /// This move holds the camera and the interface.
  bool isStaged_ = false;
};

class NPCUltimateMoveState final : public NPCStrongSkillState {
 public:
  explicit NPCUltimateMoveState(NpcControl& parent)
      : NPCStrongSkillState(parent, StateID::UltimateMoveStateID) {}
};

class NPCUltraMoveState final : public NPCStrongSkillState {
 public:
  explicit NPCUltraMoveState(NpcControl& parent) : NPCStrongSkillState(parent, StateID::UlTraMoveStateID) {}

  void LoadData() override;
  bool CanEnterState() const override;
};

}  // namespace ink
