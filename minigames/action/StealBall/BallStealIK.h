#pragma once
#include "engine/anim/AnimatorHandlers.h"
#include "engine/core/object/Ref.h"
#include "template/core/SingletonBehaviour.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace Basketball::StealBall {

// The stealing arms' inverse kinematics: on a miss the chosen hand follows the falling target, and
// once the steal or the miss is done both hands go back to the clips.
class BallStealIK : public ::SingletonBehaviour<BallStealIK>, public engine::AnimatorIKHandler {
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Transform> leftHandTarget;
  engine::Ref<engine::Transform> rightHandTarget;
  bool ikActive = false;

  void Awake() override;
  // An absent target clears both hands' targets.
  void SetTarget(engine::Transform* target, bool isRightHand);
  void OnAnimatorIK(engine::Animator& animator, int layerIndex) override;
};

}  // namespace Basketball::StealBall
