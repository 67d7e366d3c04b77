#pragma once

#include <array>
#include <string_view>

#include "fight/arena/FightControls.h"
#include "platform/base/Enum.h"
#include "platform/scene/SingletonMono.h"

namespace ink {

class CoolDownSkill;
class LockInput;
class Template;

/// The controls, as the tutorial opens them one by one. Each name is also the id of the control's node.
INK_ENUM(FightControl, Move, Attack, Block, Ki, Teleport, Charge, Zorv, Ultra, ChangeHero);

/// The pad and the skill buttons. It fills the player's input record, leaving out the presses that a lock or
/// a cooldown refuses, and floats a notice that says why. Attribute: `txtNoti`, the notice's template.
///
/// In the tutorial there are no locks and cooldowns; instead a control works only once it is unlocked.
class InputNote : public SingletonMono<InputNote>, public FightControls {
 public:
  void SetLocks(const SkillLocks& locks) override;
  void UpdateInput(FightInput& input) override;
  void StartZorvCoolDown(float seconds) override;
  void StartUltraCoolDown(float seconds) override;
  void SetIconSkill() override;
  void ShowNotice(std::string_view key) override;
  void ShowNoti(std::string_view noti);

  bool IsUnlocked(FightControl control) const { return unlocked_.at(static_cast<size_t>(control)); }
  void SetUnlocked(FightControl control, bool isUnlocked);
  /// The node of a control, to hide it or to point at it: the pad's base, a button, or the row of reserves.
  /// Its scale is free for the caller.
  static Node& NodeOf(FightControl control);

  void Load(TemplateReader& reader) override;

  Handle<LockInput> lockUltra;
  Handle<LockInput> lockZorv;
  Handle<LockInput> lockKi;
  Handle<LockInput> lockFlash;
  Handle<CoolDownSkill> coolDownZorv;
  Handle<CoolDownSkill> coolDownUltra;

 private:
  void ReadLessonInput(FightInput& input) const;
  void ReadSkillButtons(FightInput& input);

  const Template* txtNoti = nullptr;
  Handle<Node> notices_;
  std::array<bool, static_cast<size_t>(FightControl::ChangeHero) + 1> unlocked_{};
};

}  // namespace ink
