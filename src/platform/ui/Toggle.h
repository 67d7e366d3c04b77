#pragma once

#include "platform/ui/Button.h"

namespace ink {

/// A button that is on or off: a switch, a check box or, inside a `ToggleGroup`, a tab.
///
///     <Toggle sprite="ui/toggle_off" onSprite="ui/toggle_on" isOn="true" onClick="OnMusic"/>
///
/// Attributes: `isOn`, `onSprite`, `whenOn` and `whenOff` (ids of nodes shown only then), those of `Button`.
class Toggle : public Button {
 public:
  const Sprite* onSprite = nullptr;
  Event<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  /// Switching on switches the rest of its group off first. Only a change is announced.
  void SetOn(bool on, bool notify = true);

  void Load(TemplateReader& reader) override;

 private:
  void OnClicked() override;
  const Sprite* Face() const override { return isOn_ && onSprite ? onSprite : sprite; }
  void ShowState();

  bool isOn_ = false;
  Handle<Node> whenOn_;
  Handle<Node> whenOff_;
};

/// Of the toggles below it at most one is on, and a tap never switches that one off.
class ToggleGroup : public Component {};

}  // namespace ink
