#pragma once
#include "engine/core/routine/Routine.h"
#include "shell/kit/SingletonBehaviour.h"

namespace Basketball::Wheel {

// Brings the next ball from the "Ball" pool to its own position with a pop-in, then makes it the
// waiting ball: 0.1 s, the 0.5 s pop, 0.1 s and three frames.
class BallSpawner : public Base::SingletonBehaviour<BallSpawner> {
 public:
  static constexpr const char* POOL_TAG = "Ball";

  engine::Routine SpawnAnimation();
  void SpawnBall();

  void Start() override;

 private:
  void ReserveRoomForBalls();
};

}  // namespace Basketball::Wheel
