#pragma once
#include <chrono>
#include <functional>

#include "engine/core/time/Clock.h"

namespace engine {

// Keeps a real-time loop at a target frame rate by sleeping the rest of each frame. The frame's
// length is measured, not assumed: where vertical sync already held the frame back (a swap that
// waited for the display), nothing is left to sleep.
class FramePacer {
 public:
  using Duration = std::chrono::steady_clock::duration;
  using Sleep = std::function<void(Duration)>;

  // Reads `clock` and sleeps with `sleep` (tests pass a fake clock and a sleep that advances it).
  FramePacer(const Clock& clock, Sleep sleep) : clock_(clock), sleep_(std::move(sleep)) {}

  // The frame length for a target rate: unset (≤ 0) is 60 frames a second; above 1,000 is no cap
  // (zero).
  static Duration PeriodFor(int targetFrameRate);

  // Call once per frame, after it was shown: sleeps until one period after the previous frame's
  // end. A late frame sleeps nothing and the next one counts from now, so a stall is never made
  // up by a burst of short frames.
  void EndFrame(int targetFrameRate);

 private:
  const Clock& clock_;
  Sleep sleep_;
  std::chrono::steady_clock::time_point frameStart_{};
  bool started_ = false;
};

}  // namespace engine
