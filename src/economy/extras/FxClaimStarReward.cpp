/*
 * Plays the chest's opening clip and reports its end through a callback that each OnShowAnim call
 * replaces.
 */
#include "economy/extras/FxClaimStarReward.h"

#include "platform/effects/Animator.h"
#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

constexpr std::string_view kOpenClip = "OPEN";

}  // namespace

INK_COMPONENT(FxClaimStarReward);

void FxClaimStarReward::Load(TemplateReader& reader) {
  reader.BindOwn(animator_);
  animator_->onFinished.Subscribe(this, [this](std::string_view clip) {
    // Emptying OnComplete before the call makes it run once, and lets the callback start another
    // show without losing its new action.
    if (clip == kOpenClip && OnComplete) std::exchange(OnComplete, {})();
  });
}

void FxClaimStarReward::OnShowAnim(Action onComplete) {
  OnComplete = std::move(onComplete);
  animator_->Play(kOpenClip);
}

}  // namespace ink
