#pragma once

#include "platform/scene/Component.h"

namespace ink {

class Animator;

/// A chest that bursts open for a star reward. Template: "ui/Fx/ClaimStarReward".
class FxClaimStarReward : public Component {
 public:
  /// `onComplete` runs once the chest is open.
  void OnShowAnim(Action onComplete);

  void Load(TemplateReader& reader) override;

 private:
  Handle<Animator> animator_;
  Action OnComplete;
};

}  // namespace ink
