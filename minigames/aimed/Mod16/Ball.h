#pragma once
#include <vector>

#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "engine/core/routine/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "minigames/aimed/Mod16/Types.h"

namespace engine {
class Rigidbody;
}

namespace Basketball::Mod16 {

// Every ball: the scene's first ball and the pooled ones. It waits at the launch point without
// gravity, flies spinning, and after a basket or an obstacle goes back to the pool.
class Ball : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> rigidBody;
  engine::Tween rotationTween;
  bool isItFirstBall = false;
  std::vector<BallData> positionAndHeight;  // 9:19, 9:16, 3:5
  BallData ballData;
  bool showOnLevelFail = false;

  void SetBallPosition();
  // Starts the spin; the previous spin is killed first, so one tween spins a ball.
  void OnBallMovementStarted();
  void OnBallMovementCompleted();
  // Back under the pool's holder at once, tagged "Ball" and inactive (a finished holder's balls).
  void SendBackToPool();
  void PauseAllTweens();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine ReturnToPool();
  void TouchedObstacle();
  engine::RoutineHandle returning_;
};

}  // namespace Basketball::Mod16
