/*
 * Turns taps into kicks of the ball and holds the state LevelManager reads: score, game over,
 * started. InputManager relays the presses to OnPointDown through handlers bound on enable, so the
 * relay must be awake first. Gravity is swapped in Awake and put back on disable.
 */
#include "minigames/aimed/FlappyDunk/GameManager.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "minigames/aimed/FlappyDunk/InputManager.h"

namespace Basketball::FlappyDunk {

using namespace engine;

void GameManager::Awake() {
  SingletonBehaviour::Awake();
  // A duplicate stops here, so it does not swap gravity; the same test below keeps it off the live
  // manager's handlers.
  if (Instance().Get() != this) return;
  _camera = Camera::Main();
  overrides_ = Brisko::AimedShot::SceneOverrides::ApplyFlappyDunk(newGravity);
  oldGravity = overrides_->prevGravity;
}

void GameManager::OnEnable() {
  if (Instance().Get() != this) return;
  auto input = InputManager::Instance();
  if (!input) return;
  input->OnPointerDownEvent = Base::PointerCallback::Bind(this, &GameManager::OnPointDown);
  input->OnPointerUpEvent = Base::PointerCallback::Bind(this, &GameManager::OnPointUp);
}

void GameManager::OnDisable() {
  if (Instance().Get() != this) return;
  // At an unload the relay may already be gone; the shell's reset then puts gravity back.
  auto input = InputManager::Instance();
  if (!input) return;
  input->OnPointerDownEvent = nullptr;
  input->OnPointerUpEvent = nullptr;
  if (overrides_) overrides_->Restore();
}

void GameManager::Update() {
  Transform* ball = _ballTransform.Get();
  ParticleSystem* trail = trailBall.Get();
  if (ball && trail) trail->GetTransform()->SetPosition(ball->Position());
}

void GameManager::OnPointDown(PointerEventData&) {
  if (isGameOver) return;
  // Set even when the ball is too high to be kicked; LevelManager starts placing hoops on this
  // flag.
  hasGameStarted = true;
  BallMovement();
}

void GameManager::OnPointUp(PointerEventData&) {}

void GameManager::BallMovement() {
  Rigidbody* body = _ball.Get();
  Transform* ball = _ballTransform.Get();
  if (!body || !ball || ball->Position().y >= topBound) return;
  body->SetIsKinematic(false);
  body->SetUseGravity(true);
  // Clearing the speed makes kicks equal whether the ball was rising or falling. With a 0.02 s
  // step and mass 1, a force of 300 adds 300 × 0.02 = 6 units per second upward.
  body->SetVelocity(Vector3::Zero());
  body->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
  body->AddForce({ballXMovement, upForce, 0}, ForceMode::Force);
  const float a = static_cast<float>(Random::Range(1, 10));
  const float b = static_cast<float>(Random::Range(1, 10));
  body->AddTorque({a, b, 0});
}

}  // namespace Basketball::FlappyDunk
