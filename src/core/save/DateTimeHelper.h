#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/DateTime.h"

/// The device's local time, and the form in which saved records hold it.
namespace ink::DateTimeHelper {

DateTime GetTimeNow();
constexpr DateTime GetTimeNow(int64_t ticks) { return {ticks}; }
/// The whole seconds left of the local day.
int TimeEndOfDay();

/// ISO 8601 with the device's offset from UTC; the zero date has no offset.
std::string ToStoredText(DateTime local);
/// Reads ISO 8601 into local time, honouring an offset. Empty when the text is no date.
std::optional<DateTime> FromStoredText(std::string_view text);

}  // namespace ink::DateTimeHelper
