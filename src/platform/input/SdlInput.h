#pragma once

#include "platform/base/Math.h"

union SDL_Event;

namespace ink {

/// Feeds `Input` from a window's events: fingers, the left mouse button as one more finger, the wheel, keys
/// and typed text.
class SdlInput {
 public:
  /// Where the picture lies in the window, both in the units of mouse events, and how many pixels it has.
  struct Viewport {
    Vec2 windowSize{1, 1};
    Rect picture{{0, 0}, {1, 1}};
    Vec2 pixels{1, 1};
  };

  void Translate(const SDL_Event& event, const Viewport& viewport);
  /// Shows or hides the device's keyboard to match `Input::IsTyping`.
  void SyncKeyboard();

 private:
  void TranslateMouse(const SDL_Event& event, const Viewport& viewport);
  void TranslateFinger(const SDL_Event& event, const Viewport& viewport);

  Vec2 mousePixel_{};
};

}  // namespace ink
