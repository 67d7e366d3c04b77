#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Tween.h"

namespace ink {

/// Fades, locks or lets touches through its node and everything below it. Fading alone does not stop it
/// from taking touches. Attributes: `interactable`, `blocksRaycasts`.
class CanvasGroup : public Component {
 public:
  /// Off, the widgets below ignore touches but still block them.
  bool interactable = true;
  /// Off, touches pass through everything below.
  bool blocksRaycasts = true;

  float Alpha() const { return GetNode().Opacity(); }
  /// Ends a fade that is under way.
  void SetAlpha(float alpha);
  /// Replaces a fade that is under way. It runs in unscaled time, so a pause does not hold it up.
  Tween FadeTo(float alpha, float seconds);

  void Load(TemplateReader& reader) override;

 private:
  Tween fade_;
};

}  // namespace ink
