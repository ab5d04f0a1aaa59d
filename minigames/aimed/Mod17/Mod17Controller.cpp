/*
 * Turns a press and release on a ball into a physics launch at the current hoop, then pays for
 * baskets and moves play on to the next hoop. The press stores the ball and the start point; the
 * release measures the swipe, picks a height and a target, and hands both to Launch. Launch sets
 * the world's gravity and keeps its inputs, from which Update recomputes the arc. Scores arrive
 * through the onScore event, not from the throw itself. Awake saves the global physics settings
 * before they are changed, and OnDisable puts them back.
 */
#include "minigames/aimed/Mod17/Mod17Controller.h"

#include <cmath>

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/storage/Prefs.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "minigames/aimed/Mod17/Ball.h"
#include "minigames/aimed/Mod17/EventManager.h"
#include "minigames/aimed/Mod17/GameManager.h"
#include "minigames/aimed/Mod17/Hoop.h"
#include "minigames/aimed/Mod17/InputManager.h"
#include "minigames/aimed/Mod17/Level.h"
#include "shell/flow/GameMaster.h"
#include "shell/kit/PlainApexLaunch.h"

namespace Basketball::Mod17 {

using namespace engine;

namespace {

bool CanPlayNow() {
  auto manager = GameManager::Instance();
  return manager && manager->CanPlay;
}

}  // namespace

// The bounds are strict and the first match wins: 100 gives 4.0, 150 fails the first band and
// gives 4.2, 250 gives 5.05. The negated test also turns away NaN.
std::optional<float> Mod17Controller::HeightForSwipe(float length) {
  if (!(length >= MIN_SWIPE)) return std::nullopt;
  for (const HeightBand& band : HEIGHT_BANDS) {
    if (length > band.above && length < band.below) return band.height;
  }
  return LAST_HEIGHT;
}

void Mod17Controller::Awake() {
  if (!hoops.empty()) _currentHoop = hoops.front();
  SingletonBehaviour::Awake();
  // A duplicate stops here with rulesSaved_ still false, so its OnDisable will not restore
  // settings it never saved.
  if (Instance().Get() != this) return;
  prevGravity = Physics::Gravity();
  if (!randomRange) randomRange = [](float a, float b) { return Random::Range(a, b); };
  if (!randomInt) randomInt = [](int a, int b) { return Random::Range(a, b); };
  // The shell does not reset layer rules: keep the ones the scene found, to give them back.
  const int ball = BallLayer();
  const int selected = SelectedBallLayer();
  ballsPassBalls_ = Physics::GetIgnoreLayerCollision(ball, ball);
  ballsPassSelected_ = Physics::GetIgnoreLayerCollision(ball, selected);
  rulesSaved_ = true;
  Physics::IgnoreLayerCollision(ball, ball, false);
  // Thrown balls fly through the resting ones, while resting balls still collide with each other.
  Physics::IgnoreLayerCollision(ball, selected, true);
}

void Mod17Controller::OnEnable() {
  if (Instance().Get() != this) return;
  auto input = InputManager::Instance();
  if (!input) {
    Log::Error("Mod17: no InputManager; touches will not throw");
    return;
  }
  input->OnPointerDownEvent = Base::PointerCallback::Bind(this, &Mod17Controller::OnPointDown);
  input->OnPointerUpEvent = Base::PointerCallback::Bind(this, &Mod17Controller::OnPointUp);
}

void Mod17Controller::OnDisable() {
  // Lets only the instance that saved the settings restore them, and only once.
  if (!rulesSaved_) return;
  Physics::SetGravity(prevGravity);
  const int ball = BallLayer();
  Physics::IgnoreLayerCollision(ball, ball, ballsPassBalls_);
  Physics::IgnoreLayerCollision(ball, SelectedBallLayer(), ballsPassSelected_);
  rulesSaved_ = false;
  if (auto input = InputManager::Instance()) {
    input->OnPointerDownEvent = nullptr;
    input->OnPointerUpEvent = nullptr;
  }
}

void Mod17Controller::Start() {
  if (Instance().Get() != this) return;
  hasSeenTutorial = Prefs::GetInt(TUTORIAL_KEY, 0) != 0;
  if (auto level = Level::Instance()) level->HideOrShowTutorial(!hasSeenTutorial);
  if (auto events = EventManager::Instance()) {
    // The listener holds a Ref, not a bare this, so a score raised after the controller is gone
    // does nothing.
    Ref<Mod17Controller> self(this);
    events->onScore.Add([self] {
      if (Mod17Controller* controller = self.Get()) controller->OnScore();
    });
  }
  if (hoops.size() > 1) {
    _moreThanOneHoops = true;
    if (Hoop* hoop = _currentHoop.Get()) hoop->ShowAndSetCurrentHoop(true);
  }
}

void Mod17Controller::Update() {
  // _gravity stays 0 until the first Launch, so before it there is no arc to compute.
  if (_gravity != 0) DrawPath();
}

void Mod17Controller::OnPointDown(PointerEventData&) {
  auto manager = GameManager::Instance();
  if (!manager || !manager->CanPlay) return;
  // The first press while play is allowed starts the countdown, even when it hits no ball.
  if (_noTapYet) {
    manager->CanCountDown = true;
    _noTapYet = false;
    if (auto level = Level::Instance()) level->HideOrShowTutorial(false);
  }
  startPos = Input::MousePosition();
  Camera* camera = Camera::Main();
  if (!camera) return;
  const Ray ray = camera->ScreenPointToRay(startPos);
  RaycastHit hit;
  // -512 has bits 0 to 8 clear, so the ray sees layers 9 and up. A thrown ball on layer 10 can be
  // hit, but the layer test below refuses it.
  if (!Physics::Raycast(ray.origin, ray.direction, hit, 1000, _layerMask) || !hit.collider) return;
  GameObject* object = hit.collider->GetGameObject();
  if (object->Layer() != BallLayer()) return;
  if (Ball* ball = object->GetComponent<Ball>()) CurrentBall = ball;
}

void Mod17Controller::OnPointUp(PointerEventData&) {
  if (!CanPlayNow()) return;
  Ball* ball = CurrentBall.Get();
  if (!ball) return;
  // Cleared before the length test, so a swipe under 50 px drops the pick and the next throw needs
  // a new press on a ball.
  CurrentBall = nullptr;
  endPos = Input::MousePosition();
  swipeDirection = endPos - startPos;
  const std::optional<float> height = HeightForSwipe(swipeDirection.Magnitude());
  if (!height) return;
  Hoop* hoop = _currentHoop.Get();
  if (!hoop) {
    // A layout fault: nothing to aim at, so nothing is thrown.
    if (!noHoopsLogged_) Log::Error("Mod17: the level has no hoops; releases throw nothing");
    noHoopsLogged_ = true;
    return;
  }
  Height = *height;
  const auto [inside, angle, negative] = hoop->Inside(swipeDirection.Normalized(), startPos);
  // The swipe goes in at its full pixel length, so longer swipes spin the ball harder; screen y
  // becomes world z.
  const Vector3 torque = Vector3{swipeDirection.x, 0, swipeDirection.y} * 15.0f;
  Vector3 target;
  if (inside) {
    const Vector3 t = hoop->TargetPoint() ? hoop->TargetPoint()->Position() : hoop->GetTransform()->Position();
    float o = 0;
    if (hoop->movementType == MovementType::LEFT_RIGHT_PINGPONG) {
      if (hoop->CurrentDirection == Direction::LEFT) o = 0.3f;
      if (hoop->CurrentDirection == Direction::RIGHT) o = -0.3f;
    }
    const float r = hoop->Radious();
    // The negative flag picks the side of centre. With a radius of 0.03 and no shift in o, the
    // target stays within 0.03 of the point in x and in z.
    const float u = negative ? randomRange(-r, 0) : randomRange(0, r);
    const float w = randomRange(-r, r);
    target = {t.x + o + u, t.y, t.z - w};
  } else {
    const Vector3 p = hoop->GetTransform()->Position();
    const float u = negative ? randomRange(-2, 0) : randomRange(0, 2);
    const float v = randomRange(-2, 1);
    target = {-(p.x + u), p.y, p.z + v};
  }
  Rigidbody* body = ball->ballRigidbody.Get();
  if (!body) return;
  Launch(body, target, Height, Gravity);
  body->AddTorque(torque, ForceMode::Impulse);
  // Off the Ball layer it passes the resting balls and cannot be picked again, yet Target still
  // counts it.
  ball->GetGameObject()->SetLayer(SelectedBallLayer());
  body->SetIsKinematic(false);
  ball->isMoving = true;
  ball->onGround = false;
  ball->AfterThrow(physicMaterial);
}

std::optional<Base::LaunchVelocity> Mod17Controller::CalculateLaunchVelocity(const Vector3& start, const Vector3& target,
                                                                            float height, float gravity) {
  return Base::PlainApexLaunch(start, target, height, gravity);
}

void Mod17Controller::Launch(Rigidbody* body, const Vector3& target, float height, float gravity) {
  if (!CanPlayNow() || !body) return;
  // Gravity is global, so this affects other bodies too until OnDisable restores it. A value of
  // -20 gives (0, -20, 0), a downward pull.
  Physics::SetGravity(Vector3::Up() * gravity);
  body->SetUseGravity(true);
  const Vector3 start = body->Position();
  if (auto launch = CalculateLaunchVelocity(start, target, height, gravity)) body->SetVelocity(launch->velocity);
  _garbage = start;
  _targetPosition = target;
  _height = height;
  _gravity = gravity;
}

void Mod17Controller::DrawPath() {
  const auto launch = CalculateLaunchVelocity(_garbage, _targetPosition, _height, _gravity);
  if (!launch) return;
  const Vector3 g = Vector3::Up() * _gravity;
  // 31 points make 30 steps: point 0 is the start, point 15 falls at half the flight time and
  // point 30 at the end.
  const float n = static_cast<float>(path_.size() - 1);
  for (size_t i = 0; i < path_.size(); ++i) {
    const float t = launch->time * static_cast<float>(i) / n;
    path_[i] = _garbage + launch->velocity * t + g * (0.5f * t * t);
  }
}

void Mod17Controller::OnScore() {
  Hoop* current = _currentHoop.Get();
  std::optional<Vector2> point;
  Camera* camera = Camera::Main();
  if (current && current->TargetPoint() && camera) {
    const Vector3 screen = camera->WorldToScreenPoint(current->TargetPoint()->Position());
    point = Vector2{screen.x, screen.y};
  }
  AddScore(COINS_PER_BASKET, point);
  if (!current) return;
  if (current->movementType == MovementType::LEFT_RIGHT) {
    for (const Ref<Hoop>& hoop : hoops) {
      if (Hoop* h = hoop.Get()) h->LeftRightMovement();
    }
  }
  // A LEFT_RIGHT hoop hands over on 8 of the 10 possible draws, 2 to 9; the other types hand over
  // without drawing.
  if (_moreThanOneHoops && (current->movementType != MovementType::LEFT_RIGHT || randomInt(0, 10) >= 2)) StartRoutine(ChangeHoops());
}

void Mod17Controller::AddScore(int32_t scoreCount, std::optional<Vector2> screenPoint) {
  totalFanCount += scoreCount;
  GameMaster::IncrementFanCount(scoreCount, screenPoint, 1, 30);
}

Routine Mod17Controller::ChangeHoops() {
  co_await WaitSeconds(0.1f);
  if (hoops.empty()) co_return;
  // The old hoop is switched off before _currentHoop moves on. Three hoops cycle through indices
  // 0, 1, 2 and back to 0.
  if (Hoop* hoop = _currentHoop.Get()) hoop->ShowAndSetCurrentHoop(false);
  _currentHoopIndex += 1;
  if (_currentHoopIndex >= static_cast<int32_t>(hoops.size())) _currentHoopIndex = 0;
  _currentHoop = hoops[static_cast<size_t>(_currentHoopIndex)];
  if (Hoop* hoop = _currentHoop.Get()) hoop->ShowAndSetCurrentHoop(true);
}

}  // namespace Basketball::Mod17
