/*
 * Takes a defender through a random pose, a sleep that checks the ball's distance at intervals,
 * and a chase driven by Update while CanMove is set. Reaching the tackle range clears CanMove and
 * ends in either a ragdoll fall or a tackle animation. WakePoll has returned by then, so it does
 * not wake the same defender twice.
 */
#include "minigames/action/RunRun/Enemy.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/core/time/Time.h"
#include "minigames/action/RunRun/Ball.h"
#include "minigames/action/RunRun/GameManager.h"
#include "minigames/action/RunRun/RagdollCharacter.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Basketball::RunRun {

using namespace engine;

// Only z counts, in either direction: a defender at 20 with range 8 wakes for a ball at 12 or at
// 28, and the sideways distance plays no part.
bool Enemy::InAttackRange(float enemyZ, float ballZ, float range) { return std::fabs(enemyZ - ballZ) <= range; }

void Enemy::Awake() {
  EnemyAnimationController = GetComponentInChildren<Animator>();
  ragdoll = GetComponentInChildren<RagdollCharacter>();
}

void Enemy::OnEnable() { PickDefence(); }

void Enemy::PickDefence() {
  Animator* animator = EnemyAnimationController.Get();
  // The draw below picks index 0 or 1, so a shorter list is refused before it is indexed.
  if (!animator || defenses.size() < 2) return;
  animator->SetBool(defenses[static_cast<size_t>(Random::Range(0, 2))], true);
  animator->SetFloat(SPEED_MULTIPLIER, Random::Range(0.5f, 1.5f));
}

void Enemy::Start() {
  if (!EnemyAnimationController) Log::Error("RunRun: a defender has no animator");
  if (!ragdoll) Log::Error("RunRun: a defender has no ragdoll");
  PickDefence();
  CanMove = false;
  StartRoutine(WakePoll());
}

Routine Enemy::WakePoll() {
  while (true) {
    auto manager = GameManager::Instance();
    RagdollCharacter* own = ragdoll.Get();
    // A defender knocked over before it woke stays down.
    if (own && own->IsRagdoll()) co_return;
    // A missing manager or ball does not end the routine; it tries again after the next wait.
    RunRun::Ball* ball = manager ? manager->Ball.Get() : nullptr;
    if (ball && InAttackRange(GetTransform()->Position().z, ball->GetTransform()->Position().z, manager->EnemiesAttackRange)) {
      CanMove = true;
      co_return;
    }
    co_await BetterWaitForSeconds::Wait(WAKE_POLL);
  }
}

void Enemy::Update() {
  if (!CanMove) return;
  auto manager = GameManager::Instance();
  RunRun::Ball* ball = manager ? manager->Ball.Get() : nullptr;
  if (!ball) return;
  Animator* animator = EnemyAnimationController.Get();
  if (animator) animator->SetBool(RUNNING, true);
  Transform* t = GetTransform();
  const Vector3 ballPosition = ball->GetTransform()->Position();
  // On the floor: the point it looks at, at its own height.
  const Vector3 aim{ballPosition.x, t->Position().y, ballPosition.z};
  // Looking at one's own position gives no direction, so the turn is skipped within about 0.0001
  // units of the aim.
  if ((aim - t->Position()).SqrMagnitude() > 1e-8f) t->LookAt(aim);
  GameManager::MoveFunc(t, aim, Time::FixedDeltaTime() * manager->EnemiesRunningSpeed);
  // This distance is measured to the ball itself, so its height counts here although the chase
  // stays level.
  if ((t->Position() - ballPosition).Magnitude() > manager->EnemiesTackleRange) return;
  // Cleared before the outcome is chosen, so the next frame cannot start a second tackle.
  CanMove = false;
  // A ball at a greater z has already got past: at z 10 against a ball at 12 the defender falls,
  // while at 12 or beyond it tackles.
  if (t->Position().z < ballPosition.z) {
    if (RagdollCharacter* own = ragdoll.Get()) own->EnableRagdoll();
  } else if (animator && tackles.size() >= 3) {
    animator->SetTrigger(tackles[static_cast<size_t>(Random::Range(0, 3))]);
  }
}

}  // namespace Basketball::RunRun
