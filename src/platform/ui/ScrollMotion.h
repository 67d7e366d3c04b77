#pragma once

#include <optional>

namespace ink {

/// How a scroll moves along its one axis: it follows a finger, resists past its ends, coasts when let go,
/// springs back, and glides to a target. Offsets are in UI units from 0 to `Range`; times are in seconds.
class ScrollMotion {
 public:
  /// `range` is the greatest offset at rest; `slack` is the most that a finger can pull past either end.
  void SetLimits(float range, float slack);
  float Range() const { return range_; }
  float Offset() const { return offset_; }

  void Grab();
  /// `travel` is how far the finger has moved since `Grab`, towards greater offsets.
  void Drag(float travel);
  void Release();
  /// Where coasting at the present speed would end, within the range.
  float RestingOffset() const;

  void JumpTo(float offset);
  void GlideTo(float offset);
  /// Where a glide is heading, or else the offset.
  float Destination() const { return target_.value_or(offset_); }

  void Step(float seconds);
  bool IsHeld() const { return held_; }
  bool IsMoving() const;
  float Speed() const;

 private:
  float Clamped(float offset) const;
  void SpringTowards(float goal, float seconds);

  float range_ = 0;
  float slack_ = 0;
  float offset_ = 0;
  float velocity_ = 0;
  float grabOffset_ = 0;
  float previousOffset_ = 0;
  bool held_ = false;
  std::optional<float> target_;
};

}  // namespace ink
