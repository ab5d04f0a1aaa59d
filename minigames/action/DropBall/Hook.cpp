/*
 * Runs the claw as a loop driven by tween completions: a ball grows in the hand, the claw swings,
 * the countdown drops the ball, and the claw returns to the middle to show the next. The countdown
 * and ball list live in GameManager. Its isBallSpawning flag covers the gap from a release until
 * the next ball has grown, so no second release can start in between.
 */
#include "minigames/action/DropBall/Hook.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/log/Logger.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "minigames/action/DropBall/GameManager.h"

namespace Basketball::DropBall {

using namespace engine;

void Hook::Start() {
  animator = GetComponent<Animator>();
  if (!animator) animator = GetComponentInChildren<Animator>(true);
  direction = Mathf::Sign(Random::Range(-1.0f, 1.0f));
  // While the tutorial is up the first ball waits for HoopController::OnPointerDown.
  if (!GameManager::ShouldShowTutorial()) SpawnBall();
}

void Hook::Update() {
  GameManager* manager = GameManager::Instance().Get();
  if (!manager || manager->GameEnded || manager->isBallSpawning || manualRelease) return;
  if (GameManager::ShouldShowTutorial()) return;
  if (manager->CountdownTimer <= 0) {
    ReleaseTheBall();
  } else {
    // Stops at zero, and the drop follows on the next Update that passes the guards above.
    manager->CountdownTimer = std::max(0.0f, manager->CountdownTimer - Time::DeltaTime());
  }
}

void Hook::SpawnBall() {
  GameManager* manager = GameManager::Instance().Get();
  if (!manager) return;
  if (manager->CurrentBallCount <= 0 || manager->CurrentBallCount > static_cast<int32_t>(manager->Balls.size())) {
    Log::Error("DropBall: no ball left to show in the claw");
    return;
  }
  // The count doubles as the list position: with three balls it goes from 3 to 2 and Balls[2] is
  // shown, then Balls[1], then Balls[0].
  manager->CurrentBallCount -= 1;
  GameObject* ball = manager->Balls[static_cast<size_t>(manager->CurrentBallCount)].Get();
  if (!ball) {
    Log::Error("DropBall: the next ball is gone");
    return;
  }
  Ball = ball;
  Transform* t = ball->GetTransform();
  // Read before the scale is zeroed below, as it is the size the ball grows back to.
  const Vector3 created = t->LocalScale();
  ball->SetActive(true);
  t->SetLocalPosition(Vector3::Zero());
  t->SetLocalScale(Vector3::Zero());
  Tweens::Scale(t, created, 0.5f).SetEase(Ease::OutElastic).OnComplete([this] {
    GameManager* m = GameManager::Instance().Get();
    if (!m) return;
    // From the first grown ball on, the wait is drawn from 1.5 to 2 s, replacing the range and the
    // countdown set at start.
    m->ReleaseMinTime = 1.5f;
    m->ReleaseMaxTime = 2.0f;
    m->ReleaseTime();
    if (!manualRelease) MoveSideToSide();
    m->isBallSpawning = false;
  });
}

void Hook::MoveSideToSide() {
  // Each leg starts the next with the sign flipped, so x runs to 2.4, then -2.4, and so on until
  // ReturnToMiddle kills the tween.
  Tweens::LocalMoveX(GetTransform(), direction * REACH, 1.0f).SetEase(Ease::InOutSine).OnComplete([this] {
    direction = -direction;
    MoveSideToSide();
  });
}

void Hook::ReturnToMiddle() {
  // The swing has to end first, or two tweens would pull the claw's x at once.
  Tweens::Kill(GetTransform());
  Tweens::LocalMoveX(GetTransform(), 0, 1.0f).SetEase(Ease::InOutSine).OnComplete([this] {
    GameManager* m = GameManager::Instance().Get();
    if (m && m->CurrentBallCount > 0) SpawnBall();
  });
}

void Hook::ReleaseTheBall() {
  GameObject* ball = Ball.Get();
  GameManager* manager = GameManager::Instance().Get();
  // An empty hand stays shut: nothing to drop (a layout with no balls).
  if (!ball || !manager) return;
  // Stays true after the last ball, because no SpawnBall follows to clear it; Update then stops
  // releasing.
  manager->isBallSpawning = true;
  if (Animator* a = animator.Get()) a->SetTrigger(OPEN_ARMS);
  // Unparented so that the claw's way back to the middle does not carry the falling ball along.
  ball->GetTransform()->SetParent(nullptr, true);
  if (auto* body = ball->GetComponent<Rigidbody>()) {
    body->SetIsKinematic(false);
    // From rest: the swing gave the carried kinematic body a velocity that would throw it sideways.
    body->SetVelocity(Vector3::Zero());
    body->SetAngularVelocity(Vector3::Zero());
  }
  Ball = nullptr;
  ReturnToMiddle();
}

bool Hook::ReleaseNow() {
  GameManager* manager = GameManager::Instance().Get();
  if (!manager || manager->isBallSpawning || !Ball) return false;
  ReleaseTheBall();
  return true;
}

}  // namespace Basketball::DropBall
