#pragma once
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Basketball::RunRun {

// The one ball: its pass arc, its particle trail and its resets.
class Ball : public engine::Component {
 public:
  static constexpr float PARTICLES_OFF_DELAY = 0.5f;

  engine::Ref<engine::Rigidbody> rb;
  float maxHeight = 0.5f;
  float passTime = 0.5f;
  engine::Ref<engine::Transform> Target;
  engine::Ref<engine::GameObject> particles;
  engine::Tween ballThrow;

  // The launch: particles on, unparented, the jump to where the receiver will be.
  void ThrowBall();
  void EnableParticles();
  // Turns the trail off 0.5 s later.
  void DisableParticles();
  void ResetBall();
  void HideBall();
  void ShowBall();
  // Kills the pass and every tween on the body.
  void KillFlight();
  // The launch's end point for a multiplier: Target + forward × passTime × 5 × multiplier.
  engine::Vector3 PassEndPoint(float multiplier) const;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine ParticlesOff();
  engine::RoutineHandle particlesOff_;
};

}  // namespace Basketball::RunRun
