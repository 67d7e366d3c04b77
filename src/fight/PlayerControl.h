#pragma once

#include "fight/BaseCharacter.h"
#include "fight/arena/FightControls.h"

namespace ink {

/// The player's fighter, made from "Characters/PLAYER". Each frame it locks the skill buttons that its states
/// would refuse, reads the controls and runs its state.
class PlayerControl : public BaseCharacter {
 public:
  using BaseCharacter::InitFighter;
  /// Uses up the health and ki boosters.
  void InitFighter(std::span<const int> charIds, bool isHero) override;
  void SwitchChar(int id) override;
  void OnGetHit(const HitData& hit, Vec2 position) override;
  void RecoveryKI() override;

  /// A haptic pulse, if the player wants them.
  static void Vibrate();

  FightInput inputCtr;

 private:
  void Update() override;
  bool IsPlayer() const override { return true; }
  void MakeFSM() override;
  void OnGetDame(const HitData& hit, bool isHitBlock) override;
  void ReportDefeat() override;

  void UpdateInputNote() const;
};

}  // namespace ink
