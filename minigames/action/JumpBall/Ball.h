#pragma once
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Ref.h"
#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class Rigidbody;
}

namespace Basketball::JumpBall {

// The tossed ball.
class Ball : public SingletonBehaviour<Ball> {
 public:
  static constexpr float SPIN_SECONDS = 3.4f;
  static constexpr float FLIGHT_SECONDS = 0.5f;

  engine::Rigidbody* Rigidbody() const { return rigidbody_.Get(); }

  void Start() override;
  // A whole turn about the vertical axis over 3.4 s, and a straight move to `target` over 0.5 s.
  void LaunchBall(const engine::Vector3& target);

 private:
  engine::Ref<engine::Rigidbody> rigidbody_;
};

}  // namespace Basketball::JumpBall
