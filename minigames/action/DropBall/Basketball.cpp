/*
 * Looks after one dropped ball: a repeating check nudges it when it falls asleep, a delayed check
 * removes it once it has dropped out of the field, and touching a part tagged Hoop gives a light
 * haptic. Awake must register CheckStuck by name before Start schedules that name.
 */
#include "minigames/action/DropBall/Basketball.h"

#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/device/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/core/assets/Assets.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Basketball::DropBall {

using namespace engine;

void Basketball::Awake() { RegisterMethod(STUCK_CHECK, &Basketball::CheckStuck); }

void Basketball::Start() {
  _rigidbody = GetComponent<Rigidbody>();
  InvokeRepeating(STUCK_CHECK, 0, STUCK_PERIOD);
}

void Basketball::OnCollisionEnter(const Collision& collision) {
  if (collision.collider && collision.collider->CompareTag("Hoop")) Haptics::Play(HapticKind::LightImpact);
}

void Basketball::CheckFall() { StartRoutine(FallCheck()); }

Routine Basketball::FallCheck() {
  co_await BetterWaitForSeconds::Wait(1.0f);
  // Looked at once per CheckFall call; a ball still above the limit stays.
  if (GetTransform()->Position().y <= FALL_LIMIT) Destroy(GetGameObject());
}

void Basketball::CheckStuck() {
  Rigidbody* body = _rigidbody.Get();
  if (!body || !body->IsSleeping()) return;
  // The random value only picks the side: 0.3 pushes left, -0.3 pushes right.
  body->AddForce(Vector3::Left() * Mathf::Sign(Random::Range(-1.0f, 1.0f)));
}

}  // namespace Basketball::DropBall
