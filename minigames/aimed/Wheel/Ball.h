#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/routine/Routine.h"

namespace Basketball::Wheel {

// A pooled ball. It puts itself away once it has fallen below y −10 (checked every second by the
// repeating call "CheckFalling", scheduled at its first activation), and fails the level when it
// touches an "Obstacle" while still tagged "Ball".
class Ball : public engine::Component {
 public:
  static constexpr const char* OBSTACLE_LAYER = "Obstacle";
  static constexpr float kPutAwayBelowY = -10;

  void CheckFalling();
  // Turns the sphere collider off after `delay` seconds of scaled time.
  void DisableCollider(float delay);

  // Registers "CheckFalling" at construction (pool fill), so a pooled ball's first activation in
  // play allocates nothing.
  Ball();
  void OnEnable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  void TouchedObstacle(const engine::Collider& other);
  engine::Routine DisableColliderAfter(float delay);
  bool scheduled_ = false;
};

}  // namespace Basketball::Wheel
