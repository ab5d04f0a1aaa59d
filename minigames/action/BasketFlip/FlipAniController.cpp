/*
 * Runs one character rig that is either animated or limp, and records the jump and flip state
 * through the base class. JumpAction just fires the trigger; take-off waits for the clip event
 * registered in the constructor, which sets Flying and calls JumpEventHandler. Contacts go outward
 * in a similar way, from the detectors on child colliders through TriggerEvent to OnTriggerEvent.
 * Awake has to gather the colliders before OnEnable can bind their detectors.
 */
#include "minigames/action/BasketFlip/FlipAniController.h"

#include "engine/anim/Animator.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/action/BasketFlip/Detector.h"

namespace Basketball::BasketFlip {

using namespace engine;

FlipAniController::FlipAniController() { RegisterMethod(JUMP_EVENT, &FlipAniController::JumpEvent); }

void FlipAniController::Awake() {
  _animator = GetComponent<Animator>();
  _jumpTriggerID = Animator::StringToHash(JUMP_TRIGGER);
  _flippingID = Animator::StringToHash(FLIPPING_BOOL);
  _smacID = Animator::StringToHash(SMAC_TRIGGER);
  _colliders = GetGameObject()->GetComponentsInChildren<Collider>(true);
  _rigidBodies = GetGameObject()->GetComponentsInChildren<Rigidbody>(true);
  SetRagdollActive(false, nullptr);
}

void FlipAniController::OnEnable() {
  for (Collider* collider : _colliders) {
    if (Detector* detector = collider ? collider->GetComponent<Detector>() : nullptr) {
      detector->OnTriggerEvent = Base::BoundCallback<Detector*, Collider*>::Bind(this, &FlipAniController::TriggerEvent);
    }
  }
}

void FlipAniController::OnDisable() {
  for (Collider* collider : _colliders) {
    if (Detector* detector = collider ? collider->GetComponent<Detector>() : nullptr) detector->OnTriggerEvent = nullptr;
  }
}

void FlipAniController::JumpAction() {
  // Leaves Idle at the tap, not at take-off, so a second tap during the wind-up cannot start
  // another jump.
  SetState(FlipCharacterState::Jumping);
  if (Animator* animator = _animator.Get()) animator->SetTrigger(_jumpTriggerID);
}

void FlipAniController::JumpEvent() {
  SetState(FlipCharacterState::Flying);
  JumpEventHandler();
}

void FlipAniController::FlipAction(bool value) {
  SetState(value ? FlipCharacterState::Fliping : FlipCharacterState::Flying);
  if (Animator* animator = _animator.Get()) animator->SetBool(_flippingID, value);
}

// Animator and physics take turns: active switches the animator off and makes the bodies
// non-kinematic, so clips do not overwrite bones that physics moves. The hips joint is tied to
// body; null leaves it without a connected body.
void FlipAniController::SetRagdollActive(bool active, Rigidbody* body) {
  if (Animator* animator = _animator.Get()) animator->SetEnabled(!active);
  for (Rigidbody* rb : _rigidBodies) {
    if (rb) rb->SetIsKinematic(!active);
  }
  if (ConfigurableJoint* hips = _jointHips.Get()) hips->SetConnectedBody(body);
}

void FlipAniController::RagdollArm(Arm arm, int value) {
  // With value 1 the quaternion (0, 1, 0, 1) normalises to a 90 degree turn about y; −1 gives the
  // opposite turn.
  ConfigurableJoint* joint = arm == Arm::Left ? _jointLeftArm.Get() : _jointRightArm.Get();
  // Raw and unnormalised, as the pose tables are: the drive normalises.
  if (joint) joint->SetTargetRotation(Quaternion(0, static_cast<float>(value), 0, 1));
}

void FlipAniController::Smac(Rigidbody* playerRigid) {
  if (GameObject* hold = _rightHandHold.Get()) hold->SetActive(true);
  RagdollArm(Arm::Left, -1);
  RagdollArm(Arm::Right, 1);
  SetRagdollActive(true, playerRigid);
}

void FlipAniController::TriggerEvent(Detector* detector, Collider* other) { OnTriggerEvent(detector, other); }

}  // namespace Basketball::BasketFlip
