/*
 * Runs inside the animator's IK pass, pinning the chosen hand to its target at full weight while
 * ikActive is set. GameManager supplies the flag, the target and the side, and its two outcome
 * flags make the pass give up the hands and the look-at.
 */
#include "minigames/action/StealBall/BallStealIK.h"

#include "engine/anim/Animator.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "minigames/action/StealBall/GameManager.h"

namespace Basketball::StealBall {

using namespace engine;

void BallStealIK::Awake() {
  SingletonBehaviour::Awake();
  animator = GetGameObject()->GetComponent<Animator>();
}

void BallStealIK::SetTarget(Transform* target, bool isRightHand) {
  if (!target) {
    leftHandTarget.Reset();
    rightHandTarget.Reset();
    return;
  }
  (isRightHand ? rightHandTarget : leftHandTarget) = target;
}

void BallStealIK::OnAnimatorIK(Animator& a, int) {
  GameManager* manager = GameManager::Instance().Get();
  if (!manager) return;
  const bool left = manager->leftHand;
  const AvatarIKGoal hand = left ? AvatarIKGoal::LeftHand : AvatarIKGoal::RightHand;
  if (ikActive) {
    if (Transform* target = (left ? leftHandTarget : rightHandTarget).Get()) {
      a.SetIKPositionWeight(hand, 1);
      a.SetIKPosition(hand, target->Position());
    }
  }
  // Has to come after the pinning: ikActive stays set after a miss, so the weight of 1 given above
  // is overwritten with 0 in the same pass.
  if (manager->hasStolenBall || manager->failStealBall) {
    for (AvatarIKGoal goal : {AvatarIKGoal::LeftHand, AvatarIKGoal::RightHand}) {
      a.SetIKPositionWeight(goal, 0);
      a.SetIKRotationWeight(goal, 0);
    }
    a.SetLookAtWeight(0);
  }
}

}  // namespace Basketball::StealBall
