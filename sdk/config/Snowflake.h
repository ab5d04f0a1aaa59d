#pragma once
#include <cstdint>
#include <functional>
#include <mutex>

#include "sdk/config/AutoSingleton.h"

namespace zorvat {

// 64-bit time-ordered identifiers: a zero bit, 41 bits of milliseconds since 2015-01-01 UTC, 10 bits
// of generator id and a 12-bit sequence within the millisecond. Safe from any thread.
class IdGenerator {
 public:
  static constexpr int64_t kEpochMilliseconds = 1420070400000;  // 2015-01-01T00:00:00Z
  static constexpr int kGeneratorBits = 10;
  static constexpr int kSequenceBits = 12;
  static constexpr int64_t kMaxSequence = (1 << kSequenceBits) - 1;

  // `clock` gives Unix milliseconds; the system clock when empty.
  explicit IdGenerator(int generatorId, std::function<int64_t()> clock = {});

  // Increases strictly with each call. A clock that goes back keeps the last timestamp and counts
  // on; a full millisecond waits for the next one, or, while the clock is still behind, moves on to
  // the next millisecond at once.
  int64_t Next();

  static int64_t TimestampOf(int64_t id) { return (id >> (kGeneratorBits + kSequenceBits)) + kEpochMilliseconds; }
  static int GeneratorOf(int64_t id) { return static_cast<int>((id >> kSequenceBits) & ((1 << kGeneratorBits) - 1)); }
  static int SequenceOf(int64_t id) { return static_cast<int>(id & kMaxSequence); }

 private:
  int64_t Now() const;

  std::mutex mutex_;
  int generatorId_;
  std::function<int64_t()> clock_;
  int64_t lastTimestamp_ = -1;  // milliseconds since the epoch above
  int64_t sequence_ = 0;
};

class Snowflake : public AutoSingleton<Snowflake> {
 public:
  int64_t Generate() { return generator_.Next(); }

 private:
  friend class AutoSingleton<Snowflake>;
  Snowflake() : generator_(0) {}
  IdGenerator generator_;
};

}  // namespace zorvat
