#pragma once

#include <cstdint>

#include "platform/base/Event.h"

namespace ink {

/// Something that the player has paid for or won, and that an animation has yet to hand over:
///
///     prize_ = Owed([=] { DataManager::I().AddDiamond(gems, "Wheel"); });  // as the wheel starts
///     prize_.Settle();                                                     // as it stops
///
/// The grant runs exactly once: at `Settle`, or else when the game quits. This is a cheap reference to it;
/// dropping or overwriting the reference does not drop the debt.
class Owed {
 public:
  Owed() = default;

  /// `grant` may run after its maker is gone, so it captures values and handles.
  explicit Owed(Action grant);

  bool IsOpen() const;

  /// Runs the grant, unless that has happened.
  void Settle() const;

  /// Closes the debt without running the grant, for a caller that now hands the reward over in a way of its
  /// own. Answers whether it was still open.
  bool Redeem() const;

 private:
  std::uint64_t id_ = 0;
};

}  // namespace ink
