#include "platform/ui/ScrollMotion.h"

#include <algorithm>
#include <cmath>

namespace ink {
namespace {

// Rates are per second, and every step is the exact solution, so the feel is the same at any frame rate.
constexpr float kFrictionRate = 3.0f;
constexpr float kSpringRate = 18.0f;
constexpr float kVelocityTrackingRate = 25.0f;
constexpr float kMaxSpeed = 6000.0f;
constexpr float kRestSpeed = 12.0f;
constexpr float kRestDistance = 0.5f;

/// How far the content follows a finger that pulls past the end; it nears `slack` and never reaches it.
float Resisted(float pull, float slack) {
  return pull == 0 ? 0 : pull * slack / (std::abs(pull) + 2 * slack);
}

/// The inverse of `Resisted`.
float PullFor(float overshoot, float slack) {
  return 2 * overshoot * slack / std::max(slack - std::abs(overshoot), 1.0f);
}

}  // namespace

void ScrollMotion::SetLimits(float range, float slack) {
  range_ = std::max(range, 0.0f);
  slack_ = slack;
}

void ScrollMotion::Grab() {
  held_ = true;
  target_.reset();
  velocity_ = 0;
  previousOffset_ = offset_;
  grabOffset_ = Clamped(offset_) + PullFor(offset_ - Clamped(offset_), slack_);
}

void ScrollMotion::Drag(float travel) {
  if (!held_) return;
  const float wanted = grabOffset_ + travel;
  offset_ = Clamped(wanted) + Resisted(wanted - Clamped(wanted), slack_);
}

void ScrollMotion::Release() {
  held_ = false;
  velocity_ = std::clamp(velocity_, -kMaxSpeed, kMaxSpeed);
}

float ScrollMotion::RestingOffset() const { return Clamped(offset_ + velocity_ / kFrictionRate); }

void ScrollMotion::JumpTo(float offset) {
  held_ = false;
  target_.reset();
  velocity_ = 0;
  offset_ = Clamped(offset);
}

void ScrollMotion::GlideTo(float offset) {
  held_ = false;
  target_ = Clamped(offset);
}

void ScrollMotion::Step(float seconds) {
  if (seconds <= 0) return;
  if (held_) {
    const float measured = (offset_ - previousOffset_) / seconds;
    velocity_ = std::lerp(measured, velocity_, std::exp(-kVelocityTrackingRate * seconds));
    previousOffset_ = offset_;
  } else if (target_ || offset_ != Clamped(offset_)) {
    SpringTowards(Clamped(Destination()), seconds);
  } else {
    const float slowed = velocity_ * std::exp(-kFrictionRate * seconds);
    offset_ += (velocity_ - slowed) / kFrictionRate;
    velocity_ = std::abs(slowed) < kRestSpeed ? 0 : slowed;
  }
}

bool ScrollMotion::IsMoving() const {
  return held_ || target_ || velocity_ != 0 || offset_ != Clamped(offset_);
}

float ScrollMotion::Speed() const { return std::abs(velocity_); }

float ScrollMotion::Clamped(float offset) const { return std::clamp(offset, 0.0f, range_); }

// A critically damped spring: it keeps the speed that it starts with and does not oscillate.
void ScrollMotion::SpringTowards(float goal, float seconds) {
  const float gap = offset_ - goal;
  const float drift = velocity_ + kSpringRate * gap;
  const float decay = std::exp(-kSpringRate * seconds);
  offset_ = goal + (gap + drift * seconds) * decay;
  velocity_ = (velocity_ - kSpringRate * drift * seconds) * decay;
  if (std::abs(offset_ - goal) < kRestDistance && Speed() < kRestSpeed) JumpTo(goal);
}

}  // namespace ink
