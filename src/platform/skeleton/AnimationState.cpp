/*
 * Keeps time for the animations on each track and works out the pose they add up to. `Advance`
 * moves the clocks, reports events and ends, and starts queued entries through `Start`; `Apply`
 * only reads the result, and can look back into the recent past. Since callbacks may change a
 * track in the middle of a step, each change of its current entry raises `revision`, and the code
 * that called back compares it before going on.
 */
#include "platform/skeleton/AnimationState.h"

#include "platform/base/Assets.h"
#include "platform/base/Math.h"
#include "platform/skeleton/Animation.h"

namespace ink {
namespace {

/// Frame times add up with rounding errors; a moment this close counts as reached.
constexpr float kSlack = 1e-4f;

}  // namespace

// The entries point into the old set and are looked up by the names stored there, so the old set
// must still exist during this call.
void AnimationState::SetAnimations(const AnimationSet* animations) {
  animations_ = animations;
  const auto carryOver = [&](Entry& entry) {
    if (entry.animation) entry.animation = animations ? animations->Find(entry.animation->name) : nullptr;
  };
  for (Track& track : tracks_) {
    std::ranges::for_each(track.entries, carryOver);
    std::ranges::for_each(track.queue, carryOver);
    std::erase_if(track.queue, [](const Entry& entry) { return !entry.animation; });
    track.queue.reserve(track.entries.size());
    // Without its current animation the track is emptied, fades included. If only an older entry
    // is lost, `Apply` stops at the gap.
    if (!track.entries[0].animation) track.entries = {};
    ++track.revision;
  }
}

bool AnimationState::HasAnimation(std::string_view name) const {
  return animations_ && animations_->Find(name);
}

const Animation& AnimationState::Require(std::string_view name) const {
  const Animation* animation = animations_ ? animations_->Find(name) : nullptr;
  if (!animation) throw ContentError("the skeleton has no animation \"" + std::string(name) + '"');
  return *animation;
}

float AnimationState::Duration(std::string_view name) const { return Require(name).Duration(); }

void AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  // Looked up before anything changes, so an unknown name leaves the track as it was.
  const Animation& animation = Require(name);
  tracks_.at(track).queue.clear();
  Start(tracks_[track], {&animation, loop});
}

void AnimationState::AddAnimation(int index, std::string_view name, bool loop, float delay) {
  const Animation& animation = Require(name);
  Track& track = tracks_.at(index);
  const Entry& current = track.entries[0];
  float wait = delay;
  if (!track.queue.empty()) {
    // A queued entry's wait counts from the start of the one before it, hence that one's whole
    // duration.
    wait += track.queue.back().animation->Duration();
  } else if (current.animation) {
    const float duration = current.animation->Duration();
    // What is left of the current round: 5 seconds into a loop of 2, 1 second remains. For an
    // animation already past its end, nothing remains but the delay.
    wait += duration - (current.loop ? std::fmod(current.time, duration) : std::min(current.time, duration));
  } else if (delay <= 0) {
    Start(track, {&animation, loop});
    return;
  }
  // The wait is stored as a negative time that counts up to 0. A negative delay can bring the
  // start forward, but no earlier than now.
  track.queue.push_back({&animation, loop, -std::max(wait, 0.0f)});
}

void AnimationState::ClearTrack(int index) {
  Track& track = tracks_.at(index);
  // The older entries go as well, so the animation is cut off without a fade.
  track.entries = {};
  track.queue.clear();
  ++track.revision;
}

void AnimationState::ClearTracks() {
  for (int track = 0; track < kTrackCount; ++track) ClearTrack(track);
}

const Animation* AnimationState::Playing(int track) const { return tracks_.at(track).entries[0].animation; }

std::string_view AnimationState::Current(int track) const {
  const Animation* animation = Playing(track);
  return animation ? animation->name : std::string_view();
}

float AnimationState::TrackTime(int track) const { return tracks_.at(track).entries[0].time; }

void AnimationState::Start(Track& track, Entry entry) {
  // Ages every entry by one place; the oldest of the four drops out. Their times stay as they were
  // left, which `Apply` relies on.
  std::shift_right(track.entries.begin(), track.entries.end(), 1);
  // Built anew without the time, so that it starts at 0.
  track.entries[0] = {entry.animation, entry.loop};
  ++track.revision;
  // Comes last, because the callback may already start something else on this track.
  if (onStart) onStart(entry.animation->name);
}

void AnimationState::Advance(float seconds) {
  if (seconds <= 0) return;
  for (Track& track : tracks_) Advance(track, seconds);
}

// Splits the step where a queued entry falls due. With 0.1 seconds to go and an entry due in 0.04,
// the current animation gets 0.04 and the next one starts and gets the other 0.06. Only the front
// of the queue counts down.
void AnimationState::Advance(Track& track, float seconds) {
  while (true) {
    const bool nextIsDue = !track.queue.empty() && -track.queue.front().time <= seconds;
    const float step = nextIsDue ? -track.queue.front().time : seconds;
    if (!track.queue.empty()) track.queue.front().time += step;

    if (Entry& current = track.entries[0]; current.animation) {
      const float from = current.time;
      // Runs on past the end even without a loop, which is how `Sample` can repeat the sustained
      // stretch.
      current.time += step;
      // A callback replaced the current entry, so the rest of this step is dropped.
      if (!Announce(track, from, current.time)) return;
    }
    if (!nextIsDue) return;

    const Entry next = track.queue.front();
    track.queue.erase(track.queue.begin());
    Start(track, next);
    seconds -= step;
  }
}

// Reports the moments after `from`, up to and including `to`. Returns false as soon as a callback
// has changed the current entry, since `animation` may then no longer be the one playing.
bool AnimationState::Announce(const Track& track, float from, float to) {
  const Animation& animation = *track.entries[0].animation;
  const bool loop = track.entries[0].loop;
  const uint32_t revision = track.revision;
  const float duration = animation.Duration();
  const auto passes = [&](float moment) {
    // The slack on both sides makes neighbouring steps meet: an event at 0.5 fires in a step that
    // ends at 0.49995, and the next step skips it. A step from 0 also takes in events at time 0.
    return (from == 0 ? to > 0 : moment > from + kSlack) && moment <= to + kSlack;
  };

  // Goes through each round that the step touches. From 2.3 to 4.1 with a duration of 1, these are
  // rounds 2, 3 and 4, with completions at 3 and 4.
  for (int round = loop ? static_cast<int>(from / duration) : 0;; ++round) {
    const float start = static_cast<float>(round) * duration;
    for (const AnimationEvent& event : animation.events) {
      if (onEvent && passes(start + event.time)) onEvent(animation.name, event.name);
      if (track.revision != revision) return false;
    }
    if (onComplete && passes(start + duration)) onComplete(animation.name);
    if (track.revision != revision) return false;
    if (!loop || start + duration > to + kSlack) return true;
  }
}

void AnimationState::Apply(Pose& pose, float secondsAgo) const {
  for (const Track& track : tracks_) {
    const auto& entries = track.entries;
    const auto hasOlder = [&](size_t i) { return i + 1 < entries.size() && entries[i + 1].animation; };
    if (!entries[0].animation) continue;

    // Go back to the entry that was current then, and on to the oldest one that still showed through it.
    size_t newest = 0;
    // An older entry's time stopped when it was replaced. If the current one is 0.1 in, 0.3
    // seconds ago was 0.2 before the end of the entry behind it.
    float rewind = secondsAgo;
    while (rewind > entries[newest].time && hasOlder(newest)) rewind -= entries[newest++].time;
    const auto timeOf = [&](size_t i) {
      return std::max(0.0f, entries[i].time - (i == newest ? rewind : 0));
    };
    // An entry still within its fade lets the one behind it show through, so the search goes on
    // until one has faded in fully or none is older.
    size_t oldest = newest;
    while (timeOf(oldest) < entries[oldest].animation->fade && hasOlder(oldest)) ++oldest;

    // Each entry is sampled over what the lower tracks left, so a control that the new animation
    // does not key fades back to that instead of keeping the old animation's value.
    const Pose below = pose;
    entries[oldest].animation->Sample(timeOf(oldest), entries[oldest].loop, pose);
    for (size_t i = oldest; i-- > newest;) {
      Pose target = below;
      entries[i].animation->Sample(timeOf(i), entries[i].loop, target);
      // Entries newer than `oldest` passed the test above with a time below their fade, so the
      // fade is above 0 and the ratio below 1.
      animations_->Blend(pose, target, Evaluate(Ease::OutSine, timeOf(i) / entries[i].animation->fade));
    }
  }
}

}  // namespace ink
