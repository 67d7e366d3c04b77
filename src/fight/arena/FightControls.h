#pragma once

#include <string_view>

namespace ink {

/// What the player asks for in one frame, with the presses on locked buttons already left out.
struct FightInput {
  /// A press belongs to one frame, even while the record is not being refreshed.
  void ForgetPresses() { attack = blockPress = ki = zorv = ultra = teleport = screenTab = false; }
  bool IsPadCentred() const { return moveX == 0 && moveY == 0; }

  /// The pad's direction: of unit length, or zero.
  float moveX = 0;
  float moveY = 0;
  bool attack = false;
  /// Held.
  bool charge = false;
  bool blockPress = false;
  bool blockHold = false;
  /// The ki blast, the ultimate move, the ultra move and the dash.
  bool ki = false;
  bool zorv = false;
  bool ultra = false;
  bool teleport = false;
  /// A tap anywhere, which pushes in a beam struggle.
  bool screenTab = false;
  /// Written by the fighter: the hero in play has learnt its ultra move.
  bool unlockUltra = false;
};

/// Which skill buttons are locked in this frame.
struct SkillLocks {
  bool lockUltra = false;
  bool lockZorv = false;
  bool lockKi = false;
  bool lockFlash = false;

  bool operator==(const SkillLocks&) const = default;
};

/// The pad and the skill buttons, as the player's fighter sees them.
class FightControls {
 public:
  virtual ~FightControls() = default;

  /// Called every frame, in this order, so that a press is judged against the frame's own locks.
  virtual void SetLocks(const SkillLocks& locks) = 0;
  virtual void UpdateInput(FightInput& input) = 0;

  virtual void StartZorvCoolDown(float seconds) = 0;
  virtual void StartUltraCoolDown(float seconds) = 0;
  /// Another hero is in play.
  virtual void SetIconSkill() = 0;
  /// Floats the text of a localization key.
  virtual void ShowNotice(std::string_view key) = 0;
};

}  // namespace ink
