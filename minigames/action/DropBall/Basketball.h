#pragma once
#include <cstdint>

#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"

namespace engine {
class Rigidbody;
}

namespace Basketball::DropBall {

// One dropped ball: its place in release order and the multiplier the hoop gave it (1: none yet).
class Basketball : public engine::Component {
 public:
  static constexpr const char* STUCK_CHECK = "CheckStuck";
  static constexpr float STUCK_PERIOD = 2;
  static constexpr float FALL_LIMIT = -2;

  engine::Ref<engine::Rigidbody> _rigidbody;
  int32_t Index = 0;
  float Ball_ScoreMultiplier = 1;

  void Awake() override;
  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  // After 1 s, destroys the ball if it has fallen to y −2 or below.
  void CheckFall();
  // A sleeping ball is pushed 1 N left or right, so none rests on a divider.
  void CheckStuck();

 private:
  engine::Routine FallCheck();
};

}  // namespace Basketball::DropBall
