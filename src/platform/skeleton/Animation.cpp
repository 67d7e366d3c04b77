/*
 * Turns a moment of an animation into control values, and keeps a skeleton's animations by name.
 * `Sample` overwrites the keyed controls of a pose, while `Blend` moves a whole pose part of the
 * way to another.
 */
#include "platform/skeleton/Animation.h"

#include "platform/base/Math.h"

namespace ink {

void Animation::Sample(float time, bool loop, Pose& pose) const {
  const float duration = Duration();
  if (time > duration) {
    const float from = loop ? 0 : sustain.value_or(duration);
    // With a duration of 2 and `sustain` at 1.5, a time of 2.7 becomes 1.5 + fmod(0.7, 0.5) = 1.7.
    // Without a stretch to repeat, the last key holds.
    time = from < duration ? from + std::fmod(time - duration, duration - from) : duration;
  }
  size_t next = 1;
  while (next + 1 < keys.size() && keys[next].time < time) ++next;
  const Key& from = keys[next - 1];
  const Key& to = keys[next];
  const float t = Evaluate(to.ease, Clamp01((time - from.time) / (to.time - from.time)));

  for (size_t i = 0; i < pose.controls.size(); ++i) {
    if (!keyed[i]) continue;
    Control& control = pose.controls[i];
    for (size_t k = 0; k < control.size(); ++k) {
      control[k] = Lerp(from.pose.controls[i][k], to.pose.controls[i][k], t);
    }
  }
}

void AnimationSet::Add(Animation animation) {
  const std::string name = animation.name;
  animations_.insert_or_assign(name, std::move(animation));
}

const Animation* AnimationSet::Find(std::string_view name) const {
  const auto found = animations_.find(name);
  return found == animations_.end() ? nullptr : &found->second;
}

void AnimationSet::Blend(Pose& pose, const Pose& target, float weight) const {
  size_t channel = 0;
  for (size_t i = 0; i < pose.controls.size(); ++i) {
    for (size_t k = 0; k < pose.controls[i].size(); ++k) {
      const float change = target.controls[i][k] - pose.controls[i][k];
      // `channel` runs on across all controls, in step with `angles_`. From 350 to 10 degrees the
      // change of -340 becomes 20, so half the weight gives 360 rather than 180.
      pose.controls[i][k] += (angles_[channel++] ? std::remainder(change, 360.0f) : change) * weight;
    }
  }
}

}  // namespace ink
