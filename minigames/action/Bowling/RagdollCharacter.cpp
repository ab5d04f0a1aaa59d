/*
 * Carries a pin from a kinematic, idling stand to a limp ragdoll. Awake picks the collider and
 * holds the animator off, Start freezes the bodies and schedules the idle, and OnEnable points the
 * detectors at CollisionEnter until OnDisable clears them. The delayed routine and the hit share
 * _canAnimation, so a hit taken during the delay keeps the idle from starting.
 */
#include "minigames/action/Bowling/RagdollCharacter.h"

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/core/routine/Waits.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/action/Bowling/BallDetect.h"
#include "minigames/action/kit/RagdollRig.h"

namespace Basketball::BowlingCPI {

using namespace engine;

namespace {
bool IsBlank(std::string_view s) { return s.find_first_not_of(" \t\r\n") == std::string_view::npos; }

void Ignore(Collider* own, GameObject* object) {
  if (!own || !object) return;
  for (Collider* c : object->GetComponentsInChildren<Collider>()) {
    // A body's shapes may hang below its bone (the chest's head), so the whole subtree counts.
    if (c != own) Physics::IgnoreCollision(own, c);
  }
}
}  // namespace

void RagdollCharacter::Awake() {
  for (Collider* c : GetGameObject()->GetComponents<Collider>()) {
    if (c->IsTrigger()) {
      _collider = c;
      break;
    }
  }
  // With no trigger on this object, takes the collider GetComponent finds; Ignore accepts a null
  // one.
  if (!_collider) _collider = GetComponent<Collider>();
  _animator = GetComponent<Animator>();
  if (_animator) _animator->SetEnabled(false);
}

void RagdollCharacter::Start() {
  StartRoutine(IdleAfterDelay(Random::Range(MIN_IDLE_DELAY, MAX_IDLE_DELAY)));
  // Keeps the pin's own bones from counting as a touch: the root comes from _rigidBodies, the
  // others through the objects their joints sit on.
  if (!_rigidBodies.empty() && _rigidBodies[0]) Ignore(_collider, _rigidBodies[0]->GetGameObject());
  for (ConfigurableJoint* joint : _joints) {
    if (joint) Ignore(_collider, joint->GetGameObject());
  }
  for (Rigidbody* body : _rigidBodies) {
    if (body) body->SetIsKinematic(true);
  }
}

Routine RagdollCharacter::IdleAfterDelay(float delay) {
  co_await WaitSeconds(delay);
  // Tested after the wait, because a hit may have come during it.
  if (!_canAnimation || !_animator) co_return;
  _animator->SetEnabled(true);
  if (!IsBlank(IdleName)) _animator->Play(IdleName);
}

void RagdollCharacter::OnEnable() {
  for (auto& detector : _ballDetections) {
    if (detector) detector->CollisionEnterEventHandler = [this](BallDetect* d, GameObject* other) { CollisionEnter(d, other); };
  }
}

void RagdollCharacter::OnDisable() {
  for (auto& detector : _ballDetections) {
    if (detector) detector->CollisionEnterEventHandler = nullptr;
  }
}

void RagdollCharacter::CollisionEnter(BallDetect* detector, GameObject* other) {
  if (!detector || !other) return;
  // Points from the toucher to the detector: a toucher at (-1, 0, -1) from it gives (1, 0, 1) /
  // √2.
  const Vector3 direction = (detector->GetTransform()->Position() - other->GetTransform()->Position()).Normalized();
  if (_animator) _animator->SetEnabled(false);
  // The bodies turn dynamic before the impulse below, since a kinematic body does not respond to
  // forces.
  for (Rigidbody* body : _rigidBodies) {
    if (body) body->SetIsKinematic(false);
  }
  if (!_rigidBodies.empty() && _rigidBodies[0]) _rigidBodies[0]->AddForce(direction * HIT_IMPULSE, ForceMode::Impulse);
  _canAnimation = false;
  Brisko::Action::ApplyJointPose(_joints, Brisko::Action::FlyingPose());
  ++hits_;
}

}  // namespace Basketball::BowlingCPI
