/*
 * Pins the calendar arithmetic and the ISO text form: a tick is 100 nanoseconds, so the last one
 * prints seven decimals.
 */
#include "platform/system/DateTime.h"

#include <gtest/gtest.h>

namespace ink {
namespace {

TEST(DateTimeTest, TicksCountFromTheYearOne) {
  EXPECT_EQ(DateTime::FromCalendar(1970, 1, 1).ticks, 621'355'968'000'000'000);
  EXPECT_EQ(DateTime::FromTicks(DateTime::kMaxTicks)->ToIso(), "9999-12-31T23:59:59.9999999");
  EXPECT_FALSE(DateTime::FromTicks(DateTime::kMaxTicks + 1));
  EXPECT_EQ(DateTime::FromCalendar(2026, 1, 5).Weekday(), DayOfWeek::Monday);
}

TEST(DateTimeTest, ParsesOnlyRealTimes) {
  // The offset is accepted but not applied: 23:05 at +07:00 stays 23:05. Trailing zeros of the
  // fraction are not printed.
  EXPECT_EQ(DateTime::Parse("2024-02-29T23:05:09.25+07:00")->ToIso(), "2024-02-29T23:05:09.25");
  for (const char* bad :
       {"", "2026-01-05", "2025-02-29T00:00:00", "2026-01-05T24:00:00", "2026-01-05T10:00:00x"}) {
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  }
}

}  // namespace
}  // namespace ink
