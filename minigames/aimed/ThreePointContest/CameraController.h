#pragma once
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "minigames/aimed/kit/FollowCamera.h"
#include "template/core/SingletonBehaviour.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace Basketball::ThreePointContest {

inline constexpr const char* DIAMOND_TAG = "Diamond";

// On the main camera (a kinematic trigger sphere): jumps to each shooting position and follows the
// last ball until it meets the "Diamond" trigger. The follow fields (cameraOffset, the lerps) are
// the kit's record, stepped by the kit's follow step.
class CameraController : public ::SingletonBehaviour<CameraController>, public Brisko::AimedShot::FollowCamera {
 public:
  bool canMoveBack = true;
  bool cameraFollow = false;
  engine::Ref<engine::Rigidbody> followObject;

  engine::Routine SetPosWithoutAnimRoutine(engine::Ref<engine::Transform> target);
  // Copies the target's world pose and lets play go on.
  void SetCameraTransform(const engine::Transform* target);
  void SetCameraPositionWithoutAnim(engine::Ref<engine::Transform> target);
  void MoveCameraToLastBallPosition(engine::Rigidbody* body);

  void Awake() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Basketball::ThreePointContest
