#include "app/FramePacer.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Time.h"

namespace ink {
namespace {

/// After a longer stall the game goes on from where it stood, instead of racing to catch up.
constexpr double kMaxSteps = 4;

/// A step may run this early, so that a 60 Hz display with a little jitter gets exactly one a frame.
constexpr double kSlack = Time::kStep / 4;

}  // namespace

FramePacer::Plan FramePacer::Advance(double seconds) {
  owed_ += seconds;
  const double due = std::max(0.0, std::floor((owed_ + kSlack) / Time::kStep));
  owed_ -= due * Time::kStep;
  const double steps = std::min(due, kMaxSteps);
  return {static_cast<int>(steps), (due - steps) * Time::kStep};
}

double FramePacer::SecondsToNextStep() const { return std::max(0.0, Time::kStep - owed_); }

}  // namespace ink
