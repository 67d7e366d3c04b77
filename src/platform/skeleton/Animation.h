#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Ease.h"
#include "platform/skeleton/Pose.h"

namespace ink {

struct AnimationEvent {
  std::string name;
  float time = 0;
};

/// Poses in time. It has at least two keys, the first at 0, and lasts until the last.
struct Animation {
  struct Key {
    float time = 0;
    Ease ease = Ease::InOutSine;  ///< How this key is reached from the one before.
    Pose pose;
  };

  std::string name;
  std::vector<Key> keys;
  std::vector<AnimationEvent> events;  ///< In order of time.
  ControlSet keyed;
  /// Seconds over which it takes over from the animation before it.
  float fade = 0;
  /// Once it has completed, the stretch from here to the end repeats, so that a held pose stays alive.
  std::optional<float> sustain;

  float Duration() const { return keys.back().time; }

  /// Writes the keyed controls into `pose`.
  void Sample(float time, bool loop, Pose& pose) const;
};

/// The animations of one skeleton, by name.
class AnimationSet {
 public:
  using Animations = std::map<std::string, Animation, std::less<>>;

  AnimationSet() = default;
  AnimationSet(const Pose& setupPose, const ChannelSet& angles) : setupPose_(setupPose), angles_(angles) {}

  void Add(Animation animation);
  const Animation* Find(std::string_view name) const;
  const Animations& All() const { return animations_; }

  /// How the skeleton stands while nothing plays.
  const Pose& SetupPose() const { return setupPose_; }

  /// Moves `pose` toward `target`; angles go the short way round.
  void Blend(Pose& pose, const Pose& target, float weight) const;

 private:
  Animations animations_;
  Pose setupPose_;
  ChannelSet angles_;
};

}  // namespace ink
