#pragma once
#include <functional>

#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class Collider;
class Rigidbody;
class TrailRenderer;
}  // namespace engine

namespace Brisko::JumpJump {

inline constexpr const char* BALL_TEMPLATE = "JumpingBall";

// A racer's ball: a basket is a falling pass through a hoop's trigger, at most one per 2 s.
class JumpingBall : public engine::Component {
 public:
  static constexpr float DELAY_BETWEEN_SCORES = 2.0f;

  engine::Ref<engine::TrailRenderer> Trail;
  std::function<void(JumpingBall*)> OnScored;
  float nextScoreTime = 0;

  engine::Rigidbody* Rigidbody() const { return rb_.Get(); }
  void SetTrail(bool emitting);

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  engine::Ref<engine::Rigidbody> rb_;
  bool reportedMissingWall_ = false;
};

}  // namespace Brisko::JumpJump
