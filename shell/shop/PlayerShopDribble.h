#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"
#include "engine/tween/AnimationCurve.h"

namespace Brisko {

// The dribble staging of the shop: the character's dribble animation calls ReleaseBall and
// RotateBallInHand (clip events), which move the ball between the hand and the floor.
class PlayerShopDribble : public engine::Component {
 public:
  static constexpr float kRiseToHandTime = 0.3f;
  static constexpr float kInHandTurn = -270.0f;
  static constexpr float kInHandTurnTime = 0.4f;

  engine::Ref<engine::Transform> ball;
  engine::Ref<engine::Transform> highBallPosition;
  engine::Ref<engine::Transform> groundBallPosition;
  engine::AnimationCurve dribbleDownCurve;
  float dribbleDownTime = 0.35f;
  float dribbleUpTime = 0.4f;
  float ballRotateAmount = 15.0f;

  void Awake() override;
  void Start() override;

  // Clip events; ReleaseBall does nothing while this component is disabled.
  void ReleaseBall();
  void RotateBallInHand();

 private:
  float releaseTurned_ = 0.0f;  // degrees the running release spin has turned so far
};

}  // namespace Brisko
