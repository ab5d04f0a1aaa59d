/*
 * Keeps recent frame rates in a ring of `frameRange` slots and averages the whole ring again after
 * each accepted sample.
 */
#include "template/widgets/FPSCounter.h"

#include <cmath>
#include <limits>

#include "engine/core/time/Time.h"

namespace PlayframeNamespace {

void FPSCounter::Sample(float dt) {
  if (!(dt > 0)) return;
  if (frameRange < 1) frameRange = 1;
  // A changed `frameRange` zeroes the ring and restarts the index, which could otherwise point
  // past the new end.
  if (fpsBuffer.size() != static_cast<size_t>(frameRange)) {
    fpsBuffer.assign(static_cast<size_t>(frameRange), 0);
    fpsBufferIndex = 0;
  }
  const double rate = 1.0 / dt;
  // Casting a double beyond int's range is undefined, so tiny frame times saturate instead.
  const int fps = rate >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(rate);
  fpsBuffer[static_cast<size_t>(fpsBufferIndex)] = fps;
  fpsBufferIndex = (fpsBufferIndex + 1) % frameRange;
  long long sum = 0;
  for (int value : fpsBuffer) sum += value;
  averageFPS_ = static_cast<int>(sum / frameRange);
}

void FPSCounter::Update() { Sample(engine::Time::UnscaledDeltaTime()); }

}  // namespace PlayframeNamespace
