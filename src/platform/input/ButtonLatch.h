#pragma once

namespace ink {

/// Turns presses and releases that arrive at any moment into a state that holds for one whole frame.
/// A press that ends before the frame begins still reads as down and held for that one frame.
class ButtonLatch {
 public:
  /// Records the physical state; nothing shows until `Advance`.
  void Set(bool pressed) {
    pendingPress_ = pendingPress_ || (pressed && !pressed_);
    pressed_ = pressed;
  }

  /// Begins a frame.
  void Advance() {
    const bool wasHeld = held_;
    down_ = pendingPress_;
    held_ = pressed_ || down_;
    up_ = wasHeld && (down_ || !held_);
    pendingPress_ = false;
  }

  bool Down() const { return down_; }
  bool Held() const { return held_; }
  bool Up() const { return up_; }

 private:
  bool pressed_ = false;
  bool pendingPress_ = false;
  bool down_ = false;
  bool held_ = false;
  bool up_ = false;
};

}  // namespace ink
