#pragma once

#include <memory>
#include <string_view>

#include "fight/look/FighterLooks.h"
#include "platform/render/Drawable.h"

namespace ink {

class Figure;

/// A fighter's head, shoulders and headgear, fitted into its node's rectangle. It is drawn from the
/// fighter's own look, so it is sharp at any size. Attributes: `hero` or `computer` (an id), `skin`,
/// `faceLeft`, `greyed`, `silhouette`.
class Portrait : public Drawable {
 public:
  bool faceLeft = false;
  /// Without hue, as for a fallen team member.
  bool greyed = false;
  /// A flat shadow, as for a locked hero.
  bool silhouette = false;

  Portrait();
  ~Portrait() override;

  void Show(FighterKind kind, int id, std::string_view skin = FighterLooks::kFirstSkin);
  void Clear();

  void Load(TemplateReader& reader) override;
  void Draw(Painter& painter) override;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::unique_ptr<Figure> figure_;
  Rect bounds_;
};

}  // namespace ink
