/*
 * Paints the sky as stacked bands from the floor's edge up: the plain first colour to the horizon,
 * one gradient per neighbouring pair of colours, then the plain last colour to the top.
 */
#include "battle/stage/GradedSky.h"

#include "battle/stage/SceneryView.h"
#include "platform/render/Painter.h"
#include "platform/scene/TemplateReader.h"

namespace ink {

INK_COMPONENT(GradedSky);

void GradedSky::Load(TemplateReader& reader) {
  Drawable::Load(reader);
  reader.Require("colors", colors_);
  // Draw divides by the number of colours less one.
  if (colors_.size() < 2) reader.Fail("a sky needs at least two colors");
}

void GradedSky::Draw(Painter& painter) {
  const Rect view = painter.VisibleRect();
  const Affine horizon = SceneryView(view).AtDepth(1);
  const float height = (SceneryView::kRestHeight - SceneryView::kFloorHeight) * horizon.y.y;
  const float step = height / static_cast<float>(colors_.size() - 1);

  float bottom = 0;
  const auto fillUpTo = [&](float top, Color from, Color to) {
    // At rest, with the view from -140 to 580, the horizon lies at 0, so the first plain band is
    // empty and skipped.
    if (top > bottom) painter.VerticalGradient({{view.min.x, bottom}, {view.max.x, top}}, from, to);
    bottom = top;
  };
  fillUpTo(horizon.origin.y, colors_.front(), colors_.front());
  for (size_t i = 1; i < colors_.size(); ++i) fillUpTo(bottom + step, colors_[i - 1], colors_[i]);
  fillUpTo(view.max.y, colors_.back(), colors_.back());
}

}  // namespace ink
