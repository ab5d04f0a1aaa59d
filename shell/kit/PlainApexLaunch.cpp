#include "shell/kit/PlainApexLaunch.h"

#include <cmath>
#include <cstdio>

#include "engine/core/log/Logger.h"

namespace Basketball::Base {

namespace {

bool IsFinite(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void LogLaunch(const char* what, const engine::Vector3& start, const engine::Vector3& target, float height,
               float gravity) {
  char text[256];
  std::snprintf(text, sizeof text,
                "Plain apex launch: %s (start (%g, %g, %g), target (%g, %g, %g), height %g, gravity %g)", what,
                start.x, start.y, start.z, target.x, target.y, target.z, height, gravity);
  engine::Log::Error(text);
}

}  // namespace

std::optional<LaunchVelocity> PlainApexLaunch(const engine::Vector3& start, const engine::Vector3& target, float height,
                                              float gravity) {
  const engine::Vector3 offset{target.x - start.x, 0.0f, target.z - start.z};
  const float dy = target.y - start.y;
  const float h = height;
  const float g = gravity;

  float fallRadicand = 2.0f * (dy - h) / g;
  if (g < 0.0f && fallRadicand < 0.0f) {
    // The target lies above the apex: fly to the apex height and land there, finite but short.
    LogLaunch("target above the apex, fall time clamped to 0", start, target, height, gravity);
    fallRadicand = 0.0f;
  }
  const float time = std::sqrt(-2.0f * h / g) + std::sqrt(fallRadicand);
  const float sign = g >= 0.0f ? 1.0f : -1.0f;
  const engine::Vector3 velocity = offset / time + engine::Vector3{0.0f, 1.0f, 0.0f} * std::sqrt(-2.0f * g * h) * -sign;

  if (!(g < 0.0f) || !std::isfinite(time) || !(time > 0.0f) || !IsFinite(velocity)) {
    LogLaunch("no finite launch velocity, not applied", start, target, height, gravity);
    return std::nullopt;
  }
  return LaunchVelocity{velocity, time};
}

}  // namespace Basketball::Base
