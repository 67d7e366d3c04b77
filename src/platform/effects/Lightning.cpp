/*
 * Draws a jagged bolt along each stretch of the line's points, with smaller forks branching off.
 * Paint seeds a generator from the age, and Strike takes all its chances from that one, so the
 * shape holds until Age() * rate_ reaches the next whole number.
 */
#include "platform/effects/Lightning.h"

#include <array>

#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

constexpr int kMostSegments = 64;
constexpr float kForkThickness = 0.6f;
/// How much of one corner's sideways offset the next one keeps, which gives the bolt its large bends.
constexpr float kWander = 0.5f;

}  // namespace

INK_COMPONENT(Lightning);

// These defaults stand unless Load finds attributes that replace them.
Lightning::Lightning() {
  blend = BlendMode::Luminous;
  glow_ = 5;
  core_ = 0.55f;
}

void Lightning::Load(TemplateReader& reader) {
  LineRenderer::Load(reader);
  reader.Read("jitter", jitter_);
  reader.Read("segment", segment_);
  reader.Read("rate", rate_);
  reader.Read("forks", forks_);
  if (segment_ <= 0 || rate_ < 0) reader.Fail("segment must be above zero, and rate not below");
}

void Lightning::OnEnable() {
  LineRenderer::OnEnable();
  seed_ = Random::Cosmetic().Next();
}

void Lightning::Paint(Painter& painter) {
  // The shape follows from the time alone, so drawing changes nothing and a paused bolt stands still.
  Rng chance(seed_ + static_cast<std::uint64_t>(Age() * rate_));
  const std::vector<Vec2>& points = Points();
  for (size_t i = 1; i < points.size(); ++i) Strike(painter, chance, points[i - 1], points[i], false);
}

void Lightning::Strike(Painter& painter, Rng& chance, Vec2 from, Vec2 to, bool isFork) {
  const float length = glm::distance(from, to);
  if (length <= 0) return;
  // At least 2 segments leave an inner corner for forks to grow from, and at most 64 fit the
  // array. A length of 100 with segments of 12 gives 8.
  const int segments = static_cast<int>(std::clamp<float>(length / segment_, 2, kMostSegments));
  const Vec2 sideways = Perpendicular(Normalized(to - from));

  std::array<Vec2, kMostSegments + 1> corners;
  float offset = 0;
  for (int i = 0; i <= segments; ++i) {
    const bool isEnd = i == 0 || i == segments;
    // Corners shift by at most 0.3 of a segment, so neighbours stay in order, at least 0.4 apart.
    const float t =
        (static_cast<float>(i) + (isEnd ? 0 : chance.Range(-0.3f, 0.3f))) / static_cast<float>(segments);
    // Halving the old offset before adding the new keeps the total below twice the jitter.
    offset = isEnd ? 0 : offset * kWander + chance.Range(-jitter_, jitter_);
    corners[i] = Lerp(from, to, t) + sideways * offset;
    AddToPath(corners[i], t, isFork ? kForkThickness * (1 - t) : 1);
  }
  // Empties the path, which must happen before the forks add their own points to it.
  PaintPath(painter);

  // Forks do not fork again, which ends the recursion after one level. They turn to alternate
  // sides.
  for (int fork = 0; !isFork && fork < forks_; ++fork) {
    const Vec2 root = corners[chance.Range(1, segments)];
    const float turn = chance.Range(20.0f, 50.0f) * (fork % 2 == 0 ? 1.0f : -1.0f);
    const Vec2 reach = Direction(AngleOf(to - from) + turn) * length * chance.Range(0.15f, 0.3f);
    Strike(painter, chance, root, root + reach, true);
  }
}

}  // namespace ink
