#include "battle/stage/StageFloor.h"

#include <array>

#include "battle/stage/SceneryView.h"
#include "platform/render/Painter.h"
#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

constexpr Color kSeamColor = Color::Rgb(0x1a0f33, 0.14f);
constexpr float kSeamWidth = 2;
constexpr float kEdgeWidth = 4;
/// The width of a tile at the back and at the front, against its width under the fighters' feet.
constexpr float kFarSpread = 0.75f;
constexpr float kNearSpread = 1.33f;
/// Above 1, so that rows crowd towards the back.
constexpr float kRowCurve = 1.6f;

}  // namespace

INK_COMPONENT(StageFloor);

void StageFloor::Load(TemplateReader& reader) {
  Drawable::Load(reader);
  reader.Require("far", far_);
  reader.Require("near", near_);
  reader.Require("edge", edge_);
  reader.Read("tileWidth", tileWidth_);
  reader.Read("rows", rows_);
}

void StageFloor::Draw(Painter& painter) {
  const Rect view = painter.VisibleRect();
  const Rect floor{{view.min.x, std::min(view.min.y, -SceneryView::kFloorHeight)}, {view.max.x, 0}};
  painter.VerticalGradient(floor, near_, far_);
  if (tileWidth_ > 0) DrawPaving(painter, floor);
  painter.Line({view.min.x, 0}, {view.max.x, 0}, kEdgeWidth, edge_);
}

void StageFloor::DrawPaving(Painter& painter, const Rect& floor) const {
  // The seams end under the edge or outside the view, so they need no round ends.
  const auto seam = [&](Vec2 from, Vec2 to) {
    painter.Ribbon(
        std::array{RibbonPoint{from, kSeamWidth, kSeamColor}, RibbonPoint{to, kSeamWidth, kSeamColor}});
  };
  const float eye = floor.Center().x;
  const float reach = floor.Width() / 2 / kFarSpread;
  for (float x = std::floor((eye - reach) / tileWidth_) * tileWidth_; x < eye + reach; x += tileWidth_) {
    seam({Lerp(eye, x, kFarSpread), 0}, {Lerp(eye, x, kNearSpread), floor.min.y});
  }
  for (int row = 1; row < rows_; ++row) {
    const float y = floor.min.y * std::pow(static_cast<float>(row) / static_cast<float>(rows_), kRowCurve);
    seam({floor.min.x, y}, {floor.max.x, y});
  }
}

}  // namespace ink
