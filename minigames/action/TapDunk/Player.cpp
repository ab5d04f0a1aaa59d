/*
 * Swaps the balls seen during a dunk as the character's clip events arrive by name. At most one
 * carried ball is meant to show at a time, so the handlers hide the fake balls before or after
 * showing another. The result is read from the controller whenever an event needs it, and it picks
 * both the final ball and the closing animation.
 */
#include "minigames/action/TapDunk/Player.h"

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/log/Logger.h"
#include "engine/core/random/Random.h"
#include "engine/core/object/GameObject.h"
#include "minigames/action/TapDunk/Ball.h"
#include "minigames/action/TapDunk/TapDunkController.h"

namespace Brisko {

using namespace engine;

namespace {
// An unset or destroyed reference is skipped, so a scene may leave out any of the balls.
void SetShown(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

void Player::Awake() {
  RegisterMethod("HideFakeBalls", &Player::HideFakeBalls);
  RegisterMethod("ShowFakeBall", &Player::ShowFakeBall);
  RegisterMethod("HideFakeBall", &Player::HideFakeBall);
  RegisterMethod("ShowSuccessFinalBall", &Player::ShowSuccessFinalBall);
  RegisterMethod("ShowFailFinalBall", &Player::ShowFailFinalBall);
  RegisterMethod("PlayLastAnimations", &Player::PlayLastAnimations);
  RegisterMethod("PlayDunkAnimations", &Player::PlayDunkAnimations);
  // This event carries an int, so it is registered through a function object that takes one.
  RegisterMethod("DunkEvents", std::function<void(int)>([this](int value) { DunkEvents(value); }));
  // The shortage is only logged; ShowFake then skips the missing index and the dunk plays on.
  if (fakeBalls.size() < 2) Log::Error(std::string(GetGameObject()->Name()) + ": the dunk needs two fake balls");
  HideFakeBalls();
  SetShown(firstBall, true);
  SetShown(successFinalBall, false);
  // An animator assigned by the scene is kept; the object's own is just the fallback.
  if (!_animator) _animator = GetGameObject()->GetComponent<Animator>();
}

// No controller reads as a failure.
bool Player::Succeeded() {
  auto controller = Basketball::TapDunk::TapDunkController::Instance();
  return controller && controller->powerBarSuccess;
}

void Player::HideFakeBalls() {
  for (const auto& ball : fakeBalls) SetShown(ball, false);
}

// A missing entry is skipped (and was logged at creation).
void Player::ShowFake(int index) {
  if (index < static_cast<int>(fakeBalls.size())) SetShown(fakeBalls[static_cast<size_t>(index)], true);
}

void Player::ShowFakeBall() {
  HideFakeBalls();
  ShowFake(0);
  SetShown(firstBall, false);
}

// Despite its name, this also brings in the final ball; both branches hide the fakes themselves.
void Player::HideFakeBall() {
  if (Succeeded()) {
    ShowSuccessFinalBall();
  } else {
    ShowFailFinalBall();
  }
}

void Player::ShowSuccessFinalBall() {
  SetShown(successFinalBall, true);
  HideFakeBalls();
}

void Player::ShowFailFinalBall() {
  if (GameObject* ball = failFinalBall.Get()) {
    ball->SetActive(true);
    auto* bounce = ball->GetComponent<Basketball::TapDunk::Ball>();
    // The bounce starts only if the ball has its component and an animator is found; otherwise the
    // ball is shown without it.
    if (Animator* animator = bounce ? bounce->TakeAnimator() : nullptr) animator->SetBool(Basketball::TapDunk::Ball::PLAY, true);
  }
  HideFakeBalls();
}

void Player::PlayLastAnimations() {
  if (Animator* animator = _animator.Get()) animator->SetBool(Succeeded() ? SUCCESS : FAIL, true);
}

void Player::PlayDunkAnimations() {
  if (Animator* animator = _animator.Get()) animator->SetInteger(DUNK_INDEX, Random::Range(1, 3));
}

// Everything carried is cleared first, so 0 leaves the chest ball, 2 the raised one, and any other
// value, such as 1, none.
void Player::DunkEvents(int value) {
  HideFakeBalls();
  SetShown(firstBall, false);
  if (value == 0) ShowFake(0);
  if (value == 2) ShowFake(1);
}

}  // namespace Brisko
