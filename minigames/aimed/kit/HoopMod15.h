#pragma once
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/world/Subsystem.h"
#include "engine/physics/Cloth.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
class SphereCollider;
}  // namespace engine

namespace Brisko::BasketballMod15 {

// A hoop that slides along x in a triangle wave, with a cloth net and a score effect. Mod15, both
// Mod18 scenes and the trampoline races place it on their hoops. Scene contract: the object carries
// the rigid body (kinematic) and the net cloth; its scoring trigger, tagged "Hoop", is a direct
// child, so a ball finds this component on the trigger's parent.
class HoopMod15 : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<engine::ParticleSystem> scoreParticles;
  engine::Ref<engine::Cloth> cloth;
  float minX = 0;
  float maxX = 0;
  // Ranges per second; 0 keeps the hoop still and its body unwritten.
  float speed = 0;
  engine::Vector3 position;
  float xLerp = 0;

  // The ball collider every net collides with. It lives across scene loads in a world service, so
  // each world (each test) starts without one; a collider of an unloaded scene reads as absent.
  static engine::SphereCollider* BallCollider();
  static void SetBallCollider(engine::SphereCollider* collider);
  static void ResetBallCollider();

  // Points the net at BallCollider(); leaves the net's list as it is when there is none.
  void RefreshBallCollider();

  // The triangle wave of period 2 over the phase: 0 → 1 → 0, negative phases alike.
  static float TriangleWave(float phase);

  // One physics step's motion: the phase advances by speed × step and the body takes the wave's x.
  // The physics step calls it; Mod18's prediction steps the hoop with it too. Advance(0) places the
  // hoop at its present phase.
  void Advance(float step);

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  // The net's one-entry collider list, kept so that a new ball's refresh allocates nothing.
  std::vector<engine::ClothSphereColliderPair> netColliders_;
};

// The hoops' shared state behind HoopMod15::BallCollider().
struct HoopMod15State : engine::Service {
  engine::Ref<engine::SphereCollider> ballCollider;
};

}  // namespace Brisko::BasketballMod15
