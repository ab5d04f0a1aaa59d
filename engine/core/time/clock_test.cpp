/*
 * Tests the settable clock with fixed instants and the system clock against itself. The first kind
 * can compare exact values; the second has to allow for time passing between calls. Together they
 * check that local time, offset and UTC time agree.
 */
#include "engine/core/time/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(FakeClockTest, UnixMillisecondsAndAdvance) {
  FakeClock clock;
  EXPECT_EQ(clock.UnixMilliseconds(), 0);

  clock.SetUnixMilliseconds(1'700'000'000'123);
  EXPECT_EQ(clock.UnixMilliseconds(), 1'700'000'000'123);

  const auto steadyBefore = clock.SteadyNow();
  clock.Advance(1500ms);
  // 123 ms plus 1500 ms carries into the seconds: 000'123 becomes 001'623.
  EXPECT_EQ(clock.UnixMilliseconds(), 1'700'000'001'623);
  EXPECT_EQ(clock.SteadyNow() - steadyBefore, 1500ms);

  clock.SetUtc(std::chrono::system_clock::time_point(-1ms));  // rounds down, not toward zero
  EXPECT_EQ(clock.UnixMilliseconds(), -1);
  clock.SetSteady(std::chrono::steady_clock::time_point(42s));
  EXPECT_EQ(clock.SteadyNow().time_since_epoch(), 42s);
}

TEST(FakeClockTest, LocalTimeAppliesOffsetAcrossDayAndYearBoundaries) {
  struct Case {
    int64_t unixSeconds;
    int offsetMinutes;
    int year, month, day, hour, minute, second, weekday;
  };
  // Offsets are minutes and weekdays count from Sunday as 0. At -330 the time 23:30:15 becomes
  // 18:00:15 on the same day, while +60 moves it into the next year. In the leap year 2024, ten
  // past midnight on 29 February less 20 minutes is 23:50 on the 28th.
  const Case cases[] = {
      // 2024-12-31 23:30:15 UTC (Tuesday)
      {1735687815, 0, 2024, 12, 31, 23, 30, 15, 2},
      {1735687815, 60, 2025, 1, 1, 0, 30, 15, 3},
      {1735687815, -330, 2024, 12, 31, 18, 0, 15, 2},
      {1735687815, 345, 2025, 1, 1, 5, 15, 15, 3},
      // 2024-02-29 00:10:00 UTC
      {1709165400, -20, 2024, 2, 28, 23, 50, 0, 3},
      // One second before the epoch
      {-1, 0, 1969, 12, 31, 23, 59, 59, 3},
  };
  for (const Case& c : cases) {
    FakeClock clock;
    clock.SetUnixMilliseconds(c.unixSeconds * 1000);
    clock.SetTimeZoneOffsetMinutes(c.offsetMinutes);
    const std::tm local = clock.LocalTime();
    const std::string label = std::to_string(c.unixSeconds) + " @ " + std::to_string(c.offsetMinutes);
    EXPECT_EQ(local.tm_year + 1900, c.year) << label;
    EXPECT_EQ(local.tm_mon + 1, c.month) << label;
    EXPECT_EQ(local.tm_mday, c.day) << label;
    EXPECT_EQ(local.tm_hour, c.hour) << label;
    EXPECT_EQ(local.tm_min, c.minute) << label;
    EXPECT_EQ(local.tm_sec, c.second) << label;
    EXPECT_EQ(local.tm_wday, c.weekday) << label;
    // The struct holds seconds where the clock takes minutes.
    EXPECT_EQ(local.tm_gmtoff, c.offsetMinutes * 60L) << label;
    EXPECT_EQ(clock.TimeZoneOffsetMinutes(), c.offsetMinutes);
  }
}

TEST(SystemClockTest, LocalTimeAgreesWithReportedOffset) {
  SystemClock clock;
  // Take the offset and local time for one instant; retry if a second boundary splits them.
  for (int attempt = 0; attempt < 5; ++attempt) {
    const int64_t before = clock.UnixMilliseconds() / 1000;
    const std::tm local = clock.LocalTime();
    const int offset = clock.TimeZoneOffsetMinutes();
    const int64_t after = clock.UnixMilliseconds() / 1000;
    // The second changed between the calls, so the values may belong to different instants and
    // prove nothing.
    if (before != after) {
      continue;
    }
    // timegm may rewrite its argument, so it gets a copy. It reads the local fields as if they
    // were UTC, which leaves the offset as the difference: 3600 seconds for UTC+1.
    std::tm asUtc = local;
    const int64_t localAsUtcSeconds = ::timegm(&asUtc);
    EXPECT_EQ(localAsUtcSeconds - before, offset * 60LL);
    return;
  }
  FAIL() << "clock kept crossing second boundaries";
}

}  // namespace
}  // namespace engine
