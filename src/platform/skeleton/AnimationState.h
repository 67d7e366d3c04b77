#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace ink {

class AnimationSet;
struct Animation;
struct Pose;

/// What a skeleton is playing: a few tracks, each with a current animation, a queue behind it and the
/// animations it is still fading from. A higher track overrides the bones that its animation keys.
/// An animation that does not loop holds its end. Callbacks may change the tracks freely.
class AnimationState {
 public:
  static constexpr int kTrackCount = 2;

  /// The names given to callbacks live as long as the skeleton's data.
  std::function<void(std::string_view animation)> onStart;
  /// Called at the end of an animation, and of each round of a loop; not when it is cut short.
  std::function<void(std::string_view animation)> onComplete;
  std::function<void(std::string_view animation, std::string_view event)> onEvent;

  /// Where names are looked up; it must outlive this. What is playing goes on under the same names.
  void SetAnimations(const AnimationSet* animations);
  bool HasAnimation(std::string_view name) const;
  /// In seconds. This and the next two throw `ContentError` for an unknown name.
  float Duration(std::string_view name) const;

  /// Starts the animation now, from its beginning, fading from the one before, and drops the queue.
  void SetAnimation(int track, std::string_view name, bool loop);
  /// Queues the animation to start `delay` seconds after the one before it completes.
  void AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
  void ClearTrack(int track);
  void ClearTracks();

  /// The name of the track's animation, or an empty text.
  std::string_view Current(int track = 0) const;
  /// Seconds since the track's animation started.
  float TrackTime(int track = 0) const;

  void Advance(float seconds);
  /// Blends every track, as it stood `secondsAgo`, over `pose`.
  void Apply(Pose& pose, float secondsAgo = 0) const;
  /// The track's animation, or null.
  const Animation* Playing(int track) const;

 private:
  struct Entry {
    const Animation* animation = nullptr;
    bool loop = false;
    /// Negative while a queued entry waits out its delay.
    float time = 0;
  };

  struct Track {
    /// The current entry, then those it fades from, newest first, each stopped where it was left.
    std::array<Entry, 4> entries;
    std::vector<Entry> queue;
    /// Changes whenever the current entry does, which tells `Advance` that a callback stepped in.
    uint32_t revision = 0;
  };

  const Animation& Require(std::string_view name) const;
  void Start(Track& track, Entry entry);
  void Advance(Track& track, float seconds);
  bool Announce(const Track& track, float from, float to);

  const AnimationSet* animations_ = nullptr;
  std::array<Track, kTrackCount> tracks_;
};

}  // namespace ink
