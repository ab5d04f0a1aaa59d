/*
 * Reads and changes the time values of the current world, looking them up on each call. During a
 * fixed step the delta and time-since-start getters switch to the fixed-step values, so the same
 * handler code works in both phases. Wall-clock functions go through the world's clock instead and
 * ignore that switch.
 */
#include "engine/core/time/Time.h"

#include <algorithm>

#include "engine/core/time/Clock.h"
#include "engine/core/world/World.h"

namespace engine {

namespace {
TimeState& T() { return World::Current().TimeData(); }
}  // namespace

float Time::DeltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime; }
float Time::UnscaledDeltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().unscaledDeltaTime; }
float Time::SmoothDeltaTime() { return T().smoothDeltaTime; }
float Time::TimeSinceStart() { return static_cast<float>(T().inFixedStep ? T().fixedTime : T().time); }
// Long runs need the double: past 16384 seconds neighbouring floats are about 0.002 seconds apart.
double Time::TimeSinceStartPrecise() { return T().inFixedStep ? T().fixedTime : T().time; }
float Time::UnscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::RealtimeSinceStartup() { return static_cast<float>(T().realtimeSinceStartup); }
// Both terms are frame times, so this does not switch to fixed time inside a fixed step.
float Time::TimeSinceSceneLoad() { return static_cast<float>(T().time - T().sceneLoadTime); }
float Time::FixedTime() { return static_cast<float>(T().fixedTime); }
int64_t Time::FrameCount() { return T().frameCount; }
int64_t Time::FixedStepCount() { return T().fixedStepCount; }
bool Time::InFixedStep() { return T().inFixedStep; }

float Time::FixedDeltaTime() { return T().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
  // Written as a negated comparison so that NaN is refused along with zero and negatives; the
  // previous step stays in force.
  if (!(seconds > 0)) {
    World::Current().Log().Error("the fixed step must be positive");
    return;
  }
  T().fixedDeltaTime = seconds;
}
float Time::TimeScale() { return T().timeScale; }
// With 0 as the first argument, std::max also turns NaN into 0.
void Time::SetTimeScale(float scale) { T().timeScale = std::max(0.0f, scale); }
float Time::MaximumDeltaTime() { return T().maximumDeltaTime; }
// The lower bound keeps zero and negative limits out.
void Time::SetMaximumDeltaTime(float seconds) { T().maximumDeltaTime = std::max(seconds, 0.0001f); }
int Time::TargetFrameRate() { return T().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { T().targetFrameRate = fps; }

int64_t Time::UnixMilliseconds() { return World::Current().WallClock().UnixMilliseconds(); }
int Time::TimeZoneOffsetMinutes() { return World::Current().WallClock().TimeZoneOffsetMinutes(); }
std::tm Time::LocalTime() { return World::Current().WallClock().LocalTime(); }
std::tm Time::UtcTime() {
  std::time_t t = std::chrono::system_clock::to_time_t(World::Current().WallClock().UtcNow());
  std::tm out{};
  gmtime_r(&t, &out);
  return out;
}

}  // namespace engine
