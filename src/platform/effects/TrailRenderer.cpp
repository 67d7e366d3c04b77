/*
 * Drops marks in world space as the node moves, lets them age, and paints a band through those
 * that are left. Advance changes the list of marks; Paint only reads it.
 */
#include "platform/effects/TrailRenderer.h"

#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

constexpr size_t kMostMarks = 96;
constexpr float kLeastDistance = 0.25f;

}  // namespace

INK_COMPONENT(TrailRenderer);

TrailRenderer::TrailRenderer() {
  widths_ = {1.0f, 0.0f};
  marks_.reserve(kMostMarks);
  ReservePath(kMostMarks);
}

void TrailRenderer::Load(TemplateReader& reader) {
  Band::Load(reader);
  reader.Read("time", time);
}

void TrailRenderer::OnEnable() {
  Band::OnEnable();
  Clear();
}

void TrailRenderer::Advance(float seconds) {
  for (Mark& mark : marks_) mark.age += seconds;
  // What stays is younger than `time`, which keeps the age fraction in Paint below 1.
  std::erase_if(marks_, [this](const Mark& mark) { return mark.age >= time; });
  const Vec2 here = GetNode().WorldPosition();
  if (!marks_.empty() && glm::distance(marks_.back().position, here) < kLeastDistance) return;
  // Dropping the oldest mark first keeps the list within its reserved memory.
  if (marks_.size() == kMostMarks) marks_.erase(marks_.begin());
  marks_.push_back({here});
}

void TrailRenderer::Paint(Painter& painter) {
  if (marks_.size() < 2) return;
  const Affine& toWorld = GetNode().WorldTransform();
  const float scale = std::sqrt(std::abs(toWorld.Determinant()));
  // The marks are in world units already, so the node's own transform is undone.
  painter.Transform(toWorld.Inverse());
  for (const Mark& mark : marks_) AddToPath(mark.position, mark.age / time, scale);
  PaintPath(painter);
}

}  // namespace ink
