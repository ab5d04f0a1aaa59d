#pragma once

namespace Brisko::AimedShot {

// Whether a ball has come to rest: stepped once per physics step with the body's squared speed.
// Slow steps (below 0.001) add up; the ball is stuck once the sum is strictly above 2 s. Any faster
// step starts the count again.
struct StuckTest {
  static constexpr float kSlowSquaredSpeed = 0.001f;
  static constexpr float kStuckSeconds = 2.0f;

  float ballStuckTime = 0;

  // True when the ball is stuck after this step.
  bool Step(float squaredSpeed, float fixedStep) {
    if (squaredSpeed < kSlowSquaredSpeed) {
      ballStuckTime += fixedStep;
      return ballStuckTime > kStuckSeconds;
    }
    ballStuckTime = 0;
    return false;
  }
};

}  // namespace Brisko::AimedShot
