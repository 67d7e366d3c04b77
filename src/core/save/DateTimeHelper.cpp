/*
 * Supplies the device's local time and turns local dates into text with a UTC offset and back.
 * Writing appends the device's current offset; reading takes the offset found in the text and
 * shifts the date to the device's current one, so a date written in one zone keeps its instant in
 * another. A text without an offset is taken as local time already.
 */
#include "core/save/DateTimeHelper.h"

#include <cmath>
#include <cstdio>

#include <fmt/core.h>

#include "platform/system/Device.h"

namespace ink::DateTimeHelper {
namespace {

constexpr int kMinutesPerHour = 60;

/// Local time minus UTC. The two clocks are read a moment apart, hence the rounding.
int ZoneMinutes() {
  return static_cast<int>(std::lround((Device::LocalNow() - Device::UtcNow()).TotalMinutes()));
}

/// The offset that ends a date text; empty when it states none.
std::optional<int> StatedZoneMinutes(std::string_view text) {
  if (text.ends_with('Z')) return 0;
  // Searching from the 'T' keeps the hyphens of the date from being taken for a sign; without a
  // 'T' the search starts at npos and finds nothing.
  const size_t sign = text.find_first_of("+-", text.find('T'));
  if (sign == std::string_view::npos) return std::nullopt;
  int hours = 0;
  int minutes = 0;
  if (std::sscanf(std::string(text.substr(sign + 1)).c_str(), "%2d:%2d", &hours, &minutes) < 1) {
    return std::nullopt;
  }
  return (text[sign] == '-' ? -1 : 1) * (hours * kMinutesPerHour + minutes);
}

}  // namespace

DateTime GetTimeNow() { return Device::LocalNow(); }

int TimeEndOfDay() {
  constexpr TimeSpan kEndOfDay = TimeSpan::FromDays(1) - TimeSpan::FromMilliseconds(1);
  return static_cast<int>((kEndOfDay - GetTimeNow().TimeOfDay()).TotalSeconds());
}

std::string ToStoredText(DateTime local) {
  if (local == DateTime{}) return local.ToIso();
  const int zone = ZoneMinutes();
  return fmt::format("{}{}{:02}:{:02}", local.ToIso(), zone < 0 ? '-' : '+', std::abs(zone) / kMinutesPerHour,
                     std::abs(zone) % kMinutesPerHour);
}

std::optional<DateTime> FromStoredText(std::string_view text) {
  const std::optional<DateTime> written = DateTime::Parse(text);
  const std::optional<int> zone = StatedZoneMinutes(text);
  if (!written || !zone) return written;
  // A text at +02:00 read on a device at +05:00 moves by 300 - 120 = 180 minutes.
  const DateTime local = *written + TimeSpan::FromMinutes(ZoneMinutes() - *zone);
  return DateTime::FromTicks(local.ticks).value_or(*written);
}

}  // namespace ink::DateTimeHelper
