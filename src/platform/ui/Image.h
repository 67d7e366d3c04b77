#pragma once

#include <string_view>

#include "platform/base/Color.h"
#include "platform/render/Drawable.h"
#include "platform/render/Painter.h"

namespace ink {

/// How `fillAmount` cuts an image: as a bar from one side, or as a sector from twelve o'clock.
INK_ENUM(ImageFill, None, Left, Right, Bottom, Top, Clockwise, CounterClockwise);

/// A sprite that fills its node's rectangle, nine-sliced if it has borders; without a sprite, a plain
/// rectangle of its colour. A node of no size takes the sprite's own. Every field is an attribute, and may
/// be changed at any time.
///
///     <Image id="imgIcon" sprite="icons/coin" size="48"/>
///     <Image color="ink@0.7" blocks="true" size="400 300"/>
class Image : public Drawable {
 public:
  const Sprite* sprite = nullptr;
  Color color;
  bool greyed = false;
  bool keepAspect = false;
  bool tiled = false;
  BlendMode blend = BlendMode::Normal;
  float borderScale = 1;
  /// Without a sprite, whether it is a rectangle or an empty slot. A template's `color` alone sets it.
  bool plain = false;
  float radius = 0;  ///< Of a plain rectangle's corners.
  ImageFill fill = ImageFill::None;
  float fillAmount = 1;

  /// Whether touches stop here instead of reaching what lies behind. True for widgets.
  bool blocks = false;
  /// How far beyond its rectangle it takes touches.
  float touchMargin = 0;

  /// A wrong name throws `ContentError`; the empty name is no sprite.
  void SetSprite(std::string_view name);
  void SetNativeSize();

  /// Whether a point in canvas units lies on it, or at most `slop` beside it.
  bool Contains(Vec2 point, float slop = 0) const;

  void Load(TemplateReader& reader) override;
  void Draw(Painter& painter) override;

 protected:
  /// Draws `shown`, which may be null, the way this image's own sprite is drawn.
  void DrawAs(Painter& painter, const Sprite* shown) const;

 private:
  void DrawPlain(Painter& painter, Rect rect) const;
};

}  // namespace ink
