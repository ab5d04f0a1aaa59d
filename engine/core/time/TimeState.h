#pragma once
#include <cstdint>

namespace engine {

// The world's clocks. Times are kept in double so that long runs do not drift; the API reads floats.
struct TimeState {
  double time = 0;               // scaled seconds since start
  double unscaledTime = 0;       // unscaled seconds since start
  double realtimeSinceStartup = 0;
  double fixedTime = 0;          // scaled time at the current fixed step
  double sceneLoadTime = 0;      // scaled time at which the active scene loaded
  float deltaTime = 0;           // scaled frame delta
  float unscaledDeltaTime = 0;
  float smoothDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  float maximumDeltaTime = 1.0f / 3.0f;  // at most this much scaled time in fixed steps per frame
  int targetFrameRate = -1;
  int64_t frameCount = 0;
  int64_t fixedStepCount = 0;
  double fixedAccumulator = 0;
  bool inFixedStep = false;
};

}  // namespace engine
