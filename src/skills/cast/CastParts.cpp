/*
 * Holds the small parts that cast skills share: sounds that respect the sound setting, a turn for
 * mirrored owners, and a figure with a checked clip. Each is loaded first; after that,
 * `CastSounds::Start` must open each use, since it rearms the strike sound.
 */
#include "skills/cast/CastParts.h"

#include "core/save/DataManager.h"
#include "platform/audio/Audio.h"
#include "platform/effects/Animator.h"
#include "platform/scene/TemplateReader.h"

namespace ink {

void CastSounds::Play(const AudioClip& clip) {
  if (clip && DataManager::I().isSoundOn) Audio::PlayOneShot(clip);
}

void CastSounds::Load(const TemplateReader& reader) {
  reader.Read("clipTu", clipTu);
  reader.Read("clipChuong", clipChuong);
  reader.Read("playClipChuongAwake", playClipChuongAwake);
}

void CastSounds::Start() {
  _isPlaySound = false;
  Play(clipTu);
  if (playClipChuongAwake) Strike();
}

void CastSounds::Strike() {
  if (!std::exchange(_isPlaySound, true)) Play(clipChuong);
}

void FlipTurn::Load(const TemplateReader& reader) {
  const auto euler = reader.Get("eulerSkillFlip", std::vector<float>{0, 0, 0});
  if (euler.size() != 3) reader.Fail("\"eulerSkillFlip\" needs three angles");
  const auto sign = [](float degrees) { return Direction(degrees).x < 0 ? -1 : 1; };
  // A turn about y mirrors x, and one about x mirrors y, hence the swapped order. {0, 180, 30}
  // gives the mirror {-1, 1} and 30 degrees in the plane.
  mirror_ = {sign(euler[1]), sign(euler[0])};
  degrees_ = euler[2];
}

void FlipTurn::Apply(Node& node, bool isFlipped) const {
  // Taking the absolute scale first drops the mirror of an earlier call, so repeated calls do not
  // flip the node back and forth.
  node.SetScale(glm::abs(node.Scale()) * (isFlipped ? mirror_ : Vec2(1)));
  node.SetWorldRotation(isFlipped ? degrees_ : 0);
}

void SkillFigure::Load(const TemplateReader& reader, std::string_view id, std::string_view clipAttribute) {
  reader.Bind(id, animator_);
  reader.Require(clipAttribute, clip_);
  if (!animator_->HasState(clip_)) reader.Fail(std::string(id) + " has no clip \"" + clip_ + '"');
}

void SkillFigure::Play() const { animator_->Play(clip_); }

void SkillFigure::Stop() const { animator_->Stop(); }

Node& SkillFigure::GetNode() const { return animator_->GetNode(); }

}  // namespace ink
