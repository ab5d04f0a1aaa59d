#pragma once
#include <cstdint>

#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class Transform;
}

namespace Basketball::RunRun {

class Player;

// A runner's bounce of the ball; disabling it kills the ball's tweens.
class Dribble : public engine::Component {
 public:
  engine::Ref<engine::Transform> ball;
  engine::Ref<engine::Transform> HighBallPosition;
  engine::Ref<engine::Transform> GroundBallPosition;
  engine::AnimationCurve DribbleDownCurve;
  float DribbleDownTime = 0.4f;
  float DribbleUpTime = 0.4f;
  float BallRotateAmount = 15;
  float StartingDelay = 0.2f;

  // Starts this runner's dribble loop; nothing while disabled.
  void DribbleBall(Player* player, float _delay);

  void OnDisable() override;

 private:
  engine::Routine DribbleRoutine(engine::Ref<Player> player, float delay);
  uint64_t generation_ = 0;
};

}  // namespace Basketball::RunRun
