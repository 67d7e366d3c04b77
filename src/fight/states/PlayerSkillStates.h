#pragma once

#include <optional>

#include "fight/states/PlayerSide.h"
#include "fight/states/SkillStates.h"

namespace ink {

class PlayerNormalMoveState final : public PlayerSide<NormalMoveState> {
 public:
  using PlayerSide::PlayerSide;
  void CheckNextState() override;
};

/// A hero's strong skill is staged: the interface hides and the camera closes in until just before the
/// launch. In a struggle every tap of the screen pushes.
class PlayerStrongSkillState : public PlayerSide<StrongSkillState> {
 public:
  void EnterState() override;
  void ExcuseState() override;
  void ExitState() override;

 protected:
  using PlayerSide::PlayerSide;

  void Launch() override;

 private:
  bool UsesRankVariants() const override { return true; }
  bool Pushes() override;
  void OnStruggle() override;

  bool resetView = false;
};

class PlayerUltimateMoveState final : public PlayerStrongSkillState {
 public:
  explicit PlayerUltimateMoveState(PlayerControl& parent)
      : PlayerStrongSkillState(parent, StateID::UltimateMoveStateID) {}

  void EnterState() override;

 private:
  /// A flash that takes time.
  struct Glide {
    Vec2 from;
    Vec2 to;
    float startTime;
  };

  void Launch() override;
  void OnLaunch() override;

  std::optional<Glide> glide_;
};

class PlayerUltraMoveState final : public PlayerStrongSkillState {
 public:
  explicit PlayerUltraMoveState(PlayerControl& parent)
      : PlayerStrongSkillState(parent, StateID::UlTraMoveStateID) {}

  void EnterState() override;

 private:
  void OnLaunch() override;
  Vec2 UltraAim(Vec2 spawnPosition) const override { return _parent.Opponent().Position() - spawnPosition; }
  HitDataIndexName LostStruggleHit() const override { return HitDataIndexName::ULTIMATE_END; }
};

}  // namespace ink
