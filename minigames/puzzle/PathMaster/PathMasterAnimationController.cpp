/*
 * Drives a runner's animator, its ragdoll bodies and the ball objects it carries. Awake caches the
 * animator, the trigger hashes and the bodies, which the other methods rely on. DunkEvents and
 * ReleaseBall are also registered by name; the first swaps the visible carried ball during a dunk,
 * the second hands over to the target, which releases its own ball.
 */
#include "minigames/puzzle/PathMaster/PathMasterAnimationController.h"

#include "engine/anim/Animator.h"
#include "engine/core/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/puzzle/PathMaster/Player.h"
#include "minigames/puzzle/PathMaster/Target.h"

namespace Basketball::PathMaster {

using namespace engine;

PathMasterAnimationController::PathMasterAnimationController() {
  RegisterMethod(DUNK_EVENTS, &PathMasterAnimationController::DunkEvents);
  RegisterMethod(RELEASE_BALL, &PathMasterAnimationController::ReleaseBall);
}

void PathMasterAnimationController::Awake() {
  HideBalls();
  ShowBall(0);
  _animator = GetComponent<Animator>();
  _dunkOneID = Animator::StringToHash(DUNK_ONE);
  _dunkTwoID = Animator::StringToHash(DUNK_TWO);
  _dunkThreeID = Animator::StringToHash(DUNK_THREE);
  _standWithBallID = Animator::StringToHash(STAND_WITH_BALL);
  _rigidBodies.clear();
  // True also collects bodies on inactive children.
  for (Rigidbody* body : GetGameObject()->GetComponentsInChildren<Rigidbody>(true)) _rigidBodies.emplace_back(body);
  // Has to come after the animator and bodies are cached, or it would find nothing to set.
  SetRagdollActive(false);
}

void PathMasterAnimationController::HideBalls() {
  for (auto& ball : _balls) {
    if (GameObject* object = ball.Get()) object->SetActive(false);
  }
}

void PathMasterAnimationController::ShowBall(size_t index) {
  if (index < _balls.size()) {
    if (GameObject* object = _balls[index].Get()) object->SetActive(true);
  }
}

void PathMasterAnimationController::SetRagdollActive(bool active) {
  // Animator and physics would fight over the same bones, so exactly one drives them: active means
  // animator off and bodies non-kinematic.
  if (Animator* animator = _animator.Get()) animator->SetEnabled(!active);
  for (size_t i = _rigidBodies.size(); i-- > 0;) {
    Rigidbody* body = _rigidBodies[i].Get();
    if (!body) continue;
    body->SetConstraints(RigidbodyConstraints::None);
    body->SetIsKinematic(!active);
  }
}

void PathMasterAnimationController::SetBoolAndPlay(std::string_view name, bool value) {
  if (Animator* animator = _animator.Get()) animator->SetBool(name, value);
}

void PathMasterAnimationController::PlayDunkAnimation(int index) {
  Animator* animator = _animator.Get();
  if (!animator) return;
  switch (index) {
    case 1: animator->SetTrigger(_dunkOneID); break;
    case 2: animator->SetTrigger(_dunkTwoID); break;
    case 3: animator->SetTrigger(_dunkThreeID); break;
    default: break;
  }
}

void PathMasterAnimationController::DunkEvents(int value) {
  // All balls go first, so at most one shows: value 0 shows ball 1, value 2 ball 2, value 3 ball
  // 0, and any other value, such as 1, leaves the hands empty.
  HideBalls();
  switch (value) {
    case 0: ShowBall(1); break;
    case 2: ShowBall(2); break;
    case 3: ShowBall(0); break;
    default: break;
  }
}

void PathMasterAnimationController::ReleaseBall() {
  Player* player = GetComponent<Player>();
  // Does nothing when the object has no player or the player has no target.
  if (Target* target = player ? player->target.Get() : nullptr) target->ReleaseBall();
}

void PathMasterAnimationController::Reset() {
  Animator* animator = _animator.Get();
  if (!animator) return;
  // A trigger stays set until a transition consumes it, so one left over from the last try would
  // start a dunk right after the reset.
  animator->ResetTrigger(_dunkOneID);
  animator->ResetTrigger(_dunkTwoID);
  animator->ResetTrigger(_dunkThreeID);
  animator->ResetTrigger(_standWithBallID);
  animator->SetBool(RESET_BOOL, true);
  // Time 0 restarts the idle state from its beginning.
  animator->Play(IDLE_STATE, -1, 0);
}

void PathMasterAnimationController::StandWithBall() {
  Animator* animator = _animator.Get();
  if (!animator) return;
  // Running is cleared before the trigger so that the run state does not hold on or come back.
  animator->SetBool(RUN_BOOL, false);
  animator->SetTrigger(_standWithBallID);
}

void PathMasterAnimationController::SetRunAnimSpeedMultiplier(float factor) {
  if (Animator* animator = _animator.Get()) animator->SetFloat(SPEED_MULTIPLIER, factor);
}

}  // namespace Basketball::PathMaster
