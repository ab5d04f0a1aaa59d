/*
 * Solves a throw through a given apex height in closed form. PlainApexLaunch splits the way from
 * start to target into a horizontal offset and a height difference, lowers a target above the apex
 * to the apex height, and passes the result to ApexFlight, which returns the time and velocity or
 * nothing. Both the lowering and a refusal are logged with the original inputs.
 */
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

std::optional<LaunchVelocity> ApexFlight(const engine::Vector3& horizontal, float dy, float height, float gravity) {
  const float h = height;
  const float g = gravity;
  const float riseRadicand = -2.0f * h / g;
  const float fallRadicand = 2.0f * (dy - h) / g;
  // The comparisons are negated so that a NaN, which makes them false, is refused too. With h 1.5,
  // dy 0.3 and g −9.81 the radicands are about 0.306 and 0.245, so the flight takes 0.553 + 0.495
  // ≈ 1.05 s.
  if (!(g < 0.0f) || !(riseRadicand >= 0.0f) || !(fallRadicand >= 0.0f)) return std::nullopt;
  const float time = std::sqrt(riseRadicand) + std::sqrt(fallRadicand);
  if (!(time > 0.0f)) return std::nullopt;
  const float sign = g >= 0.0f ? 1.0f : -1.0f;
  const engine::Vector3 velocity =
      horizontal / time + engine::Vector3{0.0f, 1.0f, 0.0f} * std::sqrt(-2.0f * g * h) * -sign;
  // The horizontal offset is not tested above; an infinite or NaN one is caught here.
  if (!IsFinite(velocity)) return std::nullopt;
  return LaunchVelocity{velocity, time};
}

std::optional<LaunchVelocity> PlainApexLaunch(const engine::Vector3& start, const engine::Vector3& target, float height,
                                              float gravity) {
  const engine::Vector3 offset{target.x - start.x, 0.0f, target.z - start.z};
  float dy = target.y - start.y;
  if (gravity < 0.0f && 2.0f * (dy - height) / gravity < 0.0f) {
    // The target lies above the apex: fly to the apex height and land there, finite but short.
    LogLaunch("target above the apex, fall time clamped to 0", start, target, height, gravity);
    dy = height;
  }
  std::optional<LaunchVelocity> launch = ApexFlight(offset, dy, height, gravity);
  if (!launch) LogLaunch("no finite launch velocity, not applied", start, target, height, gravity);
  return launch;
}

}  // namespace Basketball::Base
