/*
 * Runs a bot's throw in two stages joined by its animation. Shoot stores a scattered target and a
 * height and starts the clip; the ball leaves only when the animation controller calls back into
 * OnShoot, which reads the stored values. The released ball reports its contacts to the same bot,
 * which raises the score event or returns the ball to the game manager's pool.
 */
#include "minigames/action/BasketRace/AIBehaviour.h"

#include "engine/core/log/Logger.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "minigames/action/BasketRace/BallShot.h"
#include "minigames/action/BasketRace/GameManager.h"
#include "minigames/action/kit/CharacterAniController.h"
#include "shell/kit/BallLauncher.h"

namespace Basketball::BasketRace {

using namespace engine;

void AIBehaviour::Awake() {
  _aniController = Ref<CharacterAniController>(GetComponent<CharacterAniController>());
  _ballLauncher = Ref<Basketball::Base::BallLauncher>(GetComponent<Basketball::Base::BallLauncher>());
}

void AIBehaviour::OnEnable() {
  // Needs the reference that Awake looks up. The handlers are bound to this bot and cleared in
  // OnDisable, so the controller does not call a disabled one.
  if (auto* ani = _aniController.Get()) {
    ani->OnShootEventHandler = Basketball::Base::BoundCallback<>::Bind(this, &AIBehaviour::OnShoot);
    ani->OnCharacterStateEventHandler = Basketball::Base::BoundCallback<int>::Bind(this, &AIBehaviour::OnCharacterState);
  }
}

void AIBehaviour::OnDisable() {
  if (auto* ani = _aniController.Get()) {
    ani->OnShootEventHandler = nullptr;
    ani->OnCharacterStateEventHandler = nullptr;
  }
}

void AIBehaviour::Start() { CurrentCharState = RaceCharacterState::Idle; }

// Shifts x and z independently, so the scatter is a square and not a circle: with radius 1 a
// corner lies about 1.41 from the target. Height is not scattered.
void AIBehaviour::Shoot(const Vector3& target, float height, float radius) {
  const float x = Random::Range(-radius, radius);
  const float z = Random::Range(-radius, radius);
  _tempTargetPos = target + Vector3{x, 0, z};
  _height = height;
  if (auto* ani = _aniController.Get()) ani->ShootIt();
}

void AIBehaviour::GoNewState(const Vector3& position, bool withAnimation) {
  // Right only for markers at world x 0 (the builder checks it): the bot keeps its own x.
  const Vector3 end = position + Vector3::Right() * GetTransform()->Position().x;
  if (withAnimation) {
    if (auto* ani = _aniController.Get()) ani->WalkBack();
    Tweens::Move(GetTransform(), end, 1.0f);
  } else {
    GetTransform()->SetPosition(end);
  }
}

void AIBehaviour::OnShoot() {
  // Hidden before the checks below, so the hand is empty even when the release cannot go ahead. It
  // returns on the Idle state.
  if (GameObject* fake = _fakeBall.Get()) fake->SetActive(false);
  GameManager* manager = GameManager::Instance().Get();
  Transform* from = _launchPosition.Get();
  if (!manager || !from) {
    Log::Error("BasketRace: a bot's release has no game manager or no launch point");
    return;
  }
  BallListener* ball = ReleaseBall(
      manager->BotBallPool.get(), _ballLauncher.Get(), from->Position(), _tempTargetPos, _height, std::nullopt,
      [this](BallListener* b, Collider& other) { OnBallTrigger(b, other); },
      [this](BallListener* b, const Collision& collision) { OnBallCollision(b, collision); });
  // No ball was released, so there is nothing to spin.
  if (!ball) return;
  // At the default speed of 15 the impulse is (7.5, 0, 75).
  ball->BallRigidBody()->AddTorque(Vector3{0.5f, 0, 5} * _ballRotationSpeed, ForceMode::Impulse);
}

// Other states leave the held ball as it is.
void AIBehaviour::OnCharacterState(int state) {
  if (state == static_cast<int>(RaceCharacterState::Backwarding)) {
    if (GameObject* fake = _fakeBall.Get()) fake->SetActive(false);
  } else if (state == static_cast<int>(RaceCharacterState::Idle)) {
    if (GameObject* fake = _fakeBall.Get()) fake->SetActive(true);
  }
}

void AIBehaviour::OnBallCollision(BallListener* ball, const Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag(_groundTag)) return;
  GameManager* manager = GameManager::Instance().Get();
  ReturnBall(manager ? manager->BotBallPool.get() : nullptr, ball);
}

void AIBehaviour::OnBallTrigger(BallListener* ball, Collider& other) {
  // Cleared on a trigger with whatever tag, and before the score event, so its listeners already
  // see it as false.
  ball->_canTriggerEvent = false;
  if (other.GetGameObject()->CompareTag(_scoreTag)) OnScoreTriggered.Invoke(this);
}

}  // namespace Basketball::BasketRace
