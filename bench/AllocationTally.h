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

// Times one frame of a game run per iteration and counts its allocations. `make()` boots a run
// (untimed); once `over(run)` holds, a fresh run replaces it. `hand(run)` acts before each timed
// frame (a player's input). Reports allocations per frame, and the runs booted under `runsName`.
template <class Make, class Over, class Hand>
void TimeFramesOfFreshRuns(benchmark::State& state, Make make, Over over, Hand hand, const char* runsName) {
  auto run = make();
  AllocationTally tally;
  int runs = 1;
  for (auto _ : state) {
    if (over(*run)) {
      state.PauseTiming();
      run.reset();
      run = make();
      ++runs;
      state.ResumeTiming();
    }
    hand(*run);
    tally.Measure([&] { run->Frame(); });
  }
  tally.Report(state);
  state.counters[runsName] = static_cast<double>(runs);
}
