#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {
class Rigidbody;
class SphereCollider;
}  // namespace engine

namespace Basketball::Mod17 {

// A ball lying on the court. After a throw it flies on "SelectedBall" (through the resting balls),
// is pickable again 0.8 s later, and is nudged off its resting place once it sleeps.
class Ball : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> ballRigidbody;
  bool isMoving = false;
  bool onGround = false;
  engine::Ref<engine::SphereCollider> ballCollider;

  void AfterThrow(engine::PhysicMaterialRef physicMaterial);
  void CheckIfItsOnGround();

  void Awake() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  engine::Routine BallRoutine(engine::PhysicMaterialRef physicMaterial);
  engine::Routine OnGroundRoutine(float unused);
};

}  // namespace Basketball::Mod17
