#pragma once
#include <optional>

#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "shell/kit/LaunchVelocity.h"

namespace engine {
class Rigidbody;
}

namespace Brisko::AimedShot {

// The shooters' throw: the world gravity becomes (0, g, 0) and stays so, the body falls freely and
// leaves on the plain apex arc (apex `height` above its start, no raise). Not the kit's raised-apex
// launcher. The last launch is kept for DrawPath, a debug aid that no game calls.
class ApexBallLauncher : public engine::Component {
 public:
  static constexpr int kPathSegments = 30;

  // The velocity and flight time, or none when the arc has no finite solution (body untouched).
  std::optional<Basketball::Base::LaunchVelocity> Launch(engine::Rigidbody* body, const engine::Vector3& target,
                                                         float height, float gravity);
  static std::optional<Basketball::Base::LaunchVelocity> CalculateLaunchVelocity(const engine::Vector3& start,
                                                                                 const engine::Vector3& target,
                                                                                 float height, float gravity);
  // Draws the predicted arc of the last launch with debug lines.
  void DrawPath() const;

 private:
  engine::Vector3 lastStart_{};
  engine::Vector3 lastVelocity_{};
  float lastTime_ = 0;
  float lastGravity_ = 0;
};

}  // namespace Brisko::AimedShot
