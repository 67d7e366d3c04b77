/*
 * Turns SDL events into calls on Input. Translate picks a handler by event type; the mouse and
 * finger handlers convert positions from window units to picture pixels with the viewport given
 * for that event. The last mouse position is kept between events, because the wheel is reported at
 * that place. SyncKeyboard works the other way and brings SDL's text input in line with Input.
 */
#include "platform/input/SdlInput.h"

#include <SDL.h>

#include <limits>
#include <optional>

#include "platform/input/Input.h"

namespace ink {
namespace {

std::optional<Key> KeyAt(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
    // Both enumerations list the letters from A to Z without gaps, so the distance from A carries
    // over: C is 2 after A in each. Reordering the letters in Key would break this.
    return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
  }
  switch (code) {
    case SDL_SCANCODE_1: return Key::Digit1;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return Key::Shift;
    case SDL_SCANCODE_ESCAPE:
    // The back button of an Android device arrives as this code and so acts as Escape.
    case SDL_SCANCODE_AC_BACK: return Key::Escape;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_DELETE: return Key::Delete;
    case SDL_SCANCODE_HOME: return Key::Home;
    case SDL_SCANCODE_END: return Key::End;
    case SDL_SCANCODE_F11: return Key::F11;
    default: return std::nullopt;
  }
}

void TranslateKey(const SDL_KeyboardEvent& event) {
  const std::optional<Key> key = KeyAt(event.keysym.scancode);
  if (!key) return;
  const bool pressed = event.type == SDL_KEYDOWN;
  // Repeats leave the latch alone and reach only text editing, where a held Backspace should go on
  // deleting.
  if (!event.repeat) Input::SetKey(*key, pressed);
  if (pressed && Input::IsTyping()) Input::TypeKey(*key);
}

Vec2 ToPixel(Vec2 windowPoint, const SdlInput::Viewport& viewport) {
  const Rect& picture = viewport.picture;
  // With a picture from (100, 0) to (900, 600) shown at 1600 by 1200 pixels, the window point
  // (500, 300) is halfway along both axes and gives (800, 600). Points outside the picture are not
  // clamped.
  return (windowPoint - picture.min) / (picture.max - picture.min) * viewport.pixels;
}

}  // namespace

void SdlInput::Translate(const SDL_Event& event, const Viewport& viewport) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL: TranslateMouse(event, viewport); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: TranslateFinger(event, viewport); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: TranslateKey(event.key); break;
    case SDL_TEXTINPUT: Input::Type(event.text.text); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::ReleaseAll();
      break;
    default: break;
  }
}

void SdlInput::SyncKeyboard() {
  // SDL is called only when its state differs from the one wanted.
  if (Input::IsTyping() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (Input::IsTyping()) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

// Mouse events that the system makes up from touches are dropped: the finger itself is reported too.
void SdlInput::TranslateMouse(const SDL_Event& event, const Viewport& viewport) {
  if (event.type == SDL_MOUSEWHEEL) {
    // Sideways turning counts too: a turn to the right has the same sign as one towards the
    // player.
    Input::TurnWheel(mousePixel_, event.wheel.preciseY - event.wheel.preciseX);
  } else if (event.type == SDL_MOUSEMOTION) {
    if (event.motion.which == SDL_TOUCH_MOUSEID) return;
    mousePixel_ = ToPixel(Vec2(event.motion.x, event.motion.y), viewport);
    // Without this check, moving the mouse with no button held would put its finger down.
    if (Input::IsTouching(Input::kMouseFinger)) Input::Touch(Input::kMouseFinger, mousePixel_);
  } else if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
    mousePixel_ = ToPixel(Vec2(event.button.x, event.button.y), viewport);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
      Input::Touch(Input::kMouseFinger, mousePixel_);
    } else {
      Input::Lift(Input::kMouseFinger);
    }
  }
}

void SdlInput::TranslateFinger(const SDL_Event& event, const Viewport& viewport) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // This is a touch that SDL made from the mouse, which TranslateMouse handles already.
  if (touch.touchId == SDL_MOUSE_TOUCHID) return;
  // The mask keeps the low 31 bits of SDL's wider id, so the result is never negative and cannot
  // equal kMouseFinger.
  const int finger = static_cast<int>(touch.fingerId & std::numeric_limits<int>::max());
  if (event.type == SDL_FINGERUP) {
    Input::Lift(finger);
  } else if (event.type == SDL_FINGERDOWN || Input::IsTouching(finger)) {
    // SDL gives touches as fractions of the window, so they are scaled to window units first.
    Input::Touch(finger, ToPixel(Vec2(touch.x, touch.y) * viewport.windowSize, viewport));
  }
}

}  // namespace ink
