/*
 * Plays the light effect and passes its key moments on as events. An animation event fires the
 * burst and raises onPeak, whatever the event's name, and onEnd follows when the clip named "end"
 * finishes; other clips finish unannounced.
 */
#include "progression/heroes/HeroFx.h"

#include "platform/effects/Animator.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/scene/TemplateReader.h"

namespace ink {

INK_COMPONENT(HeroFx);

void HeroFx::Load(TemplateReader& reader) {
  reader.BindOwn(animator_);
  reader.Bind("gather", gather_);
  reader.Bind("burst", burst_);
}

void HeroFx::OnCreate() {
  animator_->onEvent.Subscribe(this, [this](std::string_view) {
    burst_->Play();
    onPeak.Raise();
  });
  animator_->onFinished.Subscribe(this, [this](std::string_view clip) {
    if (clip == "end") onEnd.Raise();
  });
}

void HeroFx::PlayLevelUp() const { animator_->Play("update"); }

void HeroFx::PlayRankUp() const {
  gather_->Play();
  animator_->Play("uprank");
}

}  // namespace ink
