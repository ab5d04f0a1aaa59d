#include "minigames/action/JumpJumpJump/JumpingObstacles.h"

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "minigames/action/JumpJumpJump/JumpingTrack.h"
#include "minigames/aimed/kit/HoopMod15.h"

namespace Brisko::JumpJump {

using namespace engine;

namespace {

constexpr float DROP_TIME = 0.5f;
constexpr Vector3 KNOCK_VELOCITY{0, 0, 10};

Transform* HoopOf(JumpingTramboline* section) {
  Rigidbody* hoop = section ? section->Hoop.Get() : nullptr;
  return hoop ? hoop->GetTransform() : nullptr;
}

// A sliding hoop puts its body back at its held height every physics step: keep that height with
// the lift, or the lift would not last.
void HoldHoopAt(Transform* hoop, float y) {
  if (auto* placement = hoop->GetGameObject()->GetComponent<BasketballMod15::HoopMod15>()) placement->position.y = y;
}

}  // namespace

void JumpingHoopObstacle::Awake() {
  rb = GetComponent<Rigidbody>();
  // Copies are built from the template, which knows no trampoline: they find theirs above them.
  if (!section) section = GetComponentInParent<JumpingTramboline>(true);
  if (Transform* hoop = HoopOf(section.Get())) {
    const Vector3 p = hoop->Position() + Vector3(0, height, 0);
    hoop->SetPosition(p);
    HoldHoopAt(hoop, p.y);
  }
}

void JumpingHoopObstacle::OnCollisionEnter(const Collision& collision) {
  if (isDead || !collision.gameObject || !collision.gameObject->CompareTag("Ball")) return;
  // Strictly faster than the limit: a throw at exactly the limit breaks nothing.
  if (!(collision.relativeVelocity.z > breakVelocity)) return;
  Break();
}

void JumpingHoopObstacle::Break() {
  if (isDead) return;
  isDead = true;
  Tweens::Kill(GetGameObject(), /*complete*/ true);
  if (Rigidbody* body = rb.Get()) {
    body->SetIsKinematic(false);
    body->SetVelocity(KNOCK_VELOCITY);
  }
  JumpingTramboline* s = section.Get();
  if (!s) return;
  if (Transform* hoop = HoopOf(s)) {
    Tweens::Kill(hoop->GetGameObject(), /*complete*/ true);
    HoldHoopAt(hoop, hoop->Position().y - height);
    DropBy(hoop, height);
  }
  const float myY = GetTransform()->LocalPosition().y;
  for (const Ref<JumpingHoopObstacle>& ref : s->Obstacles) {
    JumpingHoopObstacle* other = ref.Get();
    if (!other || other == this || other->isDead) continue;
    if (other->GetTransform()->LocalPosition().y > myY) DropBy(other->GetTransform(), height);
  }
}

void JumpingHoopObstacle::DropBy(Transform* transform, float by) {
  const float y = transform->Position().y - by;
  // Two captures only: the callback stays inside the function's own storage, so a drop in steady
  // play allocates nothing.
  Tweens::MoveY(transform, y, DROP_TIME).SetEase(Ease::OutBounce).OnComplete([transform, y] {
    Vector3 p = transform->Position();
    p.y = y;
    transform->SetPosition(p);
    if (auto* body = transform->GetGameObject()->GetComponent<Rigidbody>()) body->SetPosition(p);
  });
}

void JumpingBreakableWall::OnHit() {
  const float now = Time::TimeSinceStart();
  if (now < nextHitTime) return;
  ++hitCount;
  nextHitTime = now + 0.6f;
  if (hitCount == 1) {
    if (Renderer* intact = baseCollider.Get()) intact->SetEnabled(false);
    for (const Ref<Rigidbody>& ref : fragments) {
      Rigidbody* fragment = ref.Get();
      if (!fragment) continue;
      const float r = randomFragmentRotationOnHit;
      fragment->GetTransform()->SetLocalEulerAngles({90 + Random::Range(-r, r), 0, 0});
      fragment->GetGameObject()->SetActive(true);
    }
  } else if (hitCount == 2) {
    if (Renderer* intact = baseCollider.Get()) intact->GetGameObject()->SetActive(false);
    for (const Ref<Rigidbody>& ref : fragments) {
      Rigidbody* fragment = ref.Get();
      if (!fragment) continue;
      fragment->SetIsKinematic(false);
      fragment->SetVelocity({0, 0, Random::Range(1.0f, 10.0f)});
    }
  }
}

}  // namespace Brisko::JumpJump
