/*
 * Sets or animates its node's opacity, keeping the running fade so that the next change can end it
 * first.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/TemplateReader.h"

namespace ink {

INK_COMPONENT(CanvasGroup);

void CanvasGroup::SetAlpha(float alpha) {
  // A fade left running would overwrite the new opacity.
  fade_.Kill();
  GetNode().SetOpacity(alpha);
}

Tween CanvasGroup::FadeTo(float alpha, float seconds) {
  fade_.Kill();
  fade_ = Tween::Fade(GetNode(), alpha, seconds).Unscaled();
  return fade_;
}

void CanvasGroup::Load(TemplateReader& reader) {
  reader.Read("interactable", interactable);
  reader.Read("blocksRaycasts", blocksRaycasts);
}

}  // namespace ink
