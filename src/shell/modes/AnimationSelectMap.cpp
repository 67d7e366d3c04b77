/*
 * Calls AnimationMapComplete whenever the bound animator finishes; the animation's name is
 * ignored, so any of them counts.
 */
#include "shell/modes/AnimationSelectMap.h"

#include "platform/effects/Animator.h"
#include "platform/scene/TemplateReader.h"

namespace ink {

INK_COMPONENT(AnimationSelectMap);

void AnimationSelectMap::Load(TemplateReader& reader) {
  Handle<Animator> animator;
  reader.BindOwn(animator);
  animator->onFinished.Subscribe(this, [this](std::string_view) { AnimationMapComplete(); });
}

}  // namespace ink
