#pragma once

#include "platform/scene/Component.h"

namespace ink {

/// The full-screen card that plays in place of an advertisement. The game stands still beneath it. It can
/// be closed at any time, but a rewarded one counts as watched only once its countdown has run out.
class AdCard : public Component {
 public:
  static constexpr float kRewardSeconds = 3;

  static AdCard& Open(bool isRewarded);

  void CloseAd();

  /// Raised once the game runs again, with whether the countdown had run out.
  Event<bool> onClosed;

 private:
  void Update() override;

  float secondsLeft_ = 0;
};

}  // namespace ink
