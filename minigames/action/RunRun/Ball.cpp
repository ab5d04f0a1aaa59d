/*
 * Carries the ball through a pass: the launch turns the trail on, detaches the ball and runs a
 * jump tween on the rigidbody towards a point led by the receiver's run. BallDetector ends the
 * flight on a catch and asks for the delayed trail switch-off. The flight tween targets the body,
 * so stopping it means killing the body's tweens; killing those of the transform alone leaves it
 * running.
 */
#include "minigames/action/RunRun/Ball.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTweens.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "minigames/action/RunRun/GameManager.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Basketball::RunRun {

using namespace engine;

void Ball::Awake() { rb = GetComponent<Rigidbody>(); }

// With passTime 0.5, speed 5 and multiplier 1, the point lies 0.5 × 5 × 1 = 2.5 units ahead of
// Target. Without a Target it is the ball's own position.
Vector3 Ball::PassEndPoint(float multiplier) const {
  const Transform* target = Target.Get();
  if (!target) return GetTransform()->Position();
  return target->Position() + Vector3::Forward() * (passTime * GameManager::PlayerRunningSpeed * multiplier);
}

void Ball::ThrowBall() {
  EnableParticles();
  GetTransform()->SetParent(nullptr, true);
  Rigidbody* body = rb.Get();
  if (!body || !Target) return;
  auto manager = GameManager::Instance();
  // The runners' step uses the same multiplier, so the lead grows with their speed while the
  // flight time stays passTime.
  const float multiplier = manager ? manager->PlayerRunningMultiplier : 1.0f;
  const auto position = BodyPositionOf(body);
  ballThrow = Tween::Jump(position.get, position.set, PassEndPoint(multiplier), maxHeight, 1, passTime).SetTarget(body);
  body->AddTorque(Vector3::Back() * Random::Range(5.0f, 11.0f));
}

void Ball::EnableParticles() {
  // A switch-off still pending from the last catch would cut the trail of a pass thrown within its
  // delay.
  if (particlesOff_.IsValid()) StopRoutine(particlesOff_);
  particlesOff_ = {};
  if (GameObject* p = particles.Get()) p->SetActive(true);
}

void Ball::DisableParticles() {
  // Restarting the wait keeps one switch-off pending, timed from the latest call.
  if (particlesOff_.IsValid()) StopRoutine(particlesOff_);
  particlesOff_ = StartRoutine(ParticlesOff());
}

Routine Ball::ParticlesOff() {
  co_await BetterWaitForSeconds::Wait(PARTICLES_OFF_DELAY);
  if (GameObject* p = particles.Get()) p->SetActive(false);
}

void Ball::ResetBall() {
  Tweens::Kill(GetTransform());
  if (Rigidbody* body = rb.Get()) Tweens::Kill(body);
  GetTransform()->SetLocalPosition(Vector3::Zero());
  if (Rigidbody* body = rb.Get()) {
    body->SetVelocity(Vector3::Zero());
    body->SetAngularVelocity(Vector3::Zero());
    body->SetUseGravity(false);
  }
}

void Ball::HideBall() {
  GetGameObject()->SetActive(false);
  if (Rigidbody* body = rb.Get()) {
    // Clearing both velocities keeps the ball from resuming its old motion when it is shown again.
    body->SetVelocity(Vector3::Zero());
    body->SetAngularVelocity(Vector3::Zero());
  }
}

void Ball::ShowBall() { GetGameObject()->SetActive(true); }

void Ball::KillFlight() {
  ballThrow.Kill();
  if (Rigidbody* body = rb.Get()) Tweens::Kill(body);
}

void Ball::OnTriggerEnter(Collider& other) {
  if (GetGameObject()->CompareTag(TAG_GARBAGE) && other.GetGameObject()->CompareTag(TAG_PLAYER)) KillFlight();
}

}  // namespace Basketball::RunRun
