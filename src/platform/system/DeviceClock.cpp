/*
 * Tells the time from one of two sources: the system clock, or a given start time advanced by the
 * frame count. The choice is made when `WallClock` is constructed, and `ShiftClock` adds to an
 * offset that applies to both.
 */
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "platform/Engine.h"
#include "platform/base/Global.h"
#include "platform/system/Device.h"

namespace ink::Device {
namespace {

struct WallClock {
  WallClock() {
    const std::string& text = Engine::Current().Options().now;
    if (text.empty()) return;
    start = DateTime::Parse(text);
    if (!start) throw std::runtime_error("\"" + text + "\" is not a time like 2026-01-05T10:00:00");
  }

  /// Set when the clock is simulated. Such a device lies in the zone of UTC.
  std::optional<DateTime> start;
  TimeSpan shift;
};

DateTime SystemUtc() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // The system clock counts from 1970 and `DateTime` from the year 1, so the date of the epoch is
  // added.
  return DateTime::FromCalendar(1970, 1, 1) + TimeSpan{std::chrono::duration_cast<Ticks>(sinceEpoch).count()};
}

TimeSpan SystemZone() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // `tm_gmtoff` is in seconds east of UTC and includes daylight saving. If the conversion fails,
  // local time equals UTC.
  return TimeSpan::FromSeconds(localtime_r(&now, &local) ? local.tm_gmtoff : 0);
}

}  // namespace

DateTime UtcNow() {
  const WallClock& clock = Global<WallClock>();
  if (!clock.start) return SystemUtc() + clock.shift;
  const double played = static_cast<double>(Time::Frame()) * Time::kStep;
  // Rounded to whole milliseconds from the total played, so rounding errors do not add up over the
  // frames.
  return *clock.start + TimeSpan::FromMilliseconds(std::llround(played * 1000)) + clock.shift;
}

DateTime LocalNow() { return Global<WallClock>().start ? UtcNow() : UtcNow() + SystemZone(); }

void ShiftClock(TimeSpan by) { Global<WallClock>().shift.ticks += by.ticks; }

}  // namespace ink::Device
