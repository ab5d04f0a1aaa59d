#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

namespace engine {

// Source of wall-clock and monotonic time, replaceable in tests.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual std::chrono::system_clock::time_point UtcNow() const = 0;
  // Milliseconds since 1970-01-01 UTC, rounded down (also before 1970).
  virtual int64_t UnixMilliseconds() const;
  // For measuring intervals; never jumps when the wall clock is changed.
  virtual std::chrono::steady_clock::time_point SteadyNow() const = 0;
  // Local offset from UTC at UtcNow(), e.g. +60 for UTC+1.
  virtual int TimeZoneOffsetMinutes() const = 0;
  // Broken-down local time of UtcNow().
  virtual std::tm LocalTime() const = 0;
};

class SystemClock : public Clock {
 public:
  std::chrono::system_clock::time_point UtcNow() const override;
  std::chrono::steady_clock::time_point SteadyNow() const override;
  int TimeZoneOffsetMinutes() const override;
  std::tm LocalTime() const override;
};

// Fully settable clock for tests; starts at the Unix epoch, UTC, steady time zero. Not thread-safe.
class FakeClock : public Clock {
 public:
  std::chrono::system_clock::time_point UtcNow() const override { return utc_; }
  std::chrono::steady_clock::time_point SteadyNow() const override { return steady_; }
  int TimeZoneOffsetMinutes() const override { return offsetMinutes_; }
  std::tm LocalTime() const override;

  void SetUtc(std::chrono::system_clock::time_point utc) { utc_ = utc; }
  void SetUnixMilliseconds(int64_t milliseconds);
  void SetSteady(std::chrono::steady_clock::time_point steady) { steady_ = steady; }
  void SetTimeZoneOffsetMinutes(int minutes) { offsetMinutes_ = minutes; }

  // Moves both the wall clock and the steady clock forward, as real time passing would.
  template <class Rep, class Period>
  void Advance(std::chrono::duration<Rep, Period> elapsed) {
    utc_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
    steady_ += std::chrono::duration_cast<std::chrono::steady_clock::duration>(elapsed);
  }

 private:
  std::chrono::system_clock::time_point utc_{};
  std::chrono::steady_clock::time_point steady_{};
  int offsetMinutes_ = 0;
};

}  // namespace engine
