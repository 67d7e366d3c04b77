/*
 * Draws a partly filled bar as a slanted four-cornered shape, with an optional gloss over it. Draw
 * shortens the rectangle first and Band leans it afterwards, so the cut end has the same slope as
 * the rest.
 */
#include "battle/hud/SlantBar.h"

#include <array>

#include "platform/render/Painter.h"
#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

/// Units sideways for each unit of height.
constexpr float kLean = 0.3f;
constexpr Color kGloss{1, 1, 1, 0.28f};

/// The band of `bar` between two heights.
std::array<Vec2, 4> Band(const Rect& bar, float low, float high) {
  // The lean pivots on the centre height: on a bar 20 units high one edge moves 3 units right and
  // the other 3 left.
  const auto at = [&](float x, float y) { return Vec2(x + (y - bar.Center().y) * kLean, y); };
  return {at(bar.min.x, low), at(bar.max.x, low), at(bar.max.x, high), at(bar.min.x, high)};
}

}  // namespace

INK_COMPONENT(SlantBar);

void SlantBar::Load(TemplateReader& reader) {
  Drawable::Load(reader);
  reader.Require("top", top_);
  // Falls back to `top` for a single flat colour, so `top` must be read first.
  bottom_ = reader.Get("bottom", top_);
  reader.Read("gloss", gloss_);
}

void SlantBar::Draw(Painter& painter) {
  // The negated test also rejects a NaN fill, which a plain `<= 0` would let through.
  if (!(fillAmount > 0)) return;
  Rect bar = GetNode().LocalRect();
  bar.max.x = Lerp(bar.min.x, bar.max.x, Clamp01(fillAmount));
  painter.Polygon(Band(bar, bar.min.y, bar.max.y), bottom_, top_);
  if (gloss_) painter.Polygon(Band(bar, Lerp(bar.min.y, bar.max.y, 0.62f), bar.max.y), kGloss);
}

}  // namespace ink
