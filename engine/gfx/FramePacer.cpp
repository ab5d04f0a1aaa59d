#include "engine/gfx/FramePacer.h"

namespace engine {

namespace {
constexpr int kUnsetRate = 60;
constexpr int kUncappedAbove = 1000;
}  // namespace

FramePacer::Duration FramePacer::PeriodFor(int targetFrameRate) {
  if (targetFrameRate > kUncappedAbove) return Duration::zero();
  const int rate = targetFrameRate > 0 ? targetFrameRate : kUnsetRate;
  return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(1.0 / rate));
}

void FramePacer::EndFrame(int targetFrameRate) {
  const auto now = clock_.SteadyNow();
  const Duration period = PeriodFor(targetFrameRate);
  const auto due = frameStart_ + period;
  if (!started_ || period == Duration::zero() || now >= due) {
    started_ = true;
    frameStart_ = now;
    return;
  }
  sleep_(due - now);
  // The next frame counts from the due time, not from the wake-up, so a sleep that overshoots a
  // little does not lower the rate.
  frameStart_ = due;
}

}  // namespace engine
