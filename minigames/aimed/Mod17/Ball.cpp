/*
 * Takes a ball from throw to rest. AfterThrow starts a timed routine that swaps the collider's
 * material and puts the ball back on its resting layer, while a second routine waits for the body
 * to stop and then nudges it. Touching the ground sets onGround, which keeps that nudge from
 * starting.
 */
#include "minigames/aimed/Mod17/Ball.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/routine/Waits.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/Tweens.h"
#include "minigames/aimed/Mod17/Types.h"
#include "shell/kit/SceneParts.h"

namespace Basketball::Mod17 {

using namespace engine;

int BallLayer() { return Base::NamedLayer(BALL_LAYER, BALL_LAYER_INDEX); }
int SelectedBallLayer() { return Base::NamedLayer(SELECTED_BALL_LAYER, SELECTED_BALL_LAYER_INDEX); }

void Ball::Awake() {
  ballRigidbody = GetComponent<Rigidbody>();
  ballCollider = GetComponent<SphereCollider>();
}

void Ball::AfterThrow(PhysicMaterialRef physicMaterial) { StartRoutine(BallRoutine(std::move(physicMaterial))); }

void Ball::CheckIfItsOnGround() {
  if (!onGround) StartRoutine(OnGroundRoutine(0));
}

Routine Ball::BallRoutine(PhysicMaterialRef physicMaterial) {
  CheckIfItsOnGround();
  // The waits add up from the throw: the material goes on at 0.5 s, isMoving clears at 0.8 s and
  // the material comes off at 3.8 s.
  co_await WaitSeconds(0.5f);
  if (SphereCollider* collider = ballCollider.Get()) collider->SetSharedMaterial(physicMaterial);
  co_await WaitSeconds(0.3f);
  GetGameObject()->SetLayer(BallLayer());
  isMoving = false;
  co_await WaitSeconds(3.0f);
  if (SphereCollider* collider = ballCollider.Get()) collider->SetSharedMaterial(nullptr);
}

Routine Ball::OnGroundRoutine(float) {
  if (onGround) co_return;
  co_await WaitUntil([this] {
    const Rigidbody* body = ballRigidbody.Get();
    // A missing body also ends the wait, which would otherwise never finish.
    return !body || body->Velocity() == Vector3::Zero();
  });
  Transform* self = GetTransform();
  const Vector3 p = self->Position();
  if (p.y < 0) co_return;
  Tweens::Move(self, {p.x, p.y + 0.2f, p.z - 0.3f}, 0.1f);
}

void Ball::OnCollisionEnter(const Collision& collision) {
  // Contacts while isMoving is set do not count, so a bounce in flight leaves onGround false.
  if (isMoving || onGround || !collision.gameObject) return;
  if (collision.gameObject->CompareTag("Ground")) onGround = true;
}

}  // namespace Basketball::Mod17
