#pragma once

#include "fight/BaseCharacter.h"

namespace ink {

class AIControl;
class NPCBlockState;
class NPCDashState;
class NPCMoveState;
class NPCNormalMoveState;

/// The computer's fighter, made from "Characters/AI". Its states take their decisions from its `AIControl`.
class NpcControl : public BaseCharacter {
 public:
  using BaseCharacter::InitFighter;
  /// The player's fighter must exist by now. Uses up the player's damage booster.
  void InitFighter(std::span<const int> charIds, bool isHero) override;
  void AlertAI(StateID stateID) override;
  void AlertUltimateMove() override;
  void RecoveryKI() override;

  bool IsMaxKi() const { return KI() == MaxKI(); }
  /// How fast it walks and is animated: it is slowed while the player performs a strong skill.
  float Pace() const;

  /// The states that the AI steers.
  NPCMoveState& Walk() const;
  NPCBlockState& Guard() const;
  NPCDashState& Dash() const;
  NPCNormalMoveState& Blast() const;

  void Load(TemplateReader& reader) override;

  Handle<AIControl> aiControl;

 private:
  void Update() override;
  bool IsPlayer() const override { return false; }
  void MakeFSM() override;
  void OnGetDame(const HitData& hit, bool isHitBlock) override;
  void ReportDefeat() override;

  bool isBoosterPower = false;
};

}  // namespace ink
