/*
 * Implements the system clock on top of the operating system and a settable clock whose local time
 * follows from its stored UTC time and offset. Conversions to whole units round down, so times
 * before 1970 behave like later ones.
 */
#include "engine/core/time/Clock.h"

namespace engine {
namespace {

std::time_t ToTimeT(std::chrono::system_clock::time_point time) {
  // Floor, so an instant just before a second boundary belongs to the earlier second (also before 1970).
  return static_cast<std::time_t>(std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count());
}

}  // namespace

int64_t Clock::UnixMilliseconds() const {
  return std::chrono::floor<std::chrono::milliseconds>(UtcNow().time_since_epoch()).count();
}

std::chrono::system_clock::time_point SystemClock::UtcNow() const { return std::chrono::system_clock::now(); }

std::chrono::steady_clock::time_point SystemClock::SteadyNow() const { return std::chrono::steady_clock::now(); }

// tm_gmtoff is in seconds and reflects daylight saving at this moment; 19800 becomes 330.
int SystemClock::TimeZoneOffsetMinutes() const { return static_cast<int>(LocalTime().tm_gmtoff / 60); }

std::tm SystemClock::LocalTime() const {
  const std::time_t now = ToTimeT(UtcNow());
  std::tm local{};
  ::localtime_r(&now, &local);
  return local;
}

void FakeClock::SetUnixMilliseconds(int64_t milliseconds) {
  utc_ = std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::milliseconds(milliseconds)));
}

std::tm FakeClock::LocalTime() const {
  // Shifting the instant and splitting it as UTC gives local fields without consulting the host's
  // time zone: an offset of -330 subtracts 19800 seconds.
  const std::time_t shifted = ToTimeT(utc_) + static_cast<std::time_t>(offsetMinutes_) * 60;
  std::tm local{};
  ::gmtime_r(&shifted, &local);
  // gmtime_r described the result as UTC, so the zone fields are set again to match the offset.
  local.tm_isdst = 0;
  local.tm_gmtoff = static_cast<long>(offsetMinutes_) * 60;
  local.tm_zone = "";
  return local;
}

}  // namespace engine
