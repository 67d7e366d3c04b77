#pragma once

#include "platform/scene/Component.h"

namespace ink {

/// Keeps its node on the part of the display that no cutout or rounded corner hides. The node's parent is
/// taken to fill the screen. Attribute: `autoSafeArea`.
class SafeArea : public Component {
 public:
  bool autoSafeArea = true;

  /// As fractions of the screen, y up. A desktop window has no cutout, so it is all of it.
  static Rect Fractions();
  /// True when a display cutout takes part of the screen, so that a screen moves its corner buttons clear.
  static bool IsIphoneX();
  /// Anchors any node to the safe area.
  static void Fit(Node& node);

  void Load(TemplateReader& reader) override;

 private:
  void OnCreate() override;
};

}  // namespace ink
