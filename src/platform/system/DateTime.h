#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ink {

/// A signed length of time in ticks of 100 nanoseconds.
struct TimeSpan {
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  int64_t ticks = 0;

  static constexpr TimeSpan FromMilliseconds(int64_t count) { return {count * kTicksPerMillisecond}; }
  static constexpr TimeSpan FromSeconds(int64_t count) { return {count * kTicksPerSecond}; }
  static constexpr TimeSpan FromMinutes(int64_t count) { return {count * kTicksPerMinute}; }
  static constexpr TimeSpan FromHours(int64_t count) { return {count * kTicksPerHour}; }
  static constexpr TimeSpan FromDays(int64_t count) { return {count * kTicksPerDay}; }

  /// The components, each truncated toward zero and negative for a negative span.
  constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

  constexpr double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }

  constexpr TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  constexpr TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
  constexpr TimeSpan operator-() const { return {-ticks}; }
  constexpr auto operator<=>(const TimeSpan&) const = default;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A wall-clock reading with no zone attached: ticks of 100 nanoseconds since 0001-01-01 00:00:00.
struct DateTime {
  /// The last tick of the year 9999.
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

  int64_t ticks = 0;

  /// The arguments must name a real date.
  static DateTime FromCalendar(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  /// Empty outside the years 1 to 9999.
  static std::optional<DateTime> FromTicks(int64_t ticks);
  /// Reads "2026-01-05T10:00:00", with an optional fraction. A zone suffix ("Z", "+07:00") is dropped.
  static std::optional<DateTime> Parse(std::string_view text);

  /// Writes "2026-01-05T10:00:00", followed by the fraction of the second when there is one.
  std::string ToIso() const;

  int Year() const;
  int Month() const;
  int Day() const;
  DayOfWeek Weekday() const;
  /// The midnight that began this day.
  constexpr DateTime Date() const { return {ticks - ticks % TimeSpan::kTicksPerDay}; }
  constexpr TimeSpan TimeOfDay() const { return {ticks % TimeSpan::kTicksPerDay}; }

  constexpr DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
  constexpr DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
  constexpr TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
  constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  constexpr auto operator<=>(const DateTime&) const = default;
};

}  // namespace ink
