#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "fight/look/FighterLooks.h"
#include "platform/render/Drawable.h"
#include "platform/render/Pictures.h"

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
  void LateUpdate() override;

 private:
  /// What the picture on the shared page was drawn for.
  struct Drawn {
    int side = 0;
    bool greyed = false;
    bool silhouette = false;
    int look = 0;
    /// Where the picture's pixels fall against the screen's, in sixteenths of a pixel.
    glm::ivec2 phase{0, 0};

    bool operator==(const Drawn&) const = default;
  };

  /// The square of the figure that a picture of `side` pixels shows with its pixels on the screen's, and how
  /// far it is moved for that.
  struct Phase {
    Rect square;
    glm::ivec2 phase;
  };

  /// Shows the figure as a picture drawn once, in figure units; false if there is no room for it.
  bool DrawPicture(Painter& painter);
  Phase PhaseOf(const Painter& painter, float pixelsPerUnit, int side) const;
  /// Whether a picture drawn for `drawn` may show a moving portrait that wants `wanted`.
  static bool IsCloseEnough(const Drawn& drawn, const Drawn& wanted);
  void ShowPicture(Painter& painter) const;
  void DrawFigure(Painter& painter, bool isGreyed);
  void GiveBackPlace();

  std::shared_ptr<const SkeletonData> data_;
  std::unique_ptr<Figure> figure_;
  Rect bounds_;
  /// All that the figure covers, its frame included.
  Rect reach_;
  int look_ = 0;
  Pictures::Place place_;
  Drawn drawn_;
  /// The square of the figure that the picture shows, and where it lies on the page.
  Rect shownSquare_;
  Rect shownUv_;
  /// What was wanted when it was last drawn, and in which frame.
  Drawn lastWanted_;
  std::int64_t lastDrawn_ = -1;
  /// Where the node stood at the end of the last frame played, and since which frame it has stood there, so
  /// that a portrait is known to keep still whether or not the frames were drawn.
  Affine lastPlace_;
  Vec2 lastSize_{-1};
  std::int64_t stillSince_ = 0;
};

}  // namespace ink
