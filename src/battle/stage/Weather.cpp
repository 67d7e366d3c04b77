#include "battle/stage/Weather.h"

#include "battle/stage/SceneryView.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/render/Painter.h"
#include "platform/render/Sprite.h"
#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

/// The field over which motes wrap: the widest view at rest, and a margin to leave it unseen.
constexpr Vec2 kField{1800, 800};
constexpr float kFarthest = 0.55f;
constexpr float kNearest = 1.25f;
constexpr float kBeatsPerSecond = 0.25f;
constexpr float kStreakWidth = 1.6f;
constexpr float kSparkCore = 0.2f;

float Fraction(double value) { return static_cast<float>(value - std::floor(value)); }

}  // namespace

INK_COMPONENT(Weather);

void Weather::Load(TemplateReader& reader) {
  Drawable::Load(reader);
  reader.Require("shape", shape_);
  reader.Require("color", color_);
  reader.Require("size", size_);
  reader.Require("velocity", velocity_);
  reader.Read("sway", sway_);
  disc_ = &Sprites::Get("fx/disc");

  auto& random = Random::Cosmetic();
  for (int left = reader.Source().Require<int>("count"); left > 0; --left) {
    motes_.push_back({{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)},
                      random.Range(kFarthest, kNearest),
                      random.Range(0.0f, 1.0f)});
  }
}

void Weather::Draw(Painter& painter) {
  // Motes keep their size on the screen at any zoom, and slide past as the camera pans.
  const Vec2 eye = painter.VisibleRect().Center();
  painter.Transform(Affine::From(eye, 0, Vec2(painter.VisibleRect().Height() / SceneryView::kRestHeight)));
  for (const Mote& mote : motes_) {
    const double time = Time::Now() * mote.nearness;
    const Vec2 start = mote.start - eye * (mote.nearness / 2) / kField;
    const Vec2 share{Fraction(start.x + time * velocity_.x / kField.x),
                     Fraction(start.y + time * velocity_.y / kField.y)};
    const float beat = 360 * Fraction(mote.phase + time * kBeatsPerSecond);
    const Vec2 wander = Direction(beat) * Vec2(sway_, sway_ / 3);
    DrawMote(painter, (share - 0.5f) * kField + wander, size_ * mote.nearness, beat);
  }
}

void Weather::DrawMote(Painter& painter, Vec2 at, float size, float beat) const {
  const Painter::Scope scope(painter);
  const float shimmer = Lerp(0.3f, 1.0f, std::abs(Direction(2 * beat).y));
  switch (shape_) {
    // A picture of a disc rather than a shape: two triangles in place of a score.
    case MoteShape::Dot: painter.DrawSprite(*disc_, Rect::FromCenter(at, Vec2(2 * size)), color_); break;
    case MoteShape::Petal:
      painter.Transform(Affine::From(at, beat));
      painter.DrawSprite(*disc_, Rect::FromCenter({0, 0}, {2 * size, size * shimmer}), color_);
      break;
    case MoteShape::Streak: painter.Line(at, at + Normalized(velocity_) * size, kStreakWidth, color_); break;
    case MoteShape::Spark:
      painter.SetBlend(BlendMode::Additive);
      painter.Glow(at, size, color_.Faded(shimmer));
      painter.Circle(at, size * kSparkCore, color_.Faded(shimmer));
      break;
  }
}

}  // namespace ink
