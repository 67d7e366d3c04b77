/*
 * Plays a skeleton's tracks and draws the resulting figure, with cloth that reacts to how the node
 * moves. `Update` advances the clocks and a damped spring that follows the node's velocity. `Draw`
 * and the bone queries make the figure follow the tracks first, so they show the current state
 * whenever they are called. Without data there is no figure: drawing does nothing, and asking for
 * a bone or a skin throws.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include "platform/base/Assets.h"
#include "platform/base/Time.h"
#include "platform/render/Painter.h"
#include "platform/scene/TemplateReader.h"
#include "platform/skeleton/Figure.h"

namespace ink {
namespace {

/// At this speed, in the figure's units a second, the air pulls at cloth as hard as gravity does.
constexpr float kWindSpeed = 70;
/// Anything faster is a jump to another place, or looks no different.
constexpr float kMaxDrift = 3 * kWindSpeed;
/// A lunge is brief: cloth gets only this share of its speed.
constexpr float kPoseWindShare = 0.55f;
constexpr float kDriftStiffness = 140;
constexpr float kDriftDamping = 13;
/// The spring is stable for steps up to this long.
constexpr float kMaxDriftStep = 0.05f;

}  // namespace

INK_COMPONENT(SkeletonAnimation);

SkeletonAnimation::SkeletonAnimation() = default;
SkeletonAnimation::~SkeletonAnimation() = default;

void SkeletonAnimation::SetData(std::shared_ptr<const SkeletonData> data) {
  // Done while `data_` still holds the old skeleton, so the state is never left with animations
  // that have been freed.
  state_.SetAnimations(data ? &data->animations : nullptr);
  data_ = std::move(data);
  skin_ = data_ ? &data_->skins.front() : nullptr;
  figure_ = data_ ? std::make_unique<Figure>(*data_, *skin_) : nullptr;
}

void SkeletonAnimation::SetSkin(std::string_view name) {
  if (!data_) throw ContentError("an empty skeleton has no skin \"" + std::string(name) + '"');
  // The lookup throws before anything is assigned, so an unknown name leaves the old skin on.
  skin_ = &data_->GetSkin(name);
  figure_->SetSkin(*skin_);
}

std::string_view SkeletonAnimation::SkinName() const { return skin_ ? skin_->name : std::string_view(); }

Vec2 SkeletonAnimation::BoneLocalPosition(std::string_view bone) {
  const std::optional<int> index = data_ ? data_->rig->FindBone(bone) : std::nullopt;
  if (!index) throw ContentError("the skeleton has no bone \"" + std::string(bone) + '"');
  figure_->Follow(state_);
  return figure_->BonePosition(*index);
}

Vec2 SkeletonAnimation::BoneWorldPosition(std::string_view bone) {
  return GetNode().WorldTransform().Apply(BoneLocalPosition(bone));
}

void SkeletonAnimation::Flash(Color color, float fade, float hold) {
  flash_ = color;
  flashFade_ = fade;
  flashLeft_ = hold + fade;
}

void SkeletonAnimation::Load(TemplateReader& reader) {
  Drawable::Load(reader);
  reader.Read("speed", speed);
  reader.Read("unscaledTime", unscaledTime);
  reader.Read("tint", tint);
}

void SkeletonAnimation::Update() {
  const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
  // `FeelWind` divides by this, so a paused frame has to stop here.
  if (seconds <= 0) return;
  // A flash runs on plain seconds, and `speed` affects only the cloth's clock and the tracks.
  flashLeft_ = std::max(0.0f, flashLeft_ - seconds);
  clock_ += seconds * speed;
  FeelWind(seconds);
  state_.Advance(seconds * speed);
}

void SkeletonAnimation::FeelWind(float seconds) {
  const Affine& world = GetNode().WorldTransform();
  // On the first call there is no last position, so the velocity is zero and a new figure feels no
  // gust. The inverse takes the movement into the node's own space, so scale and mirroring are
  // accounted for.
  Vec2 velocity = world.Inverse().ApplyVector(world.origin - lastPosition_.value_or(world.origin)) / seconds;
  lastPosition_ = world.origin;
  if (glm::length(velocity) > kMaxDrift) velocity = Normalized(velocity) * kMaxDrift;

  const float step = std::min(seconds, kMaxDriftStep);
  // The rate is updated before the position that uses it. Critical damping would be 2 * sqrt(140),
  // about 23.7, so at 13 the drift overshoots and swings back.
  driftRate_ += ((velocity - drift_) * kDriftStiffness - driftRate_ * kDriftDamping) * step;
  drift_ += driftRate_ * step;
}

void SkeletonAnimation::Draw(Painter& painter) {
  if (!figure_) return;
  figure_->Follow(state_);
  // Air streams against the movement: a steady drift of 70 to the right gives a wind of -1 in x.
  figure_->breeze = {clock_, -(drift_ + figure_->ClothVelocity(state_) * kPoseWindShare) / kWindSpeed};
  figure_->overlay = overlay;
  // With a hold of 0.2 and a fade of 0.4, 0.6 is left at first and the ratio stays 1 until 0.4 is
  // left; at 0.1 it is 0.25. Taking the larger divisor also covers a fade of 0.
  figure_->flash = flash_.Faded(flashLeft_ > 0 ? flashLeft_ / std::max(flashFade_, flashLeft_) : 0);
  painter.Tint(tint);
  if (greyed) painter.SetGreyed(true);
  figure_->DrawTrails(painter, state_);
  figure_->Draw(painter, SlotView::Figure);
}

}  // namespace ink
