/*
 * Holds the player's parts still for the animator, then releases them once. SwitchToRagdoll stops
 * the animator and reverses what Awake did to the bodies and colliders.
 */
#include "minigames/action/BallCloseCall/RagdollPlayer.h"

#include "engine/anim/Animator.h"
#include "engine/core/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Brisko::YetAnotherCPI {

using namespace engine;

void RagdollPlayer::Awake() {
  // An animator assigned beforehand is kept.
  if (!_animator) _animator = GetGameObject()->GetComponent<Animator>();
  for (const auto& body : _rigidbodies) {
    if (Rigidbody* b = body.Get()) b->SetIsKinematic(true);
  }
  for (const auto& collider : _colliders) {
    if (Collider* c = collider.Get()) c->SetEnabled(false);
  }
}

void RagdollPlayer::SwitchToRagdoll() {
  if (isRagdoll) return;
  isRagdoll = true;
  if (Animator* animator = _animator.Get()) animator->SetEnabled(false);
  // Fling sets velocities as soon as this method returns, so the bodies must be dynamic by then.
  for (const auto& body : _rigidbodies) {
    if (Rigidbody* b = body.Get()) b->SetIsKinematic(false);
  }
  for (const auto& collider : _colliders) {
    if (Collider* c = collider.Get()) c->SetEnabled(true);
  }
}

}  // namespace Brisko::YetAnotherCPI
