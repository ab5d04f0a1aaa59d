/*
 * Takes one runner through holding, passing, catching, the run to the hoop and the dunk. A pass
 * has two halves: Pass swaps the real ball for a fake one in the hand, and the clip's event later
 * calls ThrowBall, which swaps them back and launches. A catch enters through GetBallAndDribble.
 * GameManager does the running from the flags kept here, while Update only watches for the dunk
 * distance.
 */
#include "minigames/action/RunRun/Player.h"

#include "engine/anim/Animator.h"
#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/routine/Waits.h"
#include "engine/device/Haptics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "minigames/action/RunRun/Ball.h"
#include "minigames/action/RunRun/Dribble.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Basketball::RunRun {

using namespace engine;

namespace {
// A wait of 0 s resumes on the next frame.
Routine WaitOrNextFrame(float seconds) {
  if (seconds > 0) {
    co_await BetterWaitForSeconds::Wait(seconds);
  } else {
    co_await NextFrame{};
  }
}
}  // namespace

void Player::Awake() {
  Tweens::SetCapacity(1250, 50);
  dribbleController = GetComponent<Dribble>();
  HasBall = false;
}

void Player::Start() {
  auto manager = GameManager::Instance();
  if (!manager) {
    Log::Error("RunRun: a runner found no scene controller");
    return;
  }
  ball = manager->Ball;
  if (Animator* animator = PlayerAnimController.Get()) {
    animator->SetFloat(SPEED_MULTIPLIER, manager->PlayerRunningMultiplier);
  } else {
    Log::Error("RunRun: a runner has no animator");
  }
  Dribble* dribble = dribbleController.Get();
  // The starting lane takes the ball and begins to dribble; the other runners only run, with their
  // Dribble disabled until they catch.
  if (PlayerPosition == manager->BallStartingPosition) {
    GetBall();
    RunRun::Ball* b = ball.Get();
    if (b && Dribble_BallHolder) b->GetTransform()->SetParent(Dribble_BallHolder.Get(), true);
    StartRoutine(StartDribbling(0, dribble ? dribble->StartingDelay : 0.2f));
  } else {
    SetBool(RUNNING, true);
    if (dribble) dribble->SetEnabled(false);
  }
}

void Player::SetBool(const char* name, bool value) {
  if (Animator* animator = PlayerAnimController.Get()) animator->SetBool(name, value);
}

void Player::GetBall() {
  HasBall = true;
  if (auto manager = GameManager::Instance()) manager->CurrentPlayerHasBall = this;
}

void Player::LeaveBall() {
  HasBall = false;
  auto manager = GameManager::Instance();
  // The receiver may have registered itself already, so only the current holder clears the entry.
  if (manager && manager->CurrentPlayerHasBall.Get() == this) manager->CurrentPlayerHasBall.Reset();
}

void Player::StartRunning() { SetBool(RUNNING, true); }
void Player::StopRunning() { SetBool(RUNNING, false); }

// Gives up the ball and its animation state only. The bounce itself ends when Dribble is disabled,
// which callers do separately.
void Player::StopDribbling() {
  LeaveBall();
  SetBool(HAS_BALL, false);
}

void Player::HoldBall() {
  // Disabling Dribble kills the bounce before the real ball is hidden and the fake one takes its
  // place.
  if (Dribble* dribble = dribbleController.Get()) dribble->SetEnabled(false);
  if (RunRun::Ball* b = ball.Get()) b->HideBall();
  if (GameObject* fake = fakeBall.Get()) fake->SetActive(true);
}

void Player::PassLeft() { Pass(PASS_LEFT, -1); }
void Player::PassRight() { Pass(PASS_RIGHT, 1); }

void Player::Pass(const char* trigger, int direction) {
  if (!HasBall) return;
  auto manager = GameManager::Instance();
  Player* receiver = manager ? manager->GetPlayer(PlayerPosition, direction) : nullptr;
  RunRun::Ball* b = ball.Get();
  // With no one to receive it, the ball stays in play.
  if (!receiver || !b) return;
  HoldBall();
  if (Animator* animator = PlayerAnimController.Get()) animator->SetTrigger(trigger);
  // The target must be in place before the clip's event fires, because Ball::ThrowBall launches
  // nothing without one.
  b->Target = receiver->PassTarget;
  // With HasBall false, another swipe during the clip stops at the first check of Pass.
  StopDribbling();
}

void Player::ThrowBall() {
  RunRun::Ball* b = ball.Get();
  GameObject* fake = fakeBall.Get();
  // Only a pass in progress throws: the fake ball is in the hand.
  if (!b || !fake || !fake->ActiveSelf() || HadDunk) return;
  // The real ball is moved to the hand while still hidden, so the swap shows no jump and the arc
  // starts there.
  b->GetTransform()->SetPosition(fake->GetTransform()->Position());
  // This also ends the pass: a repeated event finds the fake ball inactive and throws nothing.
  fake->SetActive(false);
  b->ShowBall();
  b->ThrowBall();
}

void Player::GetBallAndDribble() {
  GetBall();
  // The 0 means the next frame, not this one; the catch delay is then waited out inside the
  // dribble.
  StartRoutine(StartDribbling(0, CATCH_ANIMATION_DELAY));
  Haptics::Play(HapticKind::LightImpact);
}

void Player::DunkAnimation() {
  if (Animator* animator = PlayerAnimController.Get()) animator->SetTrigger(DUNK);
}

Routine Player::StartDribbling(float _delay, float animationDelay) {
  co_await WaitOrNextFrame(_delay);
  SetBool(RUNNING, true);
  // Read after the wait, so the animator gets who holds the ball now, not who held it at the call.
  SetBool(HAS_BALL, HasBall);
  if (Dribble* dribble = dribbleController.Get()) {
    // DribbleBall returns at once while the component is disabled, so enabling comes first.
    dribble->SetEnabled(true);
    dribble->DribbleBall(this, animationDelay);
  }
}

// Decides what a runner does in the end zone: the holder heads for the hoop, and the others stop
// once somebody holds the ball. While a pass is in the air nobody does, so the runner keeps moving
// and asks again after each HOOP_POLL, until a catch or a level end settles it.
Routine Player::RunToTheHoop() {
  while (true) {
    auto manager = GameManager::Instance();
    if (!manager || manager->LevelEnded()) co_return;
    if (HasBall) {
      CanMove = false;
      IsRunningToTheHoop = true;
      if (Transform* target = manager->HoopTarget.Get()) Tweens::LookAt(GetTransform(), target->Position(), TURN_TIME);
      co_return;
    }
    bool someoneHolds = false;
    for (const auto& ref : manager->Players) {
      if (Player* p = ref.Get(); p && p->HasBall) someoneHolds = true;
    }
    if (someoneHolds) {
      CanMove = false;
      SetBool(RUNNING, false);
      co_return;
    }
    co_await BetterWaitForSeconds::Wait(HOOP_POLL);
  }
}

void Player::Update() {
  if (HadDunk || !IsRunningToTheHoop) return;
  auto manager = GameManager::Instance();
  Transform* target = manager ? manager->HoopTarget.Get() : nullptr;
  if (!target) return;
  if ((GetTransform()->Position() - target->Position()).Magnitude() > manager->HoopOffset) return;
  // Set first, so later frames do not start a second jump and ThrowBall ignores clip events while
  // the fake ball is in the hand.
  HadDunk = true;
  StopDribbling();
  if (Dribble* dribble = dribbleController.Get()) dribble->SetEnabled(false);
  SetBool(RUNNING, false);
  HoldBall();
  // Saved before the upward tween changes y, so the downward one returns to the same height.
  startHeight_ = GetTransform()->Position().y;
  DunkAnimation();
  Transform* t = GetTransform();
  Tweens::MoveY(t, manager->HoopJumpOffset, jumping_UpTime).SetEase(Ease::OutQuart).OnComplete([this, t] {
    // An Untagged ball matches none of the detector's tags, so no runner can catch it after the
    // dunk, and CollisionDetect drops it too.
    if (RunRun::Ball* b = ball.Get()) b->GetGameObject()->SetTag(TAG_UNTAGGED);
    StartRoutine(DunkBall(0));
    Tweens::MoveY(t, startHeight_, jumping_DownTime).SetEase(Ease::InQuart).OnComplete([] {
      // The level completes on landing, not at the release; if it failed during the jump, this
      // call changes nothing.
      if (auto m = GameManager::Instance()) m->OnLevelCompleted();
    });
  });
}

Routine Player::DunkBall(float delay) {
  co_await WaitOrNextFrame(delay);
  RunRun::Ball* b = ball.Get();
  GameObject* fake = fakeBall.Get();
  if (!b) co_return;
  // Without a fake ball, the real one is released from wherever it was hidden.
  if (fake) {
    b->GetTransform()->SetParent(nullptr, true);
    b->GetTransform()->SetPosition(fake->GetTransform()->Position());
    fake->SetActive(false);
  }
  b->GetTransform()->SetParent(nullptr, true);
  // HoldBall hid the ball at take-off, so it has to be active again before the push.
  b->ShowBall();
  if (Rigidbody* body = b->rb.Get()) {
    body->SetUseGravity(true);
    // The push is twice as strong downwards as forwards, 50 against 25, which drives the ball down
    // through the hoop.
    body->AddForce({0, -50, 25}, ForceMode::Impulse);
  }
}

}  // namespace Basketball::RunRun
