#pragma once

#include <string>

#include "platform/system/DateTime.h"

/// The ways in which a countdown is written. The examples show 1 day, 2 h, 3 min and 4 s.
namespace ink::TimeText {

/// Shown in place of a countdown that has not been started.
inline constexpr char kUnknown[] = "...";

std::string WholeHoursClock(TimeSpan span);      ///< 26:03:04
std::string ComponentClock(TimeSpan span);       ///< 02:03:04
std::string HourMinute(TimeSpan span);           ///< 02:03
std::string LetteredClock(TimeSpan span);        ///< 02H 03M 04S
std::string DayClock(TimeSpan span);             ///< 1D 02H 03M
std::string DayClockWithSeconds(TimeSpan span);  ///< 1D 02H 03M 04S

}  // namespace ink::TimeText
