#pragma once

#include <string>
#include <vector>

#include "platform/input/Key.h"
#include "platform/ui/PressFeedback.h"
#include "platform/ui/Widget.h"

namespace ink {

/// Holds a named button of `TouchControls` for as long as a finger, or one of its keys, is down.
///
///     <TouchButton button="ATK" keys="J" sprite="ui/button_round" size="140"/>
///
/// Attributes: `button`, `keys`, `pressedSprite`, `pressedScale`, and those of `Widget`.
class TouchButton : public Widget {
 public:
  const Sprite* pressedSprite = nullptr;
  /// Off, it still reports presses but does not look pressed.
  bool showsPress = true;

  const std::string& ButtonName() const { return button_; }
  const std::vector<Key>& Keys() const { return keys_; }

  bool KeepsDrag() const override { return true; }
  void Load(TemplateReader& reader) override;
  void Draw(Painter& painter) override;

 private:
  bool YieldsToNewFinger() const override { return true; }
  void OnPress(const Pointer& pointer) override;
  void OnLetGo() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void SampleKeys();
  void SetKeyHeld(bool held);
  bool LooksPressed() const;

  std::string button_;
  std::vector<Key> keys_;
  bool keyHeld_ = false;
  PressFeedback feedback_;
};

}  // namespace ink
