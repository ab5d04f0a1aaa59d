/*
 * Assembles a shooter in code: a player with body, arm and hand ball, an animator with generated
 * clips, and the setup of a separate ball to throw. The clips find the arm by object name and
 * reach CharacterAniController by method name, so those strings have to agree across the functions
 * here and in that class. AddShooterBall leaves its ball held in place; releasing it is up to the
 * caller.
 */
#include "minigames/aimed/kit/ShooterRig.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "minigames/aimed/kit/CharacterAniController.h"
#include "shell/kit/SceneParts.h"

namespace Brisko::AimedShot {

using namespace engine;

std::shared_ptr<AnimatorController> ShooterAnimatorController(float shootLength, float releaseTime) {
  auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
  // The name must match the "Arm" child made in BuildShooterRig. The curve ends on its first
  // angle, so the loop has no jump.
  idle->SetCurve("Arm", AnimatedProperty::RotationX(), AnimationCurve{{0, -150}, {0.5f, -145}, {1.0f, -150}});
  // The argument is ShooterState::Idle as an int, and the shoot clip sends 1 for Shooting;
  // changing the enum's values means changing these events too.
  idle->AddEvent(0, "CharacterStateChanged", 0);
  auto shoot = std::make_shared<AnimationClip>("Shoot", shootLength, false);
  // The arm goes to -120, swings to -175 at the release and comes back to the -150 where idle
  // begins. For the keys to stay in order, releaseTime must lie between 0 and shootLength; a
  // release at 0.5 puts the second key at 0.33.
  shoot->SetCurve("Arm", AnimatedProperty::RotationX(),
                  AnimationCurve{{0, -150}, {releaseTime * 0.66f, -120}, {releaseTime, -175}, {shootLength, -150}});
  shoot->AddEvent(0, "CharacterStateChanged", 1);
  // Shares its time with the -175 key, so the listener hears of the release as the arm reaches the
  // end of its swing.
  shoot->AddEvent(releaseTime, "Shooted");
  auto controller = std::make_shared<AnimatorController>();
  controller->AddTrigger(CharacterAniController::SHOOT_TRIGGER);
  AnimatorLayer& base = controller->AddLayer("Base Layer");
  AnimatorState& idleState = base.AddState("Idle", idle);
  AnimatorState& shootState = base.AddState("Shoot", shoot);
  idleState.AddTransition(shootState).When(CharacterAniController::SHOOT_TRIGGER);
  // No trigger leads back to idle: the state leaves at the end of its clip, so the throw plays in
  // full.
  shootState.AddTransition(idleState).ExitTime(1.0f);
  return controller;
}

ShooterRig BuildShooterRig(const ShooterRigLayout& layout, std::shared_ptr<Material> ballMaterial) {
  using Basketball::Base::Flat;
  using Basketball::Base::Visual;
  ShooterRig rig;
  rig.player = GameObject::Create("Player");
  Transform* tr = rig.player->GetTransform();
  tr->SetPosition(layout.position);
  Visual("Body", tr, Primitives::Capsule(layout.radius, layout.height), Flat(Color(0.2f, 0.4f, 0.9f, 1)))
      ->GetTransform()
      ->SetLocalPosition({0, layout.height / 2, 0});
  GameObject* arm = GameObject::Create("Arm", tr);
  // This object is the shoulder pivot. Its mesh hangs 0.3 lower, half its 0.6 length, so rotating
  // the object swings the arm from its top end.
  arm->GetTransform()->SetLocalPosition({layout.radius + 0.02f, layout.height * 0.83f, 0});
  Visual("ArmMesh", arm->GetTransform(), Primitives::Capsule(0.06f, 0.6f), Flat(Color(0.85f, 0.65f, 0.5f, 1)))
      ->GetTransform()
      ->SetLocalPosition({0, -0.3f, 0});
  rig.fakeBall = Visual("FakeBall", tr, Primitives::Sphere(layout.ballRadius), std::move(ballMaterial));
  // A world position, unlike the local ones above: layout.handBall is not offset by
  // layout.position.
  rig.fakeBall->GetTransform()->SetPosition(layout.handBall);
  rig.player->AddComponent<Animator>()->SetController(ShooterAnimatorController(layout.shootLength, layout.releaseTime));
  // Added after the Animator, because Awake looks that component up on this object; without it
  // ShootIt does nothing.
  rig.player->AddComponent<CharacterAniController>();
  return rig;
}

void AddShooterBall(engine::GameObject& root, const char* tag, int layerIndex, float radius, float mass,
                    std::shared_ptr<engine::Material> material) {
  using namespace engine;
  root.SetTag(tag);
  root.SetLayer(Basketball::Base::NamedLayer(tag, layerIndex));
  root.AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Sphere(radius));
  root.AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
  root.AddComponent<SphereCollider>()->SetRadius(radius);
  auto* body = root.AddComponent<Rigidbody>();
  body->SetMass(mass);
  body->SetUseGravity(false);
  // Kinematic and without gravity, the ball stays where it is placed until other code changes
  // both.
  body->SetIsKinematic(true);
  body->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
}

}  // namespace Brisko::AimedShot
