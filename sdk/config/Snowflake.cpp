/*
 * Makes identifiers from a millisecond count, a generator number and a counter, all under one
 * lock. The counter restarts at 0 whenever the stored timestamp moves on, which keeps the values
 * rising.
 */
#include "sdk/config/Snowflake.h"

#include <chrono>
#include <thread>

namespace zorvat {

// Only the low 10 bits of the generator number are kept, so 1025 becomes 1 and cannot spill into
// the timestamp bits.
IdGenerator::IdGenerator(int generatorId, std::function<int64_t()> clock)
    : generatorId_(generatorId & ((1 << kGeneratorBits) - 1)), clock_(std::move(clock)) {}

int64_t IdGenerator::Now() const {
  int64_t unixMs = clock_ ? clock_()
                          : std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
  return unixMs - kEpochMilliseconds;
}

int64_t IdGenerator::Next() {
  std::lock_guard lock(mutex_);
  int64_t now = Now();
  if (now > lastTimestamp_) {
    lastTimestamp_ = now;
    sequence_ = 0;
  } else if (sequence_ < kMaxSequence) {
    ++sequence_;
  } else {
    // This millisecond is used up.
    while (now == lastTimestamp_) {
      std::this_thread::yield();
      now = Now();
    }
    lastTimestamp_ = now > lastTimestamp_ ? now : lastTimestamp_ + 1;
    sequence_ = 0;
  }
  // With timestamp 1, generator 3 and sequence 2 this gives 4194304 + 12288 + 2 = 4206594.
  return (lastTimestamp_ << (kGeneratorBits + kSequenceBits)) | (static_cast<int64_t>(generatorId_) << kSequenceBits) |
         sequence_;
}

}  // namespace zorvat
