#pragma once
#include <cstdint>
#include <ctime>

namespace engine {

// The world's time, read and set from anywhere on the main thread.
struct Time {
  // The frame delta in scaled seconds; inside fixed-step handlers and physics waits, the fixed step.
  static float DeltaTime();
  static float UnscaledDeltaTime();
  // An exponentially smoothed scaled delta.
  static float SmoothDeltaTime();
  // Scaled seconds since start (the fixed-step time inside fixed-step handlers).
  static float TimeSinceStart();
  static double TimeSinceStartPrecise();
  static float UnscaledTime();
  static float RealtimeSinceStartup();
  static float TimeSinceSceneLoad();
  static float FixedTime();
  static int64_t FrameCount();
  static int64_t FixedStepCount();
  static bool InFixedStep();

  static float FixedDeltaTime();
  // Takes effect from the next fixed step; the accumulator keeps what it holds.
  static void SetFixedDeltaTime(float seconds);
  static float TimeScale();
  // Negative values clamp to 0. Applies from the next frame's delta.
  static void SetTimeScale(float scale);
  static float MaximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);

  // Wall clock (through the world's injectable clock).
  static int64_t UnixMilliseconds();
  static int TimeZoneOffsetMinutes();
  static std::tm LocalTime();
  static std::tm UtcTime();
};

}  // namespace engine
