/*
 * Places the camera at a shooting position, or lets it trail a ball in the physics step. Following
 * needs both a body in followObject and cameraFollow set. The trigger with the diamond tag ends
 * the follow and sets canMoveBack, which releases a pending camera move.
 */
#include "minigames/aimed/ThreePointContest/CameraController.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "minigames/aimed/ThreePointContest/GameManager.h"

namespace Basketball::ThreePointContest {

using namespace engine;

void CameraController::Awake() {
  SingletonBehaviour::Awake();
  cameraTR = Ref<Transform>(GetTransform());
  _camera = GetComponent<Camera>();
}

Routine CameraController::SetPosWithoutAnimRoutine(Ref<Transform> target) {
  // Holds the jump back while a followed ball is still in play; MoveCameraToLastBallPosition
  // clears this flag.
  co_await WaitUntil([this] { return canMoveBack; });
  co_await WaitSeconds(0.25f);
  SetCameraTransform(target.Get());
}

void CameraController::SetCameraTransform(const Transform* target) {
  if (target) {
    GetTransform()->SetPosition(target->Position());
    GetTransform()->SetRotation(target->Rotation());
  }
  // Runs for a null target too, so play resumes even when there is no pose to copy.
  if (auto manager = GameManager::Instance()) manager->CanPlay = true;
}

void CameraController::SetCameraPositionWithoutAnim(Ref<Transform> target) { StartRoutine(SetPosWithoutAnimRoutine(target)); }

void CameraController::MoveCameraToLastBallPosition(Rigidbody* body) {
  canMoveBack = false;
  followObject = Ref<Rigidbody>(body);
}

void CameraController::FixedUpdate() {
  if (!cameraFollow) return;
  const Rigidbody* body = followObject.Get();
  // The followed body may be gone, in which case the camera stays where it is.
  if (!body) return;
  Brisko::AimedShot::StepFollowCamera(*this, body->Position(), body->Velocity(), Time::DeltaTime(), true);
}

void CameraController::OnTriggerEnter(Collider& other) {
  if (!other.GetGameObject()->CompareTag(DIAMOND_TAG)) return;
  canMoveBack = true;
  cameraFollow = false;
}

}  // namespace Basketball::ThreePointContest
