/*
 * Throws a body on an arc through a target and remembers the throw so that it can be drawn. Launch
 * prepares gravity and the body, gets the velocity from PlainApexLaunch and applies it. DrawPath
 * rebuilds the arc from the stored values.
 */
#include "minigames/aimed/kit/ApexBallLauncher.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/DebugDraw.h"
#include "shell/kit/PlainApexLaunch.h"

namespace Brisko::AimedShot {

using namespace engine;

std::optional<Basketball::Base::LaunchVelocity> ApexBallLauncher::CalculateLaunchVelocity(const Vector3& start,
                                                                                         const Vector3& target,
                                                                                         float height, float gravity) {
  return Basketball::Base::PlainApexLaunch(start, target, height, gravity);
}

std::optional<Basketball::Base::LaunchVelocity> ApexBallLauncher::Launch(Rigidbody* body, const Vector3& target,
                                                                        float height, float gravity) {
  // Gravity is signed, so a downward pull is negative. It is set for the whole world, even when
  // body is null.
  Physics::SetGravity({0, gravity, 0});
  if (!body) return std::nullopt;
  body->SetUseGravity(true);
  body->SetIsKinematic(false);
  auto launch = CalculateLaunchVelocity(body->Position(), target, height, gravity);
  if (!launch) return std::nullopt;
  body->SetVelocity(launch->velocity);
  // Recorded only after a successful launch, so DrawPath keeps the last valid arc.
  lastStart_ = body->Position();
  lastVelocity_ = launch->velocity;
  lastTime_ = launch->time;
  lastGravity_ = gravity;
  return launch;
}

void ApexBallLauncher::DrawPath() const {
  Vector3 previous = lastStart_;
  for (int i = 1; i <= kPathSegments; ++i) {
    const float t = lastTime_ * static_cast<float>(i) / kPathSegments;
    // Constant-acceleration motion: with gravity -10 and t = 1, the point lies 5 below the
    // straight line.
    const Vector3 point = lastStart_ + lastVelocity_ * t + Vector3(0, 0.5f * lastGravity_ * t * t, 0);
    DebugDraw::Line(previous, point, Color(0, 1, 0, 1));
    previous = point;
  }
}

}  // namespace Brisko::AimedShot
