/*
 * Runs one shot after another and walks the shooter from rack to rack. A press starts the power
 * bar, Update or OnDrag fills it, and OnPointUp turns its value into a height and an aim, then
 * starts LaunchRoutine, which waits for Player::launchIt, throws the ball and takes the next one.
 * The filled bar doubles as the lock between shots: OnPointDown refuses a press until a reset
 * empties it. CanPlay shuts out presses from OnStandCompleted until SetPlayerPos ends. Launch
 * changes gravity for the whole world, so OnDisable puts back what Awake saved.
 */
#include "minigames/aimed/ThreePointContest/ThreePointContestController.h"

#include <cmath>

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/time/Time.h"
#include "engine/device/Haptics.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/aimed/ThreePointContest/Ball.h"
#include "minigames/aimed/ThreePointContest/BallStand.h"
#include "minigames/aimed/ThreePointContest/CameraController.h"
#include "minigames/aimed/ThreePointContest/CharacterAnimationController.h"
#include "minigames/aimed/ThreePointContest/EventManager.h"
#include "minigames/aimed/ThreePointContest/GameManager.h"
#include "minigames/aimed/ThreePointContest/Hoop.h"
#include "minigames/aimed/ThreePointContest/InputManager.h"
#include "minigames/aimed/ThreePointContest/Net.h"
#include "minigames/aimed/ThreePointContest/Player.h"
#include "minigames/aimed/ThreePointContest/PowerBar.h"
#include "minigames/aimed/ThreePointContest/StandAndPositionsGroup.h"

namespace Basketball::ThreePointContest {

using namespace engine;

namespace {

MTouchType Mode() {
  auto manager = GameManager::Instance();
  return manager ? manager->touchType : MTouchType::HoldAndRelease;
}

// No manager means no play, even though Mode falls back to hold.
bool CanPlayNow() {
  auto manager = GameManager::Instance();
  return manager && manager->CanPlay;
}

float BarValue() {
  auto bar = PowerBar::Instance();
  return bar ? bar->GetValue() : 0.0f;
}

CharacterAnimationController* Animation() {
  auto player = Player::Instance();
  return player ? player->_customAnimationController.Get() : nullptr;
}

}  // namespace

void ThreePointContestController::Awake() {
  SingletonBehaviour::Awake();
  // A second copy stops here and in OnEnable and OnDisable, so it neither takes over the touch
  // events nor restores a gravity it never saved.
  if (!IsInstance()) return;
  prevGravity = Physics::Gravity();
  if (!randomRange) randomRange = [](float a, float b) { return Random::Range(a, b); };
}

void ThreePointContestController::OnEnable() {
  if (!IsInstance()) return;
  auto input = InputManager::Instance();
  if (!input) {
    Log::Error("ThreePointContest: no InputManager; touches will not shoot");
    return;
  }
  input->OnPointerDownEvent = Base::PointerCallback::Bind(this, &ThreePointContestController::OnPointDown);
  input->OnPointerUpEvent = Base::PointerCallback::Bind(this, &ThreePointContestController::OnPointUp);
  input->OnDragEvent = Base::PointerCallback::Bind(this, &ThreePointContestController::OnDrag);
}

void ThreePointContestController::OnDisable() {
  if (!IsInstance()) return;
  if (auto input = InputManager::Instance()) {
    input->OnPointerDownEvent = nullptr;
    input->OnPointerUpEvent = nullptr;
    input->OnDragEvent = nullptr;
  }
  Physics::SetGravity(prevGravity);
}

void ThreePointContestController::Start() {
  // A full hold bar repeats the previous height, so before the first shot that height has to be
  // the reference.
  _height = Height;
  if (auto net = Net::Instance()) {
    size_t balls = 0;
    for (const auto& group : ballStandAndPositionsGroups) {
      if (group && group->ballStand) balls += group->ballStand->balls.size();
    }
    net->ReserveFor(balls);
  }
  SetCurrentObjectsAndPositions();
}

void ThreePointContestController::Update() {
  if (!_pointerDown || !CanPlayNow()) return;
  if (Mode() == MTouchType::Swipe) {
    // The clock can pass the cap by one frame and then stands still. It is then beyond
    // SWIPE_FILL_WINDOW, which keeps OnDrag shut until the next press.
    if (timePassed < SWIPE_CLOCK_CAP) timePassed += Time::DeltaTime();
    return;
  }
  timePassed += Time::DeltaTime();
  // Held 0.2 s this is 0.6; held 0.5 s it is 1.5, which the falling bar shows as 0.5. From about
  // 0.67 s the bar is back at 0 and a release launches nothing.
  _holdAmount = timePassed * HOLD_FILL_RATE;
  if (auto bar = PowerBar::Instance()) bar->Fill(_holdAmount);
}

void ThreePointContestController::OnPointDown(PointerEventData& pointer) {
  auto manager = GameManager::Instance();
  if (!manager || !manager->CanPlay) return;
  if (_noTapYet) {
    _noTapYet = false;
    manager->HideTutorial();
  }
  // The bar still shows the last shot. _pointerDown stays false, so the drag and release that
  // follow are ignored too.
  if (BarValue() > 0.0f) return;
  _pointerDown = true;
  timePassed = 0;
  if (Mode() == MTouchType::Swipe) {
    _startPos = pointer.position;
  } else {
    _holdAmount = 0;
  }
}

void ThreePointContestController::OnDrag(PointerEventData& pointer) {
  if (!_pointerDown || Mode() != MTouchType::Swipe || timePassed > SWIPE_FILL_WINDOW) return;
  _swipe = pointer.position - _startPos;
  // Distance counts in any direction: 250 pixels from the press give 0.5, which HeightForBar maps
  // to the reference height.
  if (auto bar = PowerBar::Instance()) bar->Fill(_swipe.Magnitude() / FULL_SWIPE_PIXELS);
}

void ThreePointContestController::ResetBar() {
  if (auto bar = PowerBar::Instance()) bar->Reset();
}

bool ThreePointContestController::HasBallInHand() const {
  // A released ball still counts as in hand until LaunchRoutine marks it as moving.
  const Ball* ball = _currentBall.Get();
  return ball && !ball->isMoving;
}

void ThreePointContestController::OnPointUp(PointerEventData& pointer) {
  if (!_pointerDown) return;
  _pointerDown = false;
  // Every release that launches nothing empties the bar, so that the next press is taken.
  if (!HasBallInHand()) {
    ResetBar();
    return;
  }
  const float v = BarValue();
  if (v == 0.0f) {
    // A hold that has run back down to 0 leaves the bar's direction at Down, so it needs the reset
    // even when empty.
    ResetBar();
    return;
  }
  _prevBall = _currentBall;
  const MTouchType mode = Mode();
  if (mode == MTouchType::Swipe) {
    _swipe = pointer.position - _startPos;
    // This measures the release point, while the bar keeps the longest drag: going out 300 pixels
    // and back to within 8 cancels the shot.
    if (_swipe.Magnitude() < MIN_SWIPE_PIXELS) {
      ResetBar();
      return;
    }
  }
  _height = HeightForBar(mode, v, Height, _height);
  if (CharacterAnimationController* animation = Animation()) animation->ShootIt();
  Vector3 target;
  float radius = 0;
  if (auto hoop = currentHoop ? currentHoop : Hoop::Instance()) {
    if (Transform* point = hoop->TargetPoint().Get()) target = point->Position();
    radius = hoop->Radious();
  }
  const Vector3 aim = AimPoint(target, radius, _height, Height, randomRange);
  StartRoutine(LaunchRoutine(_prevBall, aim, _height, gravity));
}

void ThreePointContestController::TakeBall() {
  BallStand* stand = _currentBallStand.Get();
  if (!stand || !stand->HasBall()) return;
  // A ball waiting in the hand blocks another take, so a repeated call changes nothing.
  if (_currentBall && !_currentBall->isMoving) return;
  if (CharacterAnimationController* animation = Animation()) animation->TakeIt();
  _currentBall = stand->GetBall();
}

// Reached from Player::OnTake at the animation's take event; TakeBall must have set _currentBall
// by then for the ball to be made ready.
void ThreePointContestController::SetBallAndStand() {
  if (Ball* ball = _currentBall.Get()) ball->SetBallForLaunch();
  if (BallStand* stand = _currentBallStand.Get()) stand->SetBallPositions();
}

void ThreePointContestController::OnStandCompleted(Ball* ball) {
  if (auto manager = GameManager::Instance()) manager->CanPlay = false;
  const bool wasLast = _isItLastStand;
  // The index moves on in both cases, but after the last rack no new position is set up. The flag
  // raised there makes the next Launch switch on the camera's follow.
  ++_currentGroupIndex;
  if (wasLast) {
    _lastBallMovementCheck = true;
    if (auto camera = CameraController::Instance()) camera->MoveCameraToLastBallPosition(ball ? ball->ballRigidbody.Get() : nullptr);
    if (auto events = EventManager::Instance()) events->onGameEnded.Invoke();
    return;
  }
  StartRoutine(OnStandCompletedRoutine());
}

void ThreePointContestController::SetCurrentObjectsAndPositions() {
  const int count = static_cast<int>(ballStandAndPositionsGroups.size());
  if (_currentGroupIndex < 0 || _currentGroupIndex >= count) {
    Log::Error("ThreePointContest: no shooting position " + std::to_string(_currentGroupIndex));
    return;
  }
  if (count == _currentGroupIndex + 1) _isItLastStand = true;
  _currentGroup = ballStandAndPositionsGroups[static_cast<size_t>(_currentGroupIndex)];
  StandAndPositionsGroup* group = _currentGroup.Get();
  if (!group) return;
  _currentBallStand = group->ballStand;
  // The first position adds no delay; later ones wait 0.25 s once the camera allows it.
  StartRoutine(SetPlayerPos(_currentGroupIndex == 0 ? 0 : 1));
  if (auto camera = CameraController::Instance()) camera->SetCameraPositionWithoutAnim(group->cameraTransform);
}

Routine ThreePointContestController::SetPlayerPos(int32_t timeScale) {
  co_await WaitUntil([] {
    auto camera = CameraController::Instance();
    return !camera || camera->canMoveBack;
  });
  co_await WaitSeconds(static_cast<float>(timeScale) * 0.25f);
  StandAndPositionsGroup* group = _currentGroup.Get();
  auto player = Player::Instance();
  if (group && player) player->SetPlayerTransform(group->playerTransform.Get());
  TakeBall();
  // Play opens last, after the player is placed and the next ball has been asked for.
  if (auto manager = GameManager::Instance()) manager->CanPlay = true;
}

Routine ThreePointContestController::OnStandCompletedRoutine() {
  co_await WaitSeconds(1.1f);
  co_await WaitSeconds(0.4f);
  SetCurrentObjectsAndPositions();
}

Routine ThreePointContestController::LaunchRoutine(Ref<Ball> ball, Vector3 target, float height, float g) {
  co_await WaitUntil([] {
    auto player = Player::Instance();
    return player && player->launchIt;
  });
  // Looked up only after the wait, since the ball may be gone by then.
  Ball* flying = ball.Get();
  if (!flying) co_return;
  flying->SetBallVisible(true);
  if (BallStand* stand = _currentBallStand.Get()) stand->CheckCurrentIndex();
  auto player = Player::Instance();
  if (player) player->SetFakeBallActive(false);
  Rigidbody* body = flying->ballRigidbody.Get();
  Launch(body, target, height, g);
  flying->isMoving = true;
  if (body) body->AddTorque(Vector3::Forward() * 100.0f, ForceMode::Force);
  // Cleared so that the next shot waits for a fresh signal instead of leaving at once.
  if (player) player->launchIt = false;
  // The bar stays filled during this pause, so no press is taken until it is over. _currentBall is
  // then emptied before TakeBall fills it again.
  co_await WaitSeconds(0.2f);
  ResetBar();
  _currentBall = nullptr;
  TakeBall();
}

void ThreePointContestController::Launch(Rigidbody* body, const Vector3& target, float height, float g) {
  if (_lastBallMovementCheck) {
    _lastBallMovementCheck = false;
    if (auto camera = CameraController::Instance()) camera->cameraFollow = true;
  }
  Haptics::Play(HapticKind::MediumImpact);
  // The launch velocity below is computed with this same g; under another world gravity the ball
  // would leave the planned arc.
  Physics::SetGravity({0, g, 0});
  if (!body) return;
  body->SetIsKinematic(false);
  body->SetUseGravity(true);
  // The kit's guard logs a layout fault; a result that is not finite is never applied.
  if (auto launch = CalculateLaunchVelocity(body->Position(), target, height, g)) body->SetVelocity(launch->velocity);
}

}  // namespace Basketball::ThreePointContest
