#pragma once
#include <optional>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "shell/kit/LaunchVelocity.h"

namespace engine {
class Rigidbody;
}

namespace Basketball::Base {

// Throws a rigid body through an apex onto a target point (BasketFlip, BasketRace).
class BallLauncher : public engine::Component {
 public:
  bool IsDrawing = false;                           // a request flag for users; the launcher never reads it
  engine::Color DrawColor = engine::Color::Black();  // colour of the debug path

  // Sets the global gravity to (0, gravity, 0), then launches; the gravity stays changed.
  void Launch(engine::Rigidbody* body, const engine::Vector3& targetPosition, float height, float gravity);
  // Makes the body dynamic and gives it the launch velocity. Arguments with no solution are logged
  // and the body is left untouched (still kinematic, velocity unchanged).
  void Launch(engine::Rigidbody* body, const engine::Vector3& targetPosition, float height);

  // Pure: the apex is raised by Δy when the target is higher, and by 0.1·√D. None when there is
  // no finite solution (g ≥ 0, a negative radicand, a flight time ≤ 0).
  static std::optional<LaunchVelocity> CalculateLaunchVelocity(const engine::Vector3& launchPosition,
                                                               const engine::Vector3& targetPosition, float height,
                                                               float gravity);

  // The last launch's path as 30 debug lines in DrawColor (a development aid).
  void DrawPath() const;

  // The last launch as remembered for DrawPath.
  const engine::Vector3& CurrentPosition() const { return _currentPosition; }
  const engine::Vector3& TargetPosition() const { return _targetPosition; }
  float Height() const { return _height; }
  float Gravity() const { return _gravity; }

 private:
  engine::Vector3 _currentPosition;
  engine::Vector3 _targetPosition;
  float _height = 0.0f;
  float _gravity = 0.0f;
};

}  // namespace Basketball::Base
