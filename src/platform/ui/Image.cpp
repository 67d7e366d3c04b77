/*
 * Draws a sprite or a plain shape into its node's rectangle and tells whether a point touches it.
 * Draw passes the image's own sprite to DrawAs, which picks one painter call by fill, tiling and
 * borders, or turns to DrawPlain when there is no sprite. Both paths limit the fill amount to the
 * range 0 to 1 first.
 */
#include "platform/ui/Image.h"

#include "platform/render/Sprite.h"
#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

constexpr float kTwelveOClock = 90;
constexpr float kFullTurn = 360;

bool IsRadial(ImageFill fill) { return fill == ImageFill::Clockwise || fill == ImageFill::CounterClockwise; }

// Clockwise is negative: an amount of 0.25 gives -90 degrees clockwise and 90 the other way.
float Sweep(ImageFill fill, float amount) {
  return amount * (fill == ImageFill::Clockwise ? -kFullTurn : kFullTurn);
}

FillOrigin OriginOf(ImageFill fill) {
  switch (fill) {
    case ImageFill::Right: return FillOrigin::Right;
    case ImageFill::Bottom: return FillOrigin::Bottom;
    case ImageFill::Top: return FillOrigin::Top;
    default: return FillOrigin::Left;
  }
}

// The tighter side decides: a shape of 100 by 50 in a room of 200 by 200 has ratios 2 and 4, so it
// becomes 200 by 100, centred.
Rect FitInside(const Rect& rect, Vec2 shape) {
  const Vec2 room = rect.Size() / shape;
  return Rect::FromCenter(rect.Center(), shape * std::min(room.x, room.y));
}

/// A fill worked out as 0 / 0 shows nothing.
float Shown(float amount) { return std::isnan(amount) ? 0 : Clamp01(amount); }

}  // namespace

INK_COMPONENT(Image);

void Image::SetSprite(std::string_view name) { sprite = name.empty() ? nullptr : &Sprites::Get(name); }

void Image::SetNativeSize() {
  if (sprite) GetNode().SetSize(sprite->size);
}

bool Image::Contains(Vec2 point, float slop) const {
  const Affine& transform = GetNode().WorldTransform();
  const Rect rect = GetNode().LocalRect();
  // A node scaled to nothing has no inverse transform to bring the point into its space.
  if (transform.Determinant() == 0 || rect.IsEmpty()) return false;
  // Margin and slop apply in the node's own space: on a node scaled by 2, a margin of 10 reaches
  // 20 canvas units.
  return rect.Expanded(touchMargin + slop).Contains(transform.Inverse().Apply(point));
}

void Image::Load(TemplateReader& reader) {
  Drawable::Load(reader);
  Sprites::Read(reader, "sprite", sprite);
  // The sprite must be read before this, as a colour makes a plain rectangle only without one. The
  // attribute read next can override the result.
  plain = reader.Read("color", color) && !sprite;
  reader.Read("plain", plain);
  reader.Read("greyed", greyed);
  reader.Read("keepAspect", keepAspect);
  reader.Read("tiled", tiled);
  reader.Read("blend", blend);
  reader.Read("borderScale", borderScale);
  reader.Read("radius", radius);
  reader.Read("fill", fill);
  reader.Read("fillAmount", fillAmount);
  reader.Read("blocks", blocks);
  reader.Read("touchMargin", touchMargin);

  const Node& node = GetNode();
  // Only a node whose anchors coincide takes the sprite's size; with anchors apart, a zero delta
  // is left alone.
  if (node.AnchorMin() == node.AnchorMax() && node.SizeDelta() == Vec2(0)) SetNativeSize();
}

void Image::Draw(Painter& painter) { DrawAs(painter, sprite); }

void Image::DrawAs(Painter& painter, const Sprite* shown) const {
  if (greyed) painter.SetGreyed(true);
  painter.SetBlend(blend);
  Rect rect = GetNode().LocalRect();
  if (!shown) {
    if (plain) DrawPlain(painter, rect);
    return;
  }

  if (rect.Size() == Vec2(0)) rect = Rect::FromCenter(rect.Center(), shown->size);
  if (keepAspect) rect = FitInside(rect, shown->size);
  // The order ranks the modes: a fill wins over tiling, and tiling over slicing.
  if (IsRadial(fill)) {
    painter.DrawRadial(*shown, rect, kTwelveOClock, Sweep(fill, Shown(fillAmount)), color);
  } else if (fill != ImageFill::None) {
    painter.DrawBar(*shown, rect, OriginOf(fill), Shown(fillAmount), color, borderScale);
  } else if (tiled) {
    painter.DrawTiled(*shown, rect, shown->size, Vec2(0), color);
  } else if (shown->IsSliced() && !keepAspect) {
    painter.DrawSliced(*shown, rect, color, borderScale);
  } else {
    painter.DrawSprite(*shown, rect, color);
  }
}

void Image::DrawPlain(Painter& painter, Rect rect) const {
  const float amount = Shown(fillAmount);
  if (IsRadial(fill)) {
    // A stroke as wide as the disc's radius, half way out, is a sector.
    const float reach = std::min(rect.Width(), rect.Height()) / 2;
    painter.Arc(rect.Center(), reach / 2, reach, kTwelveOClock, Sweep(fill, amount), color);
    return;
  }

  // At 0.25, a bar 200 wide that fills from the left has a cut of 150, taken off its right side.
  // With no fill set, nothing is cut, whatever the amount.
  const Vec2 cut = rect.Size() * (1 - amount);
  if (fill == ImageFill::Left) rect.max.x -= cut.x;
  if (fill == ImageFill::Right) rect.min.x += cut.x;
  if (fill == ImageFill::Bottom) rect.max.y -= cut.y;
  if (fill == ImageFill::Top) rect.min.y += cut.y;
  if (rect.IsEmpty()) return;
  if (radius > 0) {
    painter.RoundedRect(rect, radius, color);
  } else {
    painter.FillRect(rect, color);
  }
}

}  // namespace ink
