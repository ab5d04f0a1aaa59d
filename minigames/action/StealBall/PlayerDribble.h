#pragma once
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class Transform;
}

namespace Basketball::StealBall {

// The dribble: the ball's bounce between the hand and the floor, on the dribble clip's events.
class PlayerDribble : public engine::Component {
 public:
  engine::Ref<engine::Transform> ball;
  engine::Ref<engine::Transform> highBallPosition;
  engine::Ref<engine::Transform> groundBallPosition;
  engine::AnimationCurve dribbleDownCurve;
  engine::AnimationCurve dribbleUpCurve;
  float dribbleDownTime = 0.35f;
  float dribbleUpTime = 0.4f;
  float ballRotateAmount = 15;

  void Awake() override;
  // The ball from the floor up into the hand over 0.3 s.
  void Start() override;
  // While switched on: down to the floor and back up, turning a little about the dribbler's left.
  void ReleaseBall();
  // Ends the bounce in the hand at once, then turns the ball -270 degrees about its local z.
  void RotateBallInHand();

 private:
  void BounceUp();
  void Spin(float degrees);

  engine::Vector3 spinAxis_;
  engine::Quaternion spinStart_;
};

}  // namespace Basketball::StealBall
