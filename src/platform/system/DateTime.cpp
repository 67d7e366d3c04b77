/*
 * Converts between tick counts, calendar fields and ISO text. Dates go through `std::chrono` as
 * whole days counted from `kFirstDay`, and the time of day is added or split off as plain ticks.
 * `Parse` checks the form of the text first, then the ranges, and only then calls `FromCalendar`,
 * which does no checking of its own.
 */
#include "platform/system/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <chrono>

namespace ink {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
/// '0' stands for any digit.
constexpr std::string_view kIsoShape = "0000-00-00T00:00:00";

chrono::sys_days DayOf(DateTime time) {
  return kFirstDay + chrono::days(time.ticks / TimeSpan::kTicksPerDay);
}

chrono::year_month_day CalendarDate(int year, int month, int day) { return chrono::year(year) / month / day; }

bool IsDigit(char letter) { return std::isdigit(static_cast<unsigned char>(letter)) != 0; }

bool HasShape(std::string_view text, std::string_view shape) {
  // Texts of different lengths are never equal, so a text that is cut short fails as well.
  return std::ranges::equal(text, shape, [](char letter, char wanted) {
    return wanted == '0' ? IsDigit(letter) : letter == wanted;
  });
}

bool IsZoneSuffix(std::string_view text) {
  // Only the form of an offset is checked, and it is not applied: "10:00:00+07:00" reads as
  // 10:00:00.
  return text.empty() || text == "Z" || HasShape(text, "+00:00") || HasShape(text, "-00:00");
}

int Number(std::string_view digits) {
  int number = 0;
  for (const char digit : digits) number = number * 10 + (digit - '0');
  return number;
}

/// Takes ".1234567" off the front of `text`.
TimeSpan TakeFraction(std::string_view& text) {
  TimeSpan fraction;
  if (!text.starts_with('.')) return fraction;
  text.remove_prefix(1);
  // The first digit is worth 1,000,000 ticks, so ".25" gives 2,000,000 + 500,000 = 2,500,000.
  // After seven digits `place` is 0, and further digits are consumed without effect.
  for (int64_t place = TimeSpan::kTicksPerSecond / 10; !text.empty() && IsDigit(text.front()); place /= 10) {
    fraction.ticks += (text.front() - '0') * place;
    text.remove_prefix(1);
  }
  return fraction;
}

}  // namespace

DateTime DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second) {
  // Counted from the first day, so 0001-01-01 is 0 ticks and 0001-01-02 is one day's worth.
  const chrono::days days = chrono::sys_days(CalendarDate(year, month, day)) - kFirstDay;
  return DateTime{} + TimeSpan::FromDays(days.count()) + TimeSpan::FromHours(hour) +
         TimeSpan::FromMinutes(minute) + TimeSpan::FromSeconds(second);
}

std::optional<DateTime> DateTime::FromTicks(int64_t ticks) {
  if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
  return DateTime{ticks};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  if (!HasShape(text.substr(0, kIsoShape.size()), kIsoShape)) return std::nullopt;
  const int year = Number(text.substr(0, 4));
  const int month = Number(text.substr(5, 2));
  const int day = Number(text.substr(8, 2));
  const int hour = Number(text.substr(11, 2));
  const int minute = Number(text.substr(14, 2));
  const int second = Number(text.substr(17, 2));
  // `chrono` accepts a year 0, which would give negative ticks, so it is refused separately.
  // `ok()` refuses days that the month lacks, such as 2023-02-29.
  if (year < 1 || !CalendarDate(year, month, day).ok()) return std::nullopt;
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;

  // What is left is the optional fraction and then the zone. Anything else after them fails the
  // whole text.
  text.remove_prefix(kIsoShape.size());
  const TimeSpan fraction = TakeFraction(text);
  if (!IsZoneSuffix(text)) return std::nullopt;
  return FromCalendar(year, month, day, hour, minute, second) + fraction;
}

std::string DateTime::ToIso() const {
  const TimeSpan time = TimeOfDay();
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), time.Hours(),
                                 time.Minutes(), time.Seconds());
  if (const int64_t fraction = ticks % TimeSpan::kTicksPerSecond; fraction != 0) {
    text += fmt::format(".{:07}", fraction);
    // 2,500,000 ticks are written as ".2500000" and trimmed to ".25". The fraction is not zero
    // here, so a digit always remains after the point.
    text.erase(text.find_last_not_of('0') + 1);
  }
  return text;
}

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(DayOf(*this)).year()); }

int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).day()));
}

DayOfWeek DateTime::Weekday() const {
  // `c_encoding` counts from Sunday as 0, so the order of `DayOfWeek` must stay as it is.
  return static_cast<DayOfWeek>(chrono::weekday(DayOf(*this)).c_encoding());
}

}  // namespace ink
