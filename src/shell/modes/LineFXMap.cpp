/*
 * Turns the positions of a chapter's levels into a smooth road and paints it. OnShow samples the
 * curve and works out how much of it is gilded; Draw only reads the stored points, so new progress
 * needs another OnShow.
 */
#include "shell/modes/LineFXMap.h"

#include <algorithm>

#include "platform/render/Painter.h"

namespace ink {
namespace {

constexpr int kStepsPerLevel = 10;
constexpr float kEdgeWidth = 22;
constexpr float kGoldWidth = 12;
constexpr float kStoneRadius = 3.5f;
constexpr Color kEdge = Color::Rgb(0x12101c).WithAlpha(0.72f);
constexpr Color kStone = Color::Rgb(0xd9d0f5);
constexpr Color kGold = Color::Rgb(0xffc83d);

/// The Catmull-Rom curve from `b` to `c`.
Vec2 Curve(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
  // At t = 0 this gives `b` and at t = 1 it gives `c`; `a` and `d` only shape the bend.
  return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

}  // namespace

INK_COMPONENT(LineFXMap);

void LineFXMap::OnShow(std::span<const Vec2> levels, int completed) {
  const int last = static_cast<int>(levels.size()) - 1;
  // The curve needs a neighbour on both sides, so the end levels stand in for the missing ones.
  const auto at = [&](int level) { return levels[static_cast<size_t>(std::clamp(level, 0, last))]; };
  lineDF.clear();
  // The last step falls on the last level with t = 0, which closes the road. Five levels give 4 *
  // 10 + 1 = 41 points.
  for (int step = 0; step <= last * kStepsPerLevel; ++step) {
    const int from = step / kStepsPerLevel;
    const float t = static_cast<float>(step % kStepsPerLevel) / kStepsPerLevel;
    lineDF.push_back(Curve(at(from - 1), at(from), at(from + 1), at(from + 2), t));
  }
  // Gold needs two completed levels to run between. Three completed levels gild 2 * 10 + 1 = 21
  // points, which ends exactly on the third.
  lineHL = completed > 1 ? static_cast<size_t>(std::min(completed - 1, last) * kStepsPerLevel + 1) : 0;
}

void LineFXMap::Draw(Painter& painter) {
  if (lineDF.empty()) return;
  // The order is the layering: the wide dark band lies beneath, and the narrower gold leaves its
  // rim visible. Stones mark just the part that isn't gilded.
  painter.Polyline(lineDF, kEdgeWidth, kEdge);
  for (size_t i = lineHL; i < lineDF.size(); ++i) painter.Circle(lineDF[i], kStoneRadius, kStone);
  if (lineHL > 0) painter.Polyline(std::span(lineDF).first(lineHL), kGoldWidth, kGold);
}

}  // namespace ink
