#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/Math.h"
#include "platform/input/Key.h"

namespace ink {

/// One thing that a finger, or the mouse, did.
struct PointerEvent {
  enum class Kind { Down, Move, Up, Cancel, Wheel };

  Kind kind = Kind::Down;
  int finger = 0;
  Vec2 pixel{};     ///< From the picture's top left corner, y down.
  float wheel = 0;  ///< Notches turned; positive is away from the player.
};

/// One step of typing: either some UTF-8 text or an editing key (which repeats while held).
struct TextEvent {
  std::string text;
  std::optional<Key> key;
};

/// What the player did since the last frame. The window, a test or a script feeds it at any time; all that
/// was fed becomes visible, in order, when the next frame begins, and stays the same through that frame.
class Input {
 public:
  /// The finger that the left mouse button stands for.
  static constexpr int kMouseFinger = -1;

  static bool KeyDown(Key key);
  static bool KeyHeld(Key key);
  static bool KeyUp(Key key);

  /// Whether the back key (Escape) was pressed for this frame and nobody has consumed it yet.
  static bool BackPressed();
  /// As `BackPressed`, but answers true to one caller only, so that one press closes one thing.
  static bool ConsumeBack();

  static int TouchCount();
  static std::span<const PointerEvent> PointerEvents();
  static std::span<const TextEvent> TextEvents();

  /// While typing, the device shows its keyboard and keys do not stand in for the touch controls.
  static void SetTyping(bool typing);
  static bool IsTyping();

  /// Puts a finger down, or drags it if it is down already.
  static void Touch(int finger, Vec2 pixel);
  static void Lift(int finger);
  static bool IsTouching(int finger);
  static void TurnWheel(Vec2 pixel, float notches);
  static void SetKey(Key key, bool pressed);
  static void PressBack();
  static void Type(std::string_view text);
  static void TypeKey(Key key);
  /// Lets go of every finger, key and touch control without a click, as when the window loses focus.
  static void ReleaseAll();

  /// Called by the engine, once, before anything updates.
  static void BeginFrame();
};

}  // namespace ink
