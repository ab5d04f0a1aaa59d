/*
 * Keeps a fan animated until the player touches its trigger, then hands its parts to physics.
 * Awake freezes the parts that OnTriggerEnter releases, and isRagdoll makes that change happen
 * once.
 */
#include "minigames/action/BallCloseCall/RagdollCharacter.h"

#include "engine/anim/Animator.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"

namespace Brisko::YetAnotherCPI {

using namespace engine;

void RagdollCharacter::Awake() {
  _animator = GetGameObject()->GetComponent<Animator>();
  for (const auto& body : _rigidbodies) {
    if (Rigidbody* b = body.Get()) b->SetIsKinematic(true);
  }
  // The random start offset keeps fans that share a clip from moving in unison.
  if (Animator* animator = _animator.Get(); animator && !IdleName.empty()) animator->Play(IdleName, 0, Random::Value());
}

void RagdollCharacter::OnTriggerEnter(Collider& other) {
  if (isRagdoll || !other.GetGameObject()->CompareTag(PLAYER_TAG)) return;
  isRagdoll = true;
  // A running animator would keep writing poses over the physics.
  if (Animator* animator = _animator.Get()) animator->SetEnabled(false);
  for (const auto& body : _rigidbodies) {
    if (Rigidbody* b = body.Get()) b->SetIsKinematic(false);
  }
  // Away from what came in; the same place for both gives no direction and no push.
  const Vector3 away = (GetTransform()->Position() - other.GetTransform()->Position()).Normalized();
  Rigidbody* first = _rigidbodies.empty() ? nullptr : _rigidbodies.front().Get();
  // Must follow the release above, as a kinematic body ignores forces. A player entering straight
  // from -z gives (0, 0, 1) and a push of 200 towards +z.
  if (first && away.SqrMagnitude() > 0) first->AddForce(away * IMPULSE, ForceMode::Impulse);
}

}  // namespace Brisko::YetAnotherCPI
