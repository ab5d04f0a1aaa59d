#pragma once
#include <cstdint>

#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "engine/ui/PointerEventData.h"
#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Basketball::Wheel {

// Throws the waiting ball on a tap, along the fixed arc to the target, and asks the spawner for
// the next ball until the level has had one ball per hoop.
class BallController : public Base::SingletonBehaviour<BallController> {
 public:
  engine::Ref<engine::GameObject> currentBall;
  engine::Ref<engine::Rigidbody> currentBall_rigidbody;
  engine::Ref<engine::Transform> target;
  // Apex height of the throw above the ball.
  float maxHeight = 1.5f;
  // Balls spawned so far, counting the first.
  int32_t ballCount = 1;

  // The tap: ignored once the level has ended, while a throw is not allowed, or with no ball
  // waiting. Several taps in one frame throw once (the first clears CanPlay).
  void OnPointerDown(engine::PointerEventData& pointer);
  void LaunchBall();
  void AddRotation();
  void EmptyCurrentBallHolder();
  engine::Routine SpawnBall();

  void Start() override;
  void OnDisable() override;
};

}  // namespace Basketball::Wheel
