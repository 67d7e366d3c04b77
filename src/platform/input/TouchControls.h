#pragma once

#include <string_view>

#include "platform/base/Event.h"
#include "platform/base/Math.h"

namespace ink {

/// The on-screen pad and the named buttons, as a game reads them. `TouchPad` and `TouchButton` feed it from
/// fingers and keys; a script feeds it directly. What is fed shows from the next frame on and stays the
/// same through that frame, and a press shorter than a frame reads as down and held for one frame.
class TouchControls {
 public:
  /// Who works a control. Each source holds and lets go on its own.
  enum class Source { Finger, Keyboard, Script };

  /// "Horizontal" (right is positive) or "Vertical" (up is positive), from -1 to 1.
  static float GetAxis(std::string_view axis);
  /// Both axes; never longer than 1.
  static Vec2 Pad();
  static bool GetButtonDown(std::string_view button);
  static bool GetButton(std::string_view button);
  static bool GetButtonUp(std::string_view button);

  static void SetPad(Vec2 deflection, Source source = Source::Script);
  static void SetButton(std::string_view button, bool held, Source source = Source::Script);
  /// Holds the button for one frame.
  static void Press(std::string_view button);
  static void ReleaseAll();

  /// Raised just before a frame's state is taken, so that keys act in the frame that they arrive in.
  static Event<>& OnSample();
  /// Called by the engine, once, after touches are routed and before anything updates.
  static void BeginFrame();
};

}  // namespace ink
