/*
 * Draws one sprite around its node's pivot or the sprite's own. Load fills in the settings, Bounds
 * turns them into a rectangle, and Paint mirrors the painter and draws tiled, sliced or plain into
 * that rectangle.
 */
#include "platform/effects/SpriteRenderer.h"

#include "platform/scene/TemplateReader.h"

namespace ink {

INK_COMPONENT(SpriteRenderer);

Rect SpriteRenderer::Bounds() const {
  if (!sprite) return {};
  Vec2 size = GetNode().Size();
  // The width scales both axes, so the proportions stay: a 4 by 2 sprite with width 8 becomes 8 by
  // 4.
  if (size == Vec2(0)) size = sprite->size * (width_.value_or(sprite->size.x) / sprite->size.x);
  const Vec2 pivot = usesNodePivot_ ? GetNode().Pivot() : sprite->pivot;
  return {-pivot * size, (1.0f - pivot) * size};
}

void SpriteRenderer::Load(TemplateReader& reader) {
  Graphic::Load(reader);
  Sprites::Read(reader, "sprite", sprite);
  reader.Read("width", width_);
  reader.Read("flipX", flipX);
  reader.Read("flipY", flipY);
  reader.Read("tileSize", tileSize_);
  reader.Read("scroll", scroll);
  usesNodePivot_ = reader.Has("pivot") || reader.Has("anchor");
}

void SpriteRenderer::Paint(Painter& painter) {
  if (!sprite) return;
  if (flipX || flipY) painter.Scale({flipX ? -1 : 1, flipY ? -1 : 1});
  const Rect rect = Bounds();
  if (tileSize_ || scroll != Vec2(0) || textureOffset != Vec2(0)) {
    const Vec2 tile = tileSize_.value_or(rect.Size());
    // The offset counts tiles, so it is multiplied by the tile size to match the scroll's units.
    painter.DrawTiled(*sprite, rect, tile, scroll * Age() - textureOffset * tile);
  } else if (sprite->IsSliced()) {
    painter.DrawSliced(*sprite, rect);
  } else {
    painter.DrawSprite(*sprite, rect);
  }
}

}  // namespace ink
