/*
 * Ends a ball's time in play in one of two ways: a repeating height check deactivates a ball that
 * has dropped too far, and contact with an obstacle fails the level through GameManager. The tag
 * links a ball to the current throw, since only one still tagged "Ball" can fail the level.
 */
#include "minigames/aimed/Wheel/Ball.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/LayerNames.h"
#include "engine/core/object/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "minigames/aimed/Wheel/GameManager.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Basketball::Wheel {

using namespace engine;

Ball::Ball() { RegisterMethod("CheckFalling", &Ball::CheckFalling); }

void Ball::OnEnable() {
  // Once: the repeating call goes on while the ball is pooled, so each ball in play is checked.
  if (scheduled_) return;
  scheduled_ = true;
  InvokeRepeating("CheckFalling", 1, 1);
}

void Ball::CheckFalling() {
  if (GetTransform()->Position().y >= kPutAwayBelowY) return;
  GetGameObject()->SetActive(false);
  // The body is left at rest without gravity, so a reused ball does not carry on its old fall;
  // BallController turns gravity on again at the throw.
  if (auto* body = GetComponent<Rigidbody>()) {
    body->SetVelocity(Vector3::Zero());
    body->SetAngularVelocity(Vector3::Zero());
    body->SetUseGravity(false);
  }
}

void Ball::DisableCollider(float delay) { StartRoutine(DisableColliderAfter(delay)); }

Routine Ball::DisableColliderAfter(float delay) {
  co_await BetterWaitForSeconds::Wait(delay);
  if (auto* sphere = GetComponent<SphereCollider>()) sphere->SetEnabled(false);
}

void Ball::OnCollisionEnter(const Collision& collision) {
  if (collision.collider) TouchedObstacle(*collision.collider);
}

void Ball::TouchedObstacle(const Collider& other) {
  if (other.GetGameObject()->Layer() != LayerMask::NameToLayer(OBSTACLE_LAYER)) return;
  if (!CompareTag("Ball")) return;
  // Retagging comes before the report, so later obstacle contacts stop at the tag check.
  GetGameObject()->SetTag("Garbage");
  if (auto manager = GameManager::Instance()) manager->OnLevelFailed();
}

}  // namespace Basketball::Wheel
