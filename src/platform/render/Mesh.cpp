/*
 * Writes a painter's shapes into its draw list with colours ready for the device, and works out
 * normals for bands that turn corners.
 */
#include "platform/render/Mesh.h"

namespace ink {
namespace {

constexpr float kLongestMitre = 2;

std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); }

/// How much of what is behind an opaque colour is hidden.
float Coverage(BlendMode blend) {
  switch (blend) {
    case BlendMode::Additive: return 0;
    case BlendMode::Luminous: return 0.5f;
    case BlendMode::Normal: break;
  }
  return 1;
}

}  // namespace

Mesh::Mesh(Painter& painter, const Texture* texture) : list_(painter.list_), state_(painter.state_) {
  list_.Use(texture, state_.clip);
  // Indices count from the batch's first point: in a batch that already holds 8 points, this mesh
  // starts at 8.
  next_ = static_cast<int>(list_.points.size() - list_.batches.back().firstPoint);
}

Pixel Mesh::Shade(Color color) const {
  color = color * state_.tint;
  if (state_.greyed) color.r = color.g = color.b = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  const float alpha = Clamp01(color.a);
  // Only alpha is scaled, so an additive pixel keeps its colour yet hides nothing.
  return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
          ToByte(alpha * Coverage(state_.blend))};
}

Vec2 MitreNormal(Vec2 before, Vec2 at, Vec2 after) {
  const Vec2 in = Normalized(at - before);
  const Vec2 out = Normalized(after - at);
  const Vec2 along = Normalized(in + out);
  if (along == Vec2(0)) return Perpendicular(in);
  // A right-angled turn gives 0.71, and so a length of 1.41; turns beyond 120 degrees stop at 2.
  // At a ribbon's end one direction is zero, and the other's cosine counts.
  const float cosine = std::max(glm::dot(along, in), glm::dot(along, out));
  return Perpendicular(along) / std::max(cosine, 1 / kLongestMitre);
}

Vec2 MitreNormal(std::span<const RibbonPoint> points, size_t index) {
  return MitreNormal(points[index == 0 ? 0 : index - 1].position, points[index].position,
                     points[std::min(index + 1, points.size() - 1)].position);
}

}  // namespace ink
