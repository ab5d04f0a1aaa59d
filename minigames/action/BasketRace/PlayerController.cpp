/*
 * Turns a swipe into a shot and a basket into a move to the next spot. A release of the pointer
 * stores the aim and starts the shooting animation; the ball leaves later, when the clip's event
 * calls OnShoot. The ball's callbacks then either advance the spot index and ask for the win at
 * the end, or return the ball to its pool on the ground. Awake has to find the animation
 * controller before OnEnable binds to it.
 */
#include "minigames/action/BasketRace/PlayerController.h"

#include <cmath>

#include "engine/core/log/Logger.h"
#include "engine/core/object/Transform.h"
#include "engine/device/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "minigames/action/BasketRace/BallShot.h"
#include "minigames/action/BasketRace/GameManager.h"
#include "minigames/action/kit/CharacterAniController.h"
#include "shell/kit/BallLauncher.h"
#include "shell/kit/InputReceiver.h"
#include "shell/kit/LevelManager.h"

namespace Basketball::BasketRace {

using namespace engine;
using Basketball::Base::LevelManager;
using Basketball::Base::PointerCallback;

SwipeVerdict CanBasketFrom(const Vector2& swipeDirection, const Vector2& pressPoint, const Vector2& targetScreenPoint,
                           float minFailAngle) {
  // Normalized gives zero for a press on the target itself, and SignedAngle reads 0 there.
  const Vector2 hoopDirection = (targetScreenPoint - pressPoint).Normalized();
  // Counter-clockwise is positive. With the hoop straight up the screen, a swipe to the right
  // reads −90: angle 90, negative, and outside a limit of 20.
  const float signedAngle = Vector2::SignedAngle(hoopDirection, swipeDirection.Normalized());
  SwipeVerdict verdict;
  verdict.angle = std::fabs(signedAngle);
  verdict.negative = signedAngle < 0;
  verdict.inside = verdict.angle <= minFailAngle;
  return verdict;
}

Vector3 PlayerController::PlayerPosition() const { return GetTransform()->Position(); }
Vector3 PlayerController::CameraOffset() const { return CurrentState() ? CurrentState()->CameraOffset : Vector3::Zero(); }
// Without a spot the view falls back to 60, though LateUpdate in GameManager leaves the camera
// alone in that case.
float PlayerController::CameraFieldView() const { return CurrentState() ? CurrentState()->CameraFieldView : 60.0f; }

SwipeVerdict PlayerController::CanBasket(const Vector2& swipeDirection, const Vector2& pressPoint) const {
  return CanBasketFrom(swipeDirection, pressPoint, _targetScreenPoint, _minFailAngle);
}

void PlayerController::Awake() {
  SingletonBehaviour<PlayerController>::Awake();
  _aniController = Ref<CharacterAniController>(GetComponent<CharacterAniController>());
  _ballLauncher = Ref<Basketball::Base::BallLauncher>(GetComponent<Basketball::Base::BallLauncher>());
  if (auto* launcher = _ballLauncher.Get()) launcher->IsDrawing = true;
}

void PlayerController::OnEnable() {
  if (auto* receiver = _inputReceiver.Get()) {
    receiver->OnPointerDownEvent = PointerCallback::Bind(this, &PlayerController::OnPointerDown);
    receiver->OnPointerUpEvent = PointerCallback::Bind(this, &PlayerController::OnPointerUp);
  }
  if (auto* ani = _aniController.Get()) {
    ani->OnShootEventHandler = Basketball::Base::BoundCallback<>::Bind(this, &PlayerController::OnShoot);
    ani->OnCharacterStateEventHandler = Basketball::Base::BoundCallback<int>::Bind(this, &PlayerController::OnCharacterState);
  }
}

void PlayerController::OnDisable() {
  if (auto* receiver = _inputReceiver.Get()) {
    receiver->OnPointerDownEvent = nullptr;
    receiver->OnPointerUpEvent = nullptr;
  }
  if (auto* ani = _aniController.Get()) {
    ani->OnShootEventHandler = nullptr;
    ani->OnCharacterStateEventHandler = nullptr;
  }
}

void PlayerController::Start() {
  Camera* camera = Camera::Main();
  if (camera && _targetPosition) {
    const Vector3 p = camera->WorldToScreenPoint(_targetPosition->Position());
    _targetScreenPoint = {p.x, p.y};
  } else {
    Log::Error("BasketRace: the player has no main camera or no hoop target");
  }
  SetCurrentState(_currentStateIndex, false);
}

void PlayerController::SetCurrentState(int index, bool withAnimation) {
  StateController* states = StateController::Instance().Get();
  State* state = states ? states->GetStateFromIndex(index) : nullptr;
  // A failed lookup leaves the previous spot, height and gravity in place. The caller's
  // _currentStateIndex is not touched here in either case.
  if (!state) {
    Log::Error("BasketRace: no shooting spot " + std::to_string(index) + " (no level running, or an empty spot list)");
    return;
  }
  currentState_ = Ref<State>(state);
  _height = state->Height;
  _gravity = state->Gravity;
  _playerPosition = state->PlayerPosition();
  if (withAnimation) {
    if (auto* ani = _aniController.Get()) ani->WalkBack();
    // The walk lasts one second, but currentState_ has already changed, so the camera offset,
    // height and gravity are those of the new spot while the player is still on the way.
    Tweens::Move(GetTransform(), _playerPosition, 1.0f);
  } else {
    GetTransform()->SetPosition(_playerPosition);
  }
}

bool PlayerController::CanPlay() const {
  LevelManager* level = LevelManager::Instance().Get();
  const CharacterAniController* ani = _aniController.Get();
  return level && level->IsContinue() && ani && ani->CharacterCurrentState() == static_cast<int>(RaceCharacterState::Idle) &&
         CurrentState();
}

void PlayerController::OnPointerDown(PointerEventData& data) {
  if (!CanPlay()) return;
  _isPointDown = true;
  _prevPoint = data.position;
}

void PlayerController::OnPointerUp(PointerEventData& data) {
  // Play is checked again at release, because the level may have ended or the animation moved on
  // since the press.
  if (!_isPointDown || !CanPlay()) return;
  const Vector2 swipe = data.position - _prevPoint;
  // A swipe of exactly the minimum is too short. The press stays recorded, so a later release is
  // still measured from the same point.
  if (swipe.Magnitude() <= _minSwipeActionValue) return;
  const SwipeVerdict verdict = CanBasket(swipe.Normalized(), _prevPoint);
  // The spin axis lies flat and across the swipe: a swipe of (30, 400) gives (400, 0, 30).
  _tempRotDir = {swipe.y, 0, swipe.x};
  const float r = verdict.inside ? _hoopRadius : _failRadius;
  const Vector3 target = _targetPosition ? _targetPosition->Position() : Vector3::Zero();
  // A swipe 25 degrees clockwise of the hoop is outside and negative, so with the default radius
  // of 3 x falls in 0 to 3 and z in −3 to 3.
  _tempTargetPos = target + ScatterOffset(verdict.negative, r);
  if (auto* ani = _aniController.Get()) ani->ShootIt();
}

void PlayerController::OnShoot() {
  if (GameObject* fake = _fakeBall.Get()) fake->SetActive(false);
  GameManager* manager = GameManager::Instance().Get();
  Transform* from = _launchPosition.Get();
  if (!manager || !from) {
    Log::Error("BasketRace: the player's release has no game manager or no launch point");
    return;
  }
  BallListener* ball = ReleaseBall(
      manager->PlayerBallPool.get(), _ballLauncher.Get(), from->Position(), _tempTargetPos, _height, _gravity,
      [this](BallListener* b, Collider& other) { OnBallTrigger(b, other); },
      [this](BallListener* b, const Collision& collision) { OnBallCollision(b, collision); });
  // No ball comes back when the launcher finds no arc, so spin and haptics are skipped.
  if (!ball) return;
  ball->BallRigidBody()->AddTorque(_tempRotDir * _ballRotationSpeed, ForceMode::Impulse);
  Haptics::Play(HapticKind::LightImpact);
}

void PlayerController::OnCharacterState(int state) {
  if (state == static_cast<int>(RaceCharacterState::Backwarding)) {
    if (GameObject* fake = _fakeBall.Get()) fake->SetActive(false);
  } else if (state == static_cast<int>(RaceCharacterState::Idle)) {
    // The press is cleared here rather than at the shot, so each return to Idle needs a fresh
    // press.
    _isPointDown = false;
    if (GameObject* fake = _fakeBall.Get()) fake->SetActive(true);
  }
}

void PlayerController::OnBallCollision(BallListener* ball, const Collision& collision) {
  // Contacts with anything not tagged as ground, such as the rim, leave the ball in play.
  if (!collision.gameObject || !collision.gameObject->CompareTag(_groundTag)) return;
  GameManager* manager = GameManager::Instance().Get();
  ReturnBall(manager ? manager->PlayerBallPool.get() : nullptr, ball);
}

void PlayerController::OnBallTrigger(BallListener* ball, Collider& other) {
  // Only the first trigger a ball enters can score.
  ball->_canTriggerEvent = false;
  if (!other.GetGameObject()->CompareTag(_scoreTag)) return;
  ++_currentStateIndex;
  StateController* states = StateController::Instance().Get();
  LevelManager* level = LevelManager::Instance().Get();
  // With several balls in flight the index can pass the last spot: every basket from there on
  // asks for the win (which runs once), and no spot past the end is ever read.
  if (!states || _currentStateIndex >= states->StateCount()) {
    // With three spots, the basket from the last one raises the index from 2 to 3, which equals
    // the count. The current spot then stays as it was.
    if (level) level->LevelCompleted();
    return;
  }
  if (level) level->FanIncrement();
  Haptics::Play(HapticKind::MediumImpact);
  SetCurrentState(_currentStateIndex, true);
}

}  // namespace Basketball::BasketRace
