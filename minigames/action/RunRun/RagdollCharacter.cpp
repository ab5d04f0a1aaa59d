/*
 * Keeps a figure animated on kinematic bodies and lets it go limp when one of its relays reports a
 * contact. While enabled, it holds the handler of each relay, and CollisionEnter decides from the
 * figure's parent component whether this is a runner or a defender. EnableRagdoll then hands the
 * bones from the animator to physics, and the manager is told when the contact loses the level.
 */
#include "minigames/action/RunRun/RagdollCharacter.h"

#include "engine/anim/Animator.h"
#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/action/RunRun/CollisionDetect.h"
#include "minigames/action/RunRun/Enemy.h"
#include "minigames/action/RunRun/GameManager.h"
#include "minigames/action/RunRun/Player.h"
#include "minigames/action/kit/RagdollRig.h"

namespace Basketball::RunRun {

using namespace engine;

namespace {
// Every collider that moves with `body`: its own object's and those below it without a body.
void IgnoreBody(Collider* own, Rigidbody* body) {
  if (!own || !body) return;
  for (Collider* c : body->GetGameObject()->GetComponentsInChildren<Collider>(true)) {
    // The attached-body test skips child bones with a body of their own; Start reaches those
    // through the joints.
    if (c != own && c->AttachedRigidbody() == body) Physics::IgnoreCollision(own, c);
  }
}
}  // namespace

void RagdollCharacter::Awake() {
  _collider = GetComponent<Collider>();
  _animator = GetComponent<Animator>();
  if (Animator* animator = _animator.Get()) animator->SetEnabled(true);
}

void RagdollCharacter::Start() {
  if (!_collider) Log::Error("RunRun: a ragdoll has no collider of its own");
  if (!_animator) Log::Error("RunRun: a ragdoll has no animator");
  if (!_rigidBodies.empty()) IgnoreBody(_collider, _rigidBodies[0]);
  for (ConfigurableJoint* joint : _joints) {
    if (joint) IgnoreBody(_collider, joint->GetGameObject()->GetComponent<Rigidbody>());
  }
  Brisko::Action::RagdollRig rig;
  rig.bodies = _rigidBodies;
  Brisko::Action::SetKinematic(rig, true);
}

void RagdollCharacter::OnEnable() {
  for (auto& ref : collisionDetections) {
    if (CollisionDetect* detect = ref.Get()) {
      // Assignment replaces the handler already in the relay, so a relay reports to one listener
      // at a time.
      detect->CollisionEnterEventHandler =
          Base::BoundCallback<CollisionDetect&, GameObject&>::Bind(this, &RagdollCharacter::CollisionEnter);
    }
  }
}

void RagdollCharacter::OnDisable() {
  for (auto& ref : collisionDetections) {
    if (CollisionDetect* detect = ref.Get()) detect->CollisionEnterEventHandler = nullptr;
  }
}

void RagdollCharacter::EnableRagdoll(std::optional<Vector3> dir) {
  // The animator stops first, since it would otherwise keep writing the bone poses over the
  // physics result.
  if (Animator* animator = _animator.Get()) animator->SetEnabled(false);
  ragdoll_ = true;
  for (Rigidbody* body : _rigidBodies) {
    if (body) body->SetIsKinematic(false);
  }
  // The push goes to the first body and the joints drag the rest along. A direction of (0, 0, -1)
  // gives an impulse of (0, 25, -50).
  if (dir && !_rigidBodies.empty() && _rigidBodies[0]) {
    _rigidBodies[0]->AddForce(*dir * PUSH + Vector3::Up() * LIFT, ForceMode::Impulse);
  }
}

void RagdollCharacter::Flying() { Brisko::Action::ApplyJointPose(_joints, Brisko::Action::FlyingPose()); }

void RagdollCharacter::CollisionEnter(CollisionDetect& detect, GameObject& other) {
  // Away from the touching object; zero when both sit at one point, so no NaN reaches a body.
  const Vector3 direction = (detect.GetTransform()->Position() - other.GetTransform()->Position()).Normalized();
  auto manager = GameManager::Instance();
  Player* player = GetComponentInParent<Player>();
  // A runner without the ball does not fall here, and the one with it falls only on touching an
  // enemy-tagged object.
  if (player && player->HasBall && other.CompareTag(TAG_ENEMY)) {
    if (manager) manager->OnLevelFailed();
    EnableRagdoll(direction);
  }
  // A defender goes limp on whatever contact its relays report, but the level is lost only when
  // the other object has the garbage tag.
  if (Enemy* enemy = GetComponentInParent<Enemy>()) {
    enemy->CanMove = false;
    EnableRagdoll(direction);
    if (other.CompareTag(TAG_GARBAGE) && manager) manager->OnLevelFailed();
  }
  Flying();
}

}  // namespace Basketball::RunRun
