/*
 * Feeds one named button of TouchControls from two sources, a finger and a set of keys. The finger
 * arrives through Widget's hooks, while the keys are polled at each OnSample between OnEnable and
 * OnDisable. The pressed look reads the button back from TouchControls, so it does not depend on
 * this widget's own finger.
 */
#include "platform/ui/TouchButton.h"

#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "platform/render/Sprite.h"
#include "platform/scene/TemplateReader.h"

namespace ink {

INK_COMPONENT(TouchButton);

void TouchButton::Load(TemplateReader& reader) {
  Widget::Load(reader);
  reader.Require("button", button_);
  reader.Read("keys", keys_);
  Sprites::Read(reader, "pressedSprite", pressedSprite);
  reader.Read("pressedScale", feedback_.pressedScale);
}

void TouchButton::Draw(Painter& painter) {
  DrawAs(painter, pressedSprite && LooksPressed() ? pressedSprite : sprite);
}

void TouchButton::OnPress(const Pointer&) {
  TouchControls::SetButton(button_, true, TouchControls::Source::Finger);
}

void TouchButton::OnLetGo() { TouchControls::SetButton(button_, false, TouchControls::Source::Finger); }

void TouchButton::OnEnable() {
  TouchControls::OnSample().Subscribe(this, [this] { SampleKeys(); });
}

void TouchButton::OnDisable() {
  Widget::OnDisable();
  TouchControls::OnSample().Unsubscribe(this);
  // Widget::OnDisable has let go of the finger, but a key needs its own release, as no further
  // sample will reach this widget.
  SetKeyHeld(false);
  feedback_.Reset(GetNode());
}

void TouchButton::LateUpdate() { feedback_.Step(GetNode(), LooksPressed()); }

void TouchButton::SampleKeys() {
  // A key struck again before it was seen to rise, or a second key, is a new press.
  if (std::ranges::any_of(keys_, Input::KeyDown)) SetKeyHeld(false);
  // Tested at each sample, so typing or a lock also releases a key that is still down.
  SetKeyHeld(std::ranges::any_of(keys_, Input::KeyHeld) && !Input::IsTyping() && IsUsable());
}

void TouchButton::SetKeyHeld(bool held) {
  // Only a change is passed on; a key that stays down is reported once.
  if (std::exchange(keyHeld_, held) != held) {
    TouchControls::SetButton(button_, held, TouchControls::Source::Keyboard);
  }
}

bool TouchButton::LooksPressed() const { return showsPress && TouchControls::GetButton(button_); }

}  // namespace ink
