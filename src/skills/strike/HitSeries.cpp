/*
 * Answers whether a blow is due from the time of the last one and a running count.
 */
#include "skills/strike/HitSeries.h"

#include <algorithm>
#include <limits>

#include "platform/base/Time.h"

namespace ink {

// Minus infinity makes the elapsed time exceed any interval.
void HitSeries::Restart() { RestartAt(-std::numeric_limits<double>::infinity()); }

void HitSeries::RestartAt(double now) {
  hitTime = 0;
  lastHitTime = now;
}

Blow HitSeries::Next(double now) {
  if (order == HitOrder::Single) return Blow::End;
  if (order == HitOrder::TallyThenFinish && hitTime >= hitCount) return Blow::End;
  // An interval of a whole number of frames takes one frame more, whatever the rounding.
  if (now - lastHitTime <= Interval() + Time::kTolerance) return Blow::None;
  lastHitTime = now;
  const Blow counted = Count();
  return order == HitOrder::Counted ? counted : Blow::Normal;
}

// Counting comes before comparing: a `hitCount` of 3 gives Normal, Normal, End.
Blow HitSeries::Count() { return ++hitTime < hitCount ? Blow::Normal : Blow::End; }

float HitSeries::Interval() const {
  if (hitTimerCustom.empty()) return hitTimer;
  // With {0.1, 0.3}, the first hit waits 0.1 and all later ones 0.3.
  return hitTimerCustom[std::min(static_cast<size_t>(hitTime), hitTimerCustom.size() - 1)];
}

}  // namespace ink
