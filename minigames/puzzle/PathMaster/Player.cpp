/*
 * Runs one runner from its tile along a copied stroke to its hoop, or to a fall. PlayerMove arms
 * the run, Update advances it through RunnerStep while canMove holds, and a target of the runner's
 * colour leads through Arrive and a short turn to Dunk. A contact with another runner or a diamond
 * ends it in Fall. PlayerReset restores the pose saved in Start and refills path from prevPath, so
 * Start must run before PlayerMove or PlayerReset.
 */
#include "minigames/puzzle/PathMaster/Player.h"

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "minigames/puzzle/PathMaster/Ball.h"
#include "minigames/puzzle/PathMaster/EventManager.h"
#include "minigames/puzzle/PathMaster/GameManager.h"
#include "minigames/puzzle/PathMaster/PathMasterAnimationController.h"
#include "minigames/puzzle/PathMaster/PathMasterController.h"
#include "minigames/puzzle/PathMaster/PathMasterNames.h"
#include "minigames/puzzle/PathMaster/Target.h"

namespace Basketball::PathMaster {

using namespace engine;

void Player::Start() {
  _animationController = GetComponent<PathMasterAnimationController>();
  _rigidbody = GetComponent<Rigidbody>();
  _initialPlayerPosition = GetTransform()->Position();
  startAngle = GetTransform()->Rotation();
  if (auto controller = PathMasterController::Instance(); controller && _animationController) {
    _animationController->SetRunAnimSpeedMultiplier(controller->PlayerAnimationSpeedMultiplier());
  }
  // Both queues are emptied here, so a path handed over before Start is lost.
  path.Clear();
  prevPath.Clear();
  path.Reserve(pathRoom);
  prevPath.Reserve(pathRoom);
}

// The runner gets copies, so draining path during a run leaves the tile's recording whole.
void Player::SetPlayerPath(const PointQueue& prevVec, const PointQueue& currentVec) {
  path.AssignFrom(currentVec);
  prevPath.AssignFrom(prevVec);
}

bool Player::IsLastPointNearTheTarget() const {
  const Target* t = target.Get();
  // Last() reads the back of the vector unchecked, so the empty test must come first.
  if (path.Empty() || !t || !t->targetObj) return false;
  return Vector3::Distance(path.Last(), t->targetObj->Position()) < kTargetReach;
}

void Player::PlayerMove() {
  Transform* tr = GetTransform();
  // The run needs three points: one becomes nextPos and at least two stay queued for RunnerStep
  // and the check of the last point.
  if (path.Count() < 3) {
    tr->SetPosition(_initialPlayerPosition);
    return;
  }
  nextPos = path.Dequeue();
  nextPos.y = tr->Position().y;
  canMove = true;
  if (Rigidbody* body = _rigidbody.Get()) body->SetIsKinematic(false);
  if (PathMasterAnimationController* anim = _animationController.Get()) {
    anim->SetBoolAndPlay(PathMasterAnimationController::RESET_BOOL, false);
    anim->SetBoolAndPlay(PathMasterAnimationController::RUN_BOOL, true);
  }
  isLastPointTarget = IsLastPointNearTheTarget();
}

void Player::Update() {
  if (!canMove) return;
  float speed = 0;
  if (auto controller = PathMasterController::Instance()) speed = controller->PlayerSpeed();
  Transform* tr = GetTransform();
  // RunnerStep works on this copy, and the fields it can change are written back below. Without a
  // controller the speed is 0, so the runner turns but stays put.
  RunnerMotion motion{tr->Position(), tr->Rotation(), nextPos, dir, canMove, isLastPointTarget};
  const StepOutcome outcome = RunnerStep(motion, path, speed, Time::DeltaTime());
  nextPos = motion.nextPos;
  dir = motion.dir;
  canMove = motion.canMove;
  tr->SetPositionAndRotation(motion.position, motion.rotation);
  // This outcome comes once per run, since canMove is now false and the next Update returns early.
  if (outcome == StepOutcome::StoppedAtEnd) {
    if (PathMasterAnimationController* anim = _animationController.Get()) anim->StandWithBall();
  }
}

void Player::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag(PLACEHOLDER_TAG)) return;
  // Tiles carry the tag too; only a trigger with a Target is an arrival.
  Target* met = other.GetGameObject()->GetComponent<Target>();
  // The colour decides the arrival, but Arrive then acts on the runner's own target, not on the
  // one met.
  if (!met || met->color != color) return;
  Arrive();
}

void Player::Arrive() {
  Target* own = target.Get();
  if (own) own->PlayTargetAnimation();
  canMove = false;
  if (PathMasterAnimationController* anim = _animationController.Get()) {
    anim->SetBoolAndPlay(PathMasterAnimationController::RUN_BOOL, false);
  }
  if (!own) {
    Log::Error("PathMaster: runner \"" + GetGameObject()->Name() + "\" has no target to turn to");
    return;
  }
  // A turn still running would rotate the same transform and call Dunk a second time.
  turn_.Kill();
  // The tween targets this object's transform, so it dies with the runner; a plain pointer keeps
  // the callback within std::function's own room (no allocation per arrival).
  Player* self = this;
  turn_ = Tweens::LookAt(GetTransform(), own->GetTransform()->Position(), 0.2f, true).OnComplete([self] { self->Dunk(); });
}

void Player::Dunk() {
  const int dunk = Random::Range(1, 4);
  SetStandardBall(false);
  if (PathMasterAnimationController* anim = _animationController.Get()) anim->PlayDunkAnimation(dunk);
}

void Player::OnCollisionEnter(const Collision& collision) {
  GameObject* other = collision.gameObject;
  const bool runner = other && other->GetComponent<Player>();
  // The tag may sit on the object or on the collider that was hit, so both are tried.
  const bool diamond = (other && other->CompareTag(DIAMOND_TAG)) ||
                       (collision.collider && collision.collider->CompareTag(DIAMOND_TAG));
  if (runner || diamond) Fall();
}

void Player::Fall() {
  canMove = false;
  fallen_ = true;
  Rigidbody* body = _rigidbody.Get();
  if (body) body->SetUseGravity(true);
  if (PathMasterAnimationController* anim = _animationController.Get()) anim->SetRagdollActive(true);
  // The minus sign throws the runner backwards: with impulsePower 3 the impulse is -3 times its
  // forward vector.
  if (body) body->AddForce(GetTransform()->Forward() * -impulsePower, ForceMode::Impulse);
  if (auto events = EventManager::Instance()) events->onLevelFailed();
}

void Player::PlayerReset() {
  // A turn that ended after this press would start a dunk on the tile.
  turn_.Kill();
  if (Target* t = target.Get()) t->ResetBall();
  if (auto manager = GameManager::Instance()) manager->ResetFanCount();
  if (PathMasterAnimationController* anim = _animationController.Get()) {
    anim->Reset();
    anim->SetBoolAndPlay(PathMasterAnimationController::RUN_BOOL, false);
    // An interrupted dunk may have left another ball in a hand.
    anim->HideBalls();
  }
  SetStandardBall(true);
  Rigidbody* body = _rigidbody.Get();
  // The velocity has to be cleared before the body turns kinematic below, as this test skips
  // kinematic bodies.
  if (body && !body->IsKinematic()) body->SetVelocity({});
  // A run drains path, while prevPath keeps the stroke: after 25 of 40 points are taken, 15
  // remain, and this puts all 40 back. An empty prevPath leaves path as it is.
  if (!prevPath.Empty()) path.AssignFrom(prevPath);
  canMove = false;
  isLastPointTarget = false;
  GetTransform()->SetPosition(_initialPlayerPosition);
  if (body) {
    body->SetIsKinematic(true);
    body->SetConstraints(RigidbodyConstraints::FreezeAll);
  }
  GetTransform()->SetRotation(startAngle);
}

void Player::SetStandardBall(bool active) {
  if (Ball* b = ball.Get()) b->GetGameObject()->SetActive(active);
}

void Player::ResetPaths() {
  // prevPath goes too, or the next PlayerReset would bring the old stroke back.
  prevPath.Clear();
  path.Clear();
  GetTransform()->SetRotation(startAngle);
}

}  // namespace Basketball::PathMaster
