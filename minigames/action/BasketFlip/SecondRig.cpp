/*
 * Poses a ragdoll through joint targets and numbers its states 0 idle, 1 jumping, 2 flying and 3
 * flipping. The animator is on just for the jump clip: JumpAction enables it, and the clip's event
 * calls the listener, sets the flying pose and switches it off again. That listener, in
 * CharController, gives the spline walker the next path from PathController. CharController also
 * reads the rig's state to choose its turning speed.
 */
#include "minigames/action/BasketFlip/SecondRig.h"

#include "engine/anim/Animator.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Joint.h"

namespace Basketball::BasketFlip {

using namespace engine;
using Brisko::Action::RagdollPose;

const RagdollPose& IdlePose() {
  // Eleven slots, the least number of joints _joints must hold; an empty slot carries no target.
  // Built on the first call and then shared.
  static const RagdollPose pose = {std::nullopt,
                                   std::nullopt,
                                   std::nullopt,
                                   std::nullopt,
                                   std::nullopt,
                                   Vector3{0, -1, 0},
                                   Vector3{0.02f, -0.2f, -0.01f},
                                   std::nullopt,
                                   Vector3{-0.18f, -0.6f, 0.9f},
                                   std::nullopt,
                                   std::nullopt};
  return pose;
}

const RagdollPose& FlipPose() {
  static const RagdollPose pose = {Vector3{0, 0, 0.1f},      Vector3{0, 0, -1.75f},    Vector3{0, 0, -1.75f},
                                   Vector3{0, 0, 1.75f},     Vector3{0, 0, 1.75f},     Vector3{0.5f, -1, 0.3f},
                                   Vector3{0.5f, -1, 0.3f},  Vector3{0, 0.2f, 1.5f},   Vector3{0, 0.2f, 1.5f},
                                   Vector3{0.1f, -0.1f, 0},  Vector3{0.1f, -0.1f, 0}};
  return pose;
}

RagdollController::RagdollController() { RegisterMethod(JUMP_EVENT, &RagdollController::JumpEvent); }

void RagdollController::Awake() {
  _jumpAniID = Animator::StringToHash(JUMP_STATE);
  // An animator assigned beforehand is kept.
  if (!_animator) _animator = GetComponent<Animator>();
}

void RagdollController::Start() {
  // Off from the start, so that clips do not compete with the joint drives for the bones.
  if (Animator* animator = _animator.Get()) animator->SetEnabled(false);
  IdleState();
}

void RagdollController::Update() {
  if (Input::GetKeyDown("q")) FlipState();
  if (Input::GetKeyDown("e")) FlyingState();
  if (Input::GetKeyDown("w")) IdleState();
}

void RagdollController::JumpAction() {
  // State 1 has no joint pose of its own, as the clip moves the rig until JumpEvent.
  CharacterCurrentState = 1;
  if (Animator* animator = _animator.Get()) {
    animator->SetEnabled(true);
    animator->Play(_jumpAniID, 0, 0);
  }
}

void RagdollController::JumpEvent() {
  JumpEventHandler();
  FlyingState();
  if (Animator* animator = _animator.Get()) animator->SetEnabled(false);
}

void RagdollController::IdleState() { Pose(IdlePose(), 0); }
void RagdollController::FlyingState() { Pose(Brisko::Action::FlyingPose(), 2); }
void RagdollController::FlipState() { Pose(FlipPose(), 3); }

void RagdollController::Pose(const RagdollPose& pose, int state) {
  Brisko::Action::ApplyJointPose(_joints, pose);
  CharacterCurrentState = state;
}

void BasicBezier::Execute(float deltaTime) {
  const BezierSpline* path = Spline();
  if (!path) return;
  Transform* t = GetTransform();
  // Closes a share of the remaining gap: at the default 5 and 0.02 s, a tenth per call. The walker
  // therefore trails the spline and eases onto a new one without a jump.
  t->SetPosition(Vector3::Lerp(t->Position(), path->GetPoint(NormalizedT()), MovementLerpModifier * deltaTime));
}

BezierSpline* PathController::GetPath() {
  // Skips empty references, so null means the list is used up.
  while (!_targets.empty()) {
    BezierSpline* first = _targets.front().Get();
    _targets.erase(_targets.begin());
    if (first) return first;
  }
  return nullptr;
}

void CharController::OnEnable() {
  if (RagdollController* rig = _ragdollController.Get()) {
    rig->JumpEventHandler = Base::BoundCallback<>::Bind(this, &CharController::JumpListener);
  }
}

void CharController::OnDisable() {
  if (RagdollController* rig = _ragdollController.Get()) rig->JumpEventHandler = nullptr;
}

void CharController::JumpListener() {
  PathController* paths = PathController::Instance().Get();
  BasicBezier* walker = _basicBezier.Get();
  // Once the paths run out this sets a null spline, and Execute then leaves the walker where it
  // is.
  if (paths && walker) walker->SetSpline(paths->GetPath());
}

void CharController::RotatationControl() {
  const int state = _ragdollController ? _ragdollController->CharacterCurrentState : 0;
  _curRotateSpeed = state == 3 ? 2.0f : state == 2 ? 0.5f : 0.0f;
  Transform* t = GetTransform();
  // The target is set ahead of the current rotation on each call, so the turn goes on for as long
  // as the state lasts. Flipping aims 60 degrees ahead; at 0.02 s the factor is 0.08, about 4.6
  // degrees a call. A missing rig counts as state 0 and does not turn.
  const Quaternion target = t->Rotation() * Quaternion::AngleAxis(30 * _curRotateSpeed, Vector3::Right());
  t->SetRotation(Quaternion::Lerp(t->Rotation(), target, 4 * Time::DeltaTime()));
}

}  // namespace Basketball::BasketFlip
