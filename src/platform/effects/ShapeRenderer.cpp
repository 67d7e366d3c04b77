/*
 * Draws one of several plain shapes, chosen by `kind`, through the matching painter call. Sizes
 * and colors are read at each paint, so changes to the public fields show at once, except in a
 * star: its outline is built in `Load` from the radius of that moment. Star and polygon then share
 * one path, as a list of points.
 */
#include "platform/effects/ShapeRenderer.h"

#include <array>

#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

constexpr size_t kCrescentPoints = 25;

std::vector<Vec2> StarOutline(int spikes, float radius, float inner) {
  std::vector<Vec2> points;
  for (int i = 0; i < 2 * spikes; ++i) {
    // Tips and notches alternate in equal steps from a tip at 90 degrees: 5 spikes make 10 points,
    // 36 degrees apart.
    const float degrees = 90 + 180.0f * static_cast<float>(i) / static_cast<float>(spikes);
    points.push_back(Direction(degrees) * (i % 2 == 0 ? radius : radius * inner));
  }
  return points;
}

}  // namespace

INK_COMPONENT(ShapeRenderer);

void ShapeRenderer::Load(TemplateReader& reader) {
  Graphic::Load(reader);
  reader.Read("kind", kind);
  reader.Read("radius", radius);
  // Needs `kind` and `radius` already read, and comes before `width` so that a written one wins. A
  // ring of radius 10 gets a stroke of 2.
  if (kind == ShapeKind::Ring || kind == ShapeKind::Arc || kind == ShapeKind::Crescent) width = radius / 5;
  reader.Read("width", width);
  reader.Read("start", start);
  reader.Read("sweep", sweep);
  reader.Read("softness", softness);
  reader.Read("from", from_);
  reader.Read("to", to_);
  reader.Read("corner", corner_);
  reader.Read("sideways", isSideways_);
  if (kind == ShapeKind::Polygon) reader.Require("points", points_);
  if (kind == ShapeKind::Star)
    points_ = StarOutline(reader.Get("spikes", 5), radius, reader.Get("inner", 0.45f));
}

void ShapeRenderer::Paint(Painter& painter) {
  switch (kind) {
    case ShapeKind::Circle:
      return from_ == to_ ? painter.Circle({0, 0}, radius, from_)
                          : painter.RadialGradient({0, 0}, radius, from_, to_);
    case ShapeKind::Glow: return painter.Glow({0, 0}, radius, from_);
    case ShapeKind::Ring: return painter.Ring({0, 0}, radius, width, from_, softness);
    case ShapeKind::Arc: return painter.Arc({0, 0}, radius, width, start, sweep, from_);
    case ShapeKind::Crescent: return PaintCrescent(painter);
    case ShapeKind::Rect: return PaintRect(painter);
    case ShapeKind::Star:
    case ShapeKind::Polygon: return PaintOutline(painter);
  }
}

void ShapeRenderer::PaintCrescent(Painter& painter) const {
  std::array<RibbonPoint, kCrescentPoints> points;
  for (size_t i = 0; i < points.size(); ++i) {
    const float t = static_cast<float>(i) / (kCrescentPoints - 1);
    // Thickness is zero at both tips and full in the middle. Pulling the centre line in by half of
    // it keeps the outer edge on `radius`: at radius 10 and width 2, the middle runs from 8 to 10.
    const float thickness = width * std::sin(kPi * t);
    points[i] = {Direction(start + sweep * t) * (radius - thickness / 2), thickness, Lerp(from_, to_, t)};
  }
  painter.Ribbon(points, softness);
}

void ShapeRenderer::PaintRect(Painter& painter) const {
  const Rect rect = GetNode().LocalRect();
  // Rounded corners take `from_` alone; the gradient is for square ones.
  if (corner_ > 0) return painter.RoundedRect(rect, corner_, from_);
  isSideways_ ? painter.HorizontalGradient(rect, from_, to_) : painter.VerticalGradient(rect, from_, to_);
}

void ShapeRenderer::PaintOutline(Painter& painter) const {
  // A stroke likewise uses only `from_`, while a fill uses both colors.
  width > 0 ? painter.Polyline(points_, width, from_, /*closed=*/true) : painter.Polygon(points_, from_, to_);
}

}  // namespace ink
