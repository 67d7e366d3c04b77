#pragma once

#include <string>
#include <string_view>

#include "fight/look/FighterLooks.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace ink {

/// A living fighter for menus. It stands on the middle of the bottom edge of its node's rectangle, at
/// a size where an ordinary fighter with a hat is as tall as the rectangle; giants, wings and weapons
/// reach beyond it. It runs in unscaled time. Attributes: `hero` or `computer` (an id), `skin`,
/// `animation`, `faceLeft`, `shadow`, `silhouette`.
class FighterFigure : public SkeletonAnimation {
 public:
  static constexpr std::string_view kDefaultIdle = "idle_1_1";

  bool faceLeft = false;
  bool shadow = true;

  FighterFigure();

  /// Shows the fighter, looping `idle`.
  void Show(FighterKind kind, int id, std::string_view skin = FighterLooks::kFirstSkin,
            std::string_view idle = kDefaultIdle);
  /// Plays an animation once, such as "idle_Show", and returns to the idle.
  void Perform(std::string_view animation);
  /// A flat shadow, as for a locked hero.
  void SetSilhouette(bool silhouette);

  void Load(TemplateReader& reader) override;
  void Draw(Painter& painter) override;

 private:
  std::string idle_;
};

}  // namespace ink
