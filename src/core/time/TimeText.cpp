/*
 * Writes time spans as text from padded parts, each carrying its own sign, so a span that has run
 * below zero can still be shown.
 */
#include "core/time/TimeText.h"

#include <fmt/format.h>

#include <cmath>

namespace ink::TimeText {
namespace {

/// At least two digits, the sign apart: -5 is "-05".
std::string TwoDigits(int value) { return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value)); }

std::string Clock(int hours, TimeSpan span) {
  return fmt::format("{}:{}:{}", TwoDigits(hours), TwoDigits(span.Minutes()), TwoDigits(span.Seconds()));
}

}  // namespace

// Days are folded into the hours: 3 days and 5 minutes give "72:05:00".
std::string WholeHoursClock(TimeSpan span) {
  return Clock(static_cast<int>(std::floor(span.TotalHours())), span);
}

// Leaves out whole days, so it suits spans of up to a day; 5 seconds past the end give
// "00:00:-05".
std::string ComponentClock(TimeSpan span) { return Clock(span.Hours(), span); }

std::string HourMinute(TimeSpan span) {
  return fmt::format("{}:{}", TwoDigits(span.Hours()), TwoDigits(span.Minutes()));
}

std::string LetteredClock(TimeSpan span) {
  return fmt::format("{}H {}M {}S", TwoDigits(span.Hours()), TwoDigits(span.Minutes()),
                     TwoDigits(span.Seconds()));
}

std::string DayClock(TimeSpan span) {
  return fmt::format("{}D {}H {}M", span.Days(), TwoDigits(span.Hours()), TwoDigits(span.Minutes()));
}

std::string DayClockWithSeconds(TimeSpan span) {
  return fmt::format("{} {}S", DayClock(span), TwoDigits(span.Seconds()));
}

}  // namespace ink::TimeText
