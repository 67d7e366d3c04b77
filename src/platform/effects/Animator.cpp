/*
 * Runs one clip at a time: Begin selects it and shows its first frame, and Update moves the time
 * on, raises the cues that are due, applies the tracks, then loops or finishes. Listeners may call
 * Play or Stop in the middle of this, so `clip_` and `playCount_` are checked again after such
 * calls.
 */
#include "platform/effects/Animator.h"

#include <cmath>
#include <optional>

#include "platform/base/Assets.h"
#include "platform/scene/TemplateReader.h"

namespace ink {
namespace {

/// Frames summed in floats fall a hair short of a round time, which must not cost a whole frame.
constexpr float kTimeSlack = 1e-4f;

}  // namespace

INK_COMPONENT(Animator);

void Animator::Play(std::string_view state) { Begin(State(state)); }

bool Animator::HasState(std::string_view state) const {
  return std::ranges::find(clips_, state, &NodeClip::name) != clips_.end();
}

float Animator::Length(std::string_view state) { return State(state).length; }

// Multiplies, from `node` up to the animator's own node, the range of scales each can take. A
// parent scale of 2 and keys from 0.5 to 1.5 give 1 to 3.
std::pair<float, float> Animator::WorldScaleRange(const Node& node) const {
  // The geometric mean of the two axes, so a scale of (4, 1) counts as 2.
  const auto magnitude = [](Vec2 scale) { return std::sqrt(std::abs(scale.x * scale.y)); };
  const Node* top = &GetNode();
  const Node* above = top->Parent();
  const float outside = above ? magnitude(above->WorldScale()) : 1;
  std::pair range(outside, outside);
  for (const Node* each = &node; each; each = each == top ? nullptr : each->Parent()) {
    std::optional<std::pair<float, float>> keyed;
    for (const NodeClip& clip : clips_) {
      for (const NodeTrack& track : clip.tracks) {
        const auto scales = track.Target() == each ? track.ScaleRange() : std::nullopt;
        if (!scales) continue;
        keyed =
            keyed ? std::pair(std::min(keyed->first, scales->first), std::max(keyed->second, scales->second))
                  : *scales;
      }
    }
    // Used only when no clip keys this node's scale.
    const float present = magnitude(each->Scale());
    const auto [least, most] = keyed.value_or(std::pair(present, present));
    range = {range.first * least, range.second * most};
  }
  return range;
}

void Animator::Load(TemplateReader& reader) {
  clock_.Load(reader);
  reader.Read("speed", speed);
  if (!reader.Children("track").empty()) clips_.emplace_back(reader.Source(), GetNode());
  for (const Element* clip : reader.Children("clip")) {
    clip->Require("name", clips_.emplace_back(*clip, GetNode()).name);
  }

  const auto require = [&](const std::string& state) {
    if (!state.empty() && !HasState(state)) reader.Fail("there is no clip \"" + state + '"');
  };
  // Checked once all the clips are read, so that a clip may name a later one as its next.
  for (const NodeClip& clip : clips_) require(clip.next);
  const auto first = reader.Get<std::string>("play", "");
  require(first);
  // Points into `clips_`, so it is taken after the last clip is added; growth would move them.
  if (HasState(first)) first_ = &State(first);
}

void Animator::OnEnable() {
  // OnDisable clears `clip_`, so one found here was asked for while the animator was disabled, and
  // goes before `first_`.
  clock_.Restart(GetNode());
  if (NodeClip* clip = clip_ ? clip_ : first_) Begin(*clip);
}

void Animator::Update() {
  if (!clip_) return;
  time_ += clock_.Tick() * speed;
  if (!RaiseCues()) return;
  NodeClip& clip = *clip_;
  const int play = playCount_;
  const bool atEnd = time_ + kTimeSlack >= clip.length;
  if (atEnd) {
    // With a length of 1, a time of 1.02 wraps to 0.02. The slack can end a lap slightly early,
    // and the max then keeps the time from going below 0.
    time_ = clip.loop ? std::fmod(std::max(time_ - clip.length, 0.0f), clip.length) : clip.length;
    nextCue_ = 0;
  }
  for (NodeTrack& track : clip.tracks) track.Apply(time_);
  if (atEnd && !clip.loop && play == playCount_) Finish(clip);
}

NodeClip& Animator::State(std::string_view name) {
  const auto found = std::ranges::find(clips_, name, &NodeClip::name);
  if (found != clips_.end()) return *found;
  throw ContentError(GetNode().Path() + ": the animator has no clip \"" + std::string(name) + '"');
}

void Animator::Begin(NodeClip& clip) {
  clip_ = &clip;
  time_ = 0;
  nextCue_ = 0;
  // Counts restarts of the same clip too, which comparing clip pointers would miss.
  ++playCount_;
  if (!IsRunning()) return;
  for (NodeTrack& track : clip.tracks) track.Apply(0);
}

bool Animator::RaiseCues() {
  const int play = playCount_;
  while (nextCue_ < clip_->cues.size() && clip_->cues[nextCue_].time <= time_ + kTimeSlack) {
    onEvent.Raise(clip_->cues[nextCue_++].name);
    if (!clip_ || play != playCount_) return false;
  }
  return true;
}

void Animator::Finish(const NodeClip& clip) {
  // Cleared before the next clip starts, and that starts before onFinished is raised, so a
  // listener's own Play has the last word.
  clip_ = nullptr;
  // The clip's last key may have hidden the animator.
  if (IsRunning() && !clip.next.empty()) Play(clip.next);
  onFinished.Raise(clip.name);
}

}  // namespace ink
