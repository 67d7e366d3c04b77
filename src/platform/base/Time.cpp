/*
 * Keeps the clock that the whole game reads: Advance writes it once per frame, and the other
 * functions return its fields.
 */
#include "platform/base/Time.h"

#include <algorithm>
#include <utility>

#include "platform/base/Global.h"

namespace ink::Time {
namespace {

struct Clock {
  float scale = 1;
  float delta = 0;
  float unscaledDelta = 0;
  double wallDelta = 0;
  double unplayed = 0;
  double now = 0;
  double unscaledNow = 0;
  std::int64_t frame = 0;
};

}  // namespace

float Delta() { return Global<Clock>().delta; }
float UnscaledDelta() { return Global<Clock>().unscaledDelta; }
double WallDelta() { return Global<Clock>().wallDelta; }
double Now() { return Global<Clock>().now; }
double UnscaledNow() { return Global<Clock>().unscaledNow; }
std::int64_t Frame() { return Global<Clock>().frame; }
float Scale() { return Global<Clock>().scale; }
// A negative scale becomes 0, so scaled time can stop but not run backwards.
void SetScale(float scale) { Global<Clock>().scale = std::max(scale, 0.0f); }

void Advance(float seconds, double skippedSeconds, bool frozen) {
  Clock& clock = Global<Clock>();
  ++clock.frame;
  clock.unscaledDelta = seconds;
  clock.delta = seconds * clock.scale;
  clock.unplayed += seconds + skippedSeconds;
  if (frozen) return;
  // Frozen frames return before this and leave their time in `unplayed`. After two frozen steps of
  // 1/60, the next free one yields 3/60, and the sum starts again from 0.
  clock.wallDelta = std::exchange(clock.unplayed, 0);
  clock.now += clock.delta;
  clock.unscaledNow += seconds;
}

}  // namespace ink::Time
