/*
 * Remembers the fighter's recent positions and draws tapering ribbons from its body towards the
 * oldest one. RunGhostFx sets the strength to 1; once stopped, LateUpdate lowers it to 0, which
 * ends both recording and drawing.
 */
#include "fight/body/GhostEffect.h"

#include "platform/base/Time.h"
#include "platform/render/Painter.h"
#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

constexpr float kFadeSeconds = 0.15f;
/// A shorter movement leaves no streaks.
constexpr float kShortestTrail = 6;

struct Streak {
  float height;
  float length;
  float width;
};
constexpr Streak kStreaks[] = {{17, 0.7f, 0.8f}, {10, 1.1f, 1.5f},   {3, 0.8f, 0.9f},
                               {-4, 1.2f, 1.7f}, {-12, 0.65f, 0.8f}, {-19, 0.95f, 1.1f}};

}  // namespace

INK_COMPONENT(GhostEffect);

void GhostEffect::Load(TemplateReader& reader) {
  Drawable::Load(reader);
  reader.Bind("SPRITE", figure_);
}

void GhostEffect::RunGhostFx(Color color) {
  // Only a fully faded trail starts afresh, so no streak reaches back to where an earlier run
  // ended; a restart during the fade keeps its path.
  if (strength_ == 0) path_.fill(GetNode().Position());
  color_ = color;
  strength_ = 1;
  isRunning_ = true;
}

void GhostEffect::SetSprSortingOrder(int order) { figure_->sortingOrder = order; }

void GhostEffect::LateUpdate() {
  if (strength_ == 0 || Time::Delta() == 0) return;
  std::shift_right(path_.begin(), path_.end(), 1);
  path_.front() = GetNode().Position();
  // With frames of 0.03 seconds the strength falls by 0.2 each, so the streaks are gone after
  // about five.
  if (!isRunning_) strength_ = std::max(strength_ - Time::Delta() / kFadeSeconds, 0.0f);
}

void GhostEffect::Draw(Painter& painter) {
  const Vec2 trail = path_.back() - GetNode().Position();
  if (strength_ == 0 || glm::length(trail) < kShortestTrail) return;
  painter.SetBlend(BlendMode::Luminous);
  const Color head = Lerp(color_, Color::White(), 0.35f).WithAlpha(0.8f * strength_);
  for (const Streak& streak : kStreaks) {
    const Vec2 start(0, streak.height);
    // A length factor of 1.2 on a trail of 50 ends the ribbon 60 away, beyond the oldest position.
    const RibbonPoint points[] = {{start, streak.width * 2, head},
                                  {start + trail * streak.length, 0, color_.WithAlpha(0)}};
    painter.Ribbon(points, 0.5f);
  }
}

}  // namespace ink
