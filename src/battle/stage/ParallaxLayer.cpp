#include "battle/stage/ParallaxLayer.h"

#include "battle/stage/SceneryView.h"
#include "platform/base/Time.h"
#include "platform/render/Painter.h"
#include "platform/render/Sprite.h"
#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

constexpr float kFlashSeconds = 0.6f;
constexpr float kFlashFlickers = 2;
/// The fill reaches this far up behind the picture, so that no hairline opens between them.
constexpr float kFillOverlap = 2;
/// An opaque band that hides less of the picture than this leaves what lies behind it whole: cutting that
/// into parts would cost more draw calls than it saves.
constexpr float kLeastHidden = 1.0f / 8;

/// Wraps in double precision, so that motion stays smooth however long the game has run.
float Travelled(float speed, float lap) { return static_cast<float>(std::fmod(Time::Now() * speed, lap)); }

float FlashOpacity(float interval) {
  const float progress = Clamp01(Travelled(1, interval) / kFlashSeconds);
  return (1 - progress) * std::abs(std::cos(progress * kFlashFlickers * kPi));
}

}  // namespace

INK_COMPONENT(ParallaxLayer);

void ParallaxLayer::Load(TemplateReader& reader) {
  Drawable::Load(reader);
  Sprites::Read(reader, "sprite", sprite_);
  if (!sprite_) reader.Fail("a layer needs a sprite");
  reader.Require("depth", depth_);
  reader.Read("offset", offset_);
  reader.Read("repeat", repeat_);
  reader.Read("below", below_);
  reader.Read("drift", drift_);
  reader.Read("spin", spin_);
  reader.Read("bob", bob_);
  reader.Read("pulse", pulse_);
  reader.Read("period", period_);
  reader.Read("flash", flash_);
  if (period_ <= 0) reader.Fail("a layer's period must be above zero");
}

void ParallaxLayer::Draw(Painter& painter) {
  const float wave = std::sin(Travelled(1, period_) / period_ * 2 * kPi);
  const float opacity = flash_ > 0 ? FlashOpacity(flash_) : 1 - pulse_ * (1 + wave) / 2;
  if (opacity <= 0) return;
  painter.Fade(opacity);

  const Rect view = painter.VisibleRect();
  const Affine placement = SceneryView(view).AtDepth(depth_);
  const Vec2 foot = offset_ + Vec2(Travelled(drift_, sprite_->size.x), bob_ * wave);
  if (const float gap = placement.Apply(foot).y; below_ && gap > 0) {
    painter.FillRect({{view.min.x, 0}, {view.max.x, gap + kFillOverlap}}, *below_);
  }

  painter.Transform(placement);
  if (repeat_) {
    DrawStrip(painter, foot);
  } else {
    painter.Translate(foot + Vec2(0, sprite_->size.y / 2));
    painter.Rotate(Travelled(spin_, 360));
    painter.DrawSprite(*sprite_);
  }
}

void ParallaxLayer::DrawStrip(Painter& painter, Vec2 foot) const {
  const Rect view = painter.VisibleRect();
  const Vec2 size = sprite_->size;
  const float first = foot.x + std::floor((view.min.x - foot.x) / size.x) * size.x;
  // The copies span the view, so their opaque foot hides what lies behind it from side to side.
  if (const Vec2 band = sprite_->OpaqueBand(); band.x < band.y) {
    painter.Cover({{view.min.x, foot.y + band.x * size.y}, {view.max.x, foot.y + band.y * size.y}},
                  Painter::kUntinted, kLeastHidden);
  }
  for (Vec2 corner{first, foot.y}; corner.x < view.max.x; corner.x += size.x) {
    painter.DrawSprite(*sprite_, Rect{corner, corner + size});
  }
}

}  // namespace ink
