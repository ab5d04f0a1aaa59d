/*
 * Throws a body by solving for a start velocity from its position, the target, an apex height and
 * gravity. Both Launch overloads end in CalculateLaunchVelocity, and the inputs of the last
 * successful launch are kept so that DrawPath can solve the same flight again.
 */
#include "shell/kit/BallLauncher.h"

#include <cmath>
#include <cstdio>

#include "engine/core/log/Logger.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/DebugDraw.h"
#include "shell/kit/PlainApexLaunch.h"

namespace Basketball::Base {

namespace {
constexpr int kPathSegments = 30;
}  // namespace

void BallLauncher::Launch(engine::Rigidbody* body, const engine::Vector3& targetPosition, float height, float gravity) {
  // Has to come first, because the other overload reads gravity back from the physics engine. The
  // change stays even if that launch then fails.
  engine::Physics::SetGravity({0.0f, gravity, 0.0f});
  Launch(body, targetPosition, height);
}

void BallLauncher::Launch(engine::Rigidbody* body, const engine::Vector3& targetPosition, float height) {
  if (!engine::IsAlive(body)) {
    engine::Log::Error("BallLauncher: launch without a body");
    return;
  }
  const engine::Vector3 start = body->Position();
  const float g = engine::Physics::Gravity().y;
  const std::optional<LaunchVelocity> launch = CalculateLaunchVelocity(start, targetPosition, height, g);
  if (!launch) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "BallLauncher: no launch solution, body left as it was (start (%g, %g, %g), target (%g, %g, %g), "
                  "height %g, gravity %g)",
                  start.x, start.y, start.z, targetPosition.x, targetPosition.y, targetPosition.z, height, g);
    engine::Log::Error(text);
    return;
  }
  body->SetUseGravity(true);
  body->SetIsKinematic(false);
  body->SetVelocity(launch->velocity);
  // Stored only after a solution was found, so a failed launch leaves DrawPath showing the earlier
  // one.
  _height = height;
  _currentPosition = start;
  _gravity = g;
  _targetPosition = targetPosition;
}

std::optional<LaunchVelocity> BallLauncher::CalculateLaunchVelocity(const engine::Vector3& launchPosition,
                                                                    const engine::Vector3& targetPosition, float height,
                                                                    float gravity) {
  const engine::Vector3 d{targetPosition.x - launchPosition.x, 0.0f, targetPosition.z - launchPosition.z};
  const float distance = d.Magnitude();
  const float dy = targetPosition.y - launchPosition.y;
  // With height 2, a target 2 higher and 4 away on the ground plane, h is 2 + 2 + 0.1·√4 = 4.2
  // above the start. For a target at or below the start it is 2.2.
  float h = height;
  if (targetPosition.y > launchPosition.y) h = h + dy;
  h = h + 0.1f * std::sqrt(distance);

  return ApexFlight(d, dy, h, gravity);
}

void BallLauncher::DrawPath() const {
  const std::optional<LaunchVelocity> launch = CalculateLaunchVelocity(_currentPosition, _targetPosition, _height, _gravity);
  if (!launch) return;  // nothing launched yet, or nothing drawable
  engine::Vector3 previous = _currentPosition;
  for (int i = 1; i <= kPathSegments; ++i) {
    // Each point is computed from the start of the flight, so rounding does not add up; a flight
    // of 1.5 s is sampled every 0.05 s, and i = 30 falls on the target.
    const float t = launch->time * static_cast<float>(i) / static_cast<float>(kPathSegments);
    const engine::Vector3 point =
        _currentPosition + launch->velocity * t + engine::Vector3{0.0f, 1.0f, 0.0f} * _gravity * t * t / 2.0f;
    engine::DebugDraw::Line(previous, point, DrawColor);
    previous = point;
  }
}

}  // namespace Basketball::Base
