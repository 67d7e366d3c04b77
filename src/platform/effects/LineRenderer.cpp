/*
 * Samples a polyline into the band's path, pushing each sample sideways by a sine when `wave_` is
 * set. Painting starts with `Points`, which moves the end points onto the linked nodes, then
 * measures the line and walks it span by span. Points are kept in the node's own space, so a
 * linked node that moves is followed at each paint.
 */
#include "platform/effects/LineRenderer.h"

#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

constexpr float kMostSteps = 240;
constexpr float kStepsPerWave = 20;
constexpr float kStepsPerStop = 4;

}  // namespace

INK_COMPONENT(LineRenderer);

void LineRenderer::SetPosition(int index, Vec2 worldPosition) {
  // New points copy the last one: growing from 2 to 5 leaves points 2 to 4 on point 1 until they
  // are set. A negative index skips the growth and makes `at` throw.
  if (index >= std::ssize(points_)) points_.resize(static_cast<size_t>(index) + 1, points_.back());
  points_.at(static_cast<size_t>(index)) = GetNode().WorldTransform().Inverse().Apply(worldPosition);
}

void LineRenderer::Load(TemplateReader& reader) {
  Band::Load(reader);
  reader.Read("points", points_);
  if (points_.size() < 2) reader.Fail("a line needs two points or more");
  reader.ReadRef("from", from_);
  reader.ReadRef("to", to_);
  reader.Read("wave", wave_);
  reader.Read("waveLength", waveLength_);
  reader.Read("waveSpeed", waveSpeed_);
  reader.Read("wavePhase", wavePhase_);
  if (waveLength_ <= 0) reader.Fail("waveLength must be above zero");
  ReservePath(static_cast<size_t>(kMostSteps) + 2 * points_.size());
}

const std::vector<Vec2>& LineRenderer::Points() {
  if (from_) SetPosition(0, from_->WorldPosition());
  if (to_) SetPosition(static_cast<int>(points_.size()) - 1, to_->WorldPosition());
  return points_;
}

void LineRenderer::Paint(Painter& painter) {
  const std::vector<Vec2>& points = Points();
  float total = 0;
  for (size_t i = 1; i < points.size(); ++i) total += glm::distance(points[i - 1], points[i]);
  if (total <= 0) return;

  const auto stops = static_cast<float>(std::max(widths_.stops.size(), colors_.stops.size()) - 1);
  // A wave gets 20 samples per length: 100 units at `waveLength_` 40 is 2.5 waves, so 50 steps.
  // Without one, the stops alone decide.
  const float steps = std::min(
      std::max(stops * kStepsPerStop, wave_ == 0 ? 0 : total / waveLength_ * kStepsPerWave), kMostSteps);
  float travelled = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 span = points[i] - points[i - 1];
    const float length = glm::length(span);
    const Vec2 sideways = Perpendicular(Normalized(span)) * wave_;
    const int pieces = std::max(1, static_cast<int>(std::ceil(steps * length / total)));
    // Later spans skip piece 0, which would repeat the end of the span before.
    for (int piece = i == 1 ? 0 : 1; piece <= pieces; ++piece) {
      const float t = static_cast<float>(piece) / static_cast<float>(pieces);
      const float distance = travelled + length * t;
      const float turns = (distance - waveSpeed_ * Age()) / waveLength_ + wavePhase_;
      AddToPath(points[i - 1] + span * t + sideways * std::sin(2 * kPi * turns), distance / total);
    }
    travelled += length;
  }
  PaintPath(painter);
}

}  // namespace ink
