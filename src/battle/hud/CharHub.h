#pragma once

#include <optional>

#include "fight/arena/FighterHud.h"
#include "platform/input/Key.h"
#include "platform/scene/Component.h"

namespace ink {

class Button;
class CoolDownSkill;
class FighterBadge;
class SlantBar;

/// A team member in reserve: portrait, health and, on the player's side, the button that brings it in.
/// Attribute: `key`, which stands in for a tap.
class CharHub : public Component, public ReserveButton {
 public:
  static constexpr int kHiddenSlot = 10;

  int CharSlot() const override { return charSlot; }
  void Show(int slot, int charId, float hpProgress, bool isPlayer,
            std::function<void(int slot)> onSelect) override;
  void Hide() override;
  void StartDelay() override;

  /// A tap would bring this member in now.
  bool IsReady() const;

  std::optional<Key> Shortcut() const { return key_; }

  void Load(TemplateReader& reader) override;

  Handle<Button> btnSelect;

 private:
  void Update() override;
  void OnSelect();
  void ShowAvailability() const;

  int charSlot = kHiddenSlot;
  bool canSelect = false;
  Handle<SlantBar> imgHpProgress;
  Handle<FighterBadge> badge_;
  Handle<CoolDownSkill> delay_;
  std::optional<Key> key_;
  /// Empty on the computer's side.
  std::function<void(int)> onSelect_;
};

}  // namespace ink
