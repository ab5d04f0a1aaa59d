#pragma once
// The benches' shared count of heap allocations per measured frame.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/testing/AllocationCounter.h"

class AllocationTally {
 public:
  // Runs one measured frame and returns the allocations it made.
  template <class Frame>
  uint64_t Measure(Frame&& frame) {
    engine::testing::AllocationCounter::Start();
    frame();
    const uint64_t count = engine::testing::AllocationCounter::Stop();
    allocations_ += count;
    ++frames_;
    return count;
  }

  int64_t Frames() const { return frames_; }

  // Sets the per-frame counter (target: 0).
  void Report(benchmark::State& state, const char* name = "allocs_per_frame") const {
    state.counters[name] =
        frames_ > 0 ? static_cast<double>(allocations_) / static_cast<double>(frames_) : 0.0;
  }

 private:
  uint64_t allocations_ = 0;
  int64_t frames_ = 0;
};
