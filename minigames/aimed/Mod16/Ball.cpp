/*
 * Carries one ball through its flight and back to the pool, and loses the level when it touches an
 * obstacle. OnBallMovementStarted spins it; a basket or an obstacle leads to
 * OnBallMovementCompleted, which stops it, lets it drop and starts the timed ReturnToPool.
 * Deactivation is the reset: OnDisable stops that routine and makes the body kinematic, and
 * OnEnable frees it again. TouchedObstacle and PauseAllTweens share showOnLevelFail, which must be
 * set before the failure event goes out.
 */
#include "minigames/aimed/Mod16/Ball.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/core/routine/Waits.h"
#include "engine/device/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/Tweens.h"
#include "minigames/aimed/Mod16/EventManager.h"
#include "minigames/aimed/Mod16/GameManager.h"
#include "minigames/aimed/Mod16/Mod16Controller.h"
#include "minigames/aimed/Mod16/ObjectPooler.h"

namespace Basketball::Mod16 {

using namespace engine;

namespace {

// Null without a pooler or a holder; callers then leave the ball under its present parent.
Transform* PoolHolder() {
  auto pooler = ObjectPooler::Instance();
  GameObject* holder = pooler ? pooler->pooledObjectHolder.Get() : nullptr;
  return holder ? holder->GetTransform() : nullptr;
}

}  // namespace

void Ball::Awake() {
  rigidBody = GetComponent<Rigidbody>();
  SetBallPosition();
}

void Ball::SetBallPosition() {
  const size_t index = static_cast<size_t>(ScreenRatio());
  // The ratio's enum value is the index, so the table must follow the enum's order. A missing
  // entry leaves position and ballData as they were.
  if (index >= positionAndHeight.size()) return;
  ballData = positionAndHeight[index];
  GetTransform()->SetPosition(ballData.ballPosition);
}

void Ball::Start() {
  auto events = EventManager::Instance();
  if (!events) return;
  Ref<Ball> self(this);
  auto pause = [self] {
    if (Ball* ball = self.Get()) ball->PauseAllTweens();
  };
  events->onLevelCompleted.Add(pause);
  events->onLevelFailed.Add(pause);
}

void Ball::OnEnable() {
  if (auto* sphere = GetComponent<SphereCollider>()) sphere->SetEnabled(true);
  if (Rigidbody* body = rigidBody.Get()) body->SetIsKinematic(false);
}

void Ball::OnDisable() {
  // A routine of an earlier flight must not put this ball away once the pool has handed it out.
  if (returning_.IsValid()) StopRoutine(returning_);
  returning_ = {};
  if (Rigidbody* body = rigidBody.Get()) {
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
  }
  // Paused, not killed: OnBallMovementStarted kills this tween before it makes the next one.
  rotationTween.Pause();
  GetTransform()->SetLocalPosition(Vector3::Zero());
  GetTransform()->SetRotation(Quaternion::Identity());
}

void Ball::OnBallMovementStarted() {
  rotationTween.Kill();
  const Vector3 spin{360, Random::Range(0.0f, 80.0f), Random::Range(0.0f, 80.0f)};
  rotationTween = Tweens::Rotate(GetTransform(), spin, 1, RotateMode::Beyond360).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
}

void Ball::OnBallMovementCompleted() {
  if (Rigidbody* body = rigidBody.Get()) {
    body->SetVelocity(Vector3::Zero());
    body->SetUseGravity(true);
  }
  if (!GetGameObject()->ActiveInHierarchy()) return;
  // A second call during the wait restarts it, so two returns never run side by side.
  if (returning_.IsValid()) StopRoutine(returning_);
  returning_ = StartRoutine(ReturnToPool());
}

Routine Ball::ReturnToPool() {
  co_await WaitSeconds(0.3f);
  // After 0.3 s the ball leaves the hoop it turned with, but it stays visible and falling for
  // another 1.2 s, 1.5 s in all.
  if (Transform* holder = PoolHolder()) GetTransform()->SetParent(holder, true);
  GetGameObject()->SetTag(BALL_TAG);
  co_await WaitSeconds(1.2f);
  // Cleared before the deactivation, because OnDisable stops a valid handle and that would be the
  // routine now running.
  returning_ = {};
  GetGameObject()->SetActive(false);
}

void Ball::SendBackToPool() {
  if (Transform* holder = PoolHolder()) GetTransform()->SetParent(holder, true);
  GetGameObject()->SetTag(BALL_TAG);
  // Leads to OnDisable, which also cancels a ReturnToPool still waiting.
  GetGameObject()->SetActive(false);
}

void Ball::PauseAllTweens() {
  if (!showOnLevelFail) GetGameObject()->SetActive(false);
}

void Ball::OnCollisionEnter(const Collision& collision) {
  // The other collider's own object: the body's object may be a parent of it.
  if (collision.collider && collision.collider->GetGameObject()->Layer() == ObstacleLayer()) TouchedObstacle();
}

void Ball::OnTriggerEnter(Collider& other) {
  GameObject* object = other.GetGameObject();
  // A touch shell around an obstacle counts as touching it.
  if (object->Layer() == ObstacleLayer()) {
    TouchedObstacle();
    return;
  }
  if (object->CompareTag(DIAMOND_TAG)) {
    object->SetActive(false);
    if (auto controller = Mod16Controller::Instance()) controller->AddDiamond();
  }
}

void Ball::TouchedObstacle() {
  auto manager = GameManager::Instance();
  // Once the level has ended a touch changes nothing.
  if (!manager || manager->Ended()) return;
  Haptics::Play(HapticKind::Failure);
  manager->CanPlay = false;
  // Set before the event below, whose PauseAllTweens handler would otherwise deactivate this ball
  // at once.
  showOnLevelFail = true;
  OnBallMovementCompleted();
  if (auto events = EventManager::Instance()) events->onLevelFailed.Invoke();
}

}  // namespace Basketball::Mod16
