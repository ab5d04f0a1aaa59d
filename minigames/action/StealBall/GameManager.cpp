/*
 * Turns one tap into a won or lost steal and plays out the rest as timed routines. OnPointDown
 * judges the needle, then Steal waits and splits: a win frees the ball to physics and sets
 * animator bools, a miss goes to FailStealBall. On a win the reach clip's events come back in
 * through the registered names and start the follow-ups. One-way flags keep the tap, the miss and
 * the completion from running twice, and BallStealIK reads hasStolenBall and failStealBall to let
 * go of the hands.
 */
#include "minigames/action/StealBall/GameManager.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/device/QualitySettings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "minigames/action/StealBall/BallStealIK.h"
#include "minigames/action/StealBall/InputManager.h"
#include "minigames/action/StealBall/PlayerDribble.h"
#include "minigames/action/StealBall/PowerBar.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Basketball::StealBall {

using namespace engine;

void GameManager::Awake() {
  SingletonBehaviour::Awake();
  if (!IsInstance()) return;
  if (GameObject* dribbler = player.Get()) _playerDribble = dribbler->GetComponent<PlayerDribble>();
  // StolenBall is overloaded, so a plain member pointer would be ambiguous; the lambda picks the
  // version without arguments, which suits a clip event.
  RegisterMethod("StolenBall", std::function<void()>([this] { StolenBall(); }));
  RegisterMethod("FailStealBall", &GameManager::FailStealBall);
  RegisterMethod("LevelCompleted", &GameManager::LevelCompleted);
}

void GameManager::OnEnable() {
  if (!IsInstance()) return;
  if (InputManager* input = InputManager::Instance().Get()) {
    input->OnPointerDownEvent = Base::PointerCallback::Bind(this, &GameManager::OnPointDown);
  }
  prevShadowDistance = QualitySettings::ShadowDistance();
  settings_.SetShadowDistance(shadowDistance);
}

void GameManager::OnDisable() {
  settings_.Restore();
  if (!IsInstance()) return;
  if (InputManager* input = InputManager::Instance().Get()) input->OnPointerDownEvent.Reset();
}

void GameManager::Start() {
  ReportMissingReferences();
  SelectWhichHand();
  // The time scale is left as it is.
  if (PowerBar* bar = PowerBar::Instance().Get()) bar->PlayAnimations();
}

// Only logs, and play goes on: later steps test a reference before using it and skip the work that
// needed it.
void GameManager::ReportMissingReferences() const {
  const struct {
    bool present;
    const char* name;
  } references[] = {{static_cast<bool>(_ballRB), "_ballRB"},
                    {static_cast<bool>(player), "player"},
                    {static_cast<bool>(_playerDribble), "the player's dribble"},
                    {static_cast<bool>(leftHandTarget), "leftHandTarget"},
                    {static_cast<bool>(rightHandTarget), "rightHandTarget"},
                    {static_cast<bool>(randomTarget), "randomTarget"},
                    {static_cast<bool>(_randomTargetRB), "_randomTargetRB"},
                    {static_cast<bool>(_playerAnim), "_playerAnim"},
                    {static_cast<bool>(_handAnim), "_handAnim"},
                    {static_cast<bool>(BallStealIK::Instance()), "the hand's IK"},
                    {static_cast<bool>(PowerBar::Instance()), "the power bar"}};
  for (const auto& reference : references) {
    if (!reference.present) Log::Error(std::string("StealBall: the scene has no ") + reference.name);
  }
}

// Sets one of the two flags: 1 picks the left hand, any other number the right. The steal, the
// miss and the IK rely on this choice, so it has to be made before a tap is judged.
void GameManager::SelectWhichHand() {
  if (randomNo == 1) {
    leftHand = true;
  } else {
    rightHand = true;
  }
}

void GameManager::OpenWindow() {
  if (!tapped_) CanPlay = true;
}

void GameManager::OnPointDown(PointerEventData&) {
  // The first tap closes the window: no second steal, push or hide.
  if (!CanPlay || tapped_) return;
  tapped_ = true;
  CanPlay = false;
  PowerBar* bar = PowerBar::Instance().Get();
  // Without a bar the angle counts as 180, a miss. A reading of 20 or exactly 25 wins, 26 loses.
  const float d = bar ? bar->GetIndicatorRotationZ() : 180.0f;
  const bool success = d >= 0 && d <= WINDOW_LIMIT;
  isSuccessSteal = success;
  StolenBall(success);
}

void GameManager::StolenBall(bool success) {
  if (PowerBar* bar = PowerBar::Instance().Get()) bar->HidePowerBar();
  StartRoutine(Steal(success));
}

Routine GameManager::Steal(bool success) {
  co_await BetterWaitForSeconds::Wait(0.6f);
  if (!success) {
    // No clip knows of a miss, so the sequence raises it itself.
    FailStealBall();
    co_return;
  }
  // Switched off before the ball is freed: ReleaseBall returns early while the component is
  // disabled, so the clip's next event cannot start a new bounce.
  if (PlayerDribble* dribble = _playerDribble.Get()) dribble->SetEnabled(false);
  if (Animator* hands = _handAnim.Get()) hands->SetBool(leftHand ? LEFT_HAND : RIGHT_HAND, true);
  // The layout's default reachMeets is 0.18 s too, so the ball is knocked as the hand arrives;
  // change the two together.
  co_await BetterWaitForSeconds::Wait(0.18f);
  if (Rigidbody* ball = _ballRB.Get()) {
    // A running dribble tween would keep writing the position, and a fully frozen body would not
    // answer the force, so both are undone before the push.
    Tweens::Kill(ball->GetTransform());
    ball->SetUseGravity(true);
    ball->SetConstraints(RigidbodyConstraints::None);
    Push(ball, leftHand ? 1.0f : -1.0f);
  }
  if (Animator* dribbler = _playerAnim.Get()) dribbler->SetBool(BALL_STEAL, true);
  co_await BetterWaitForSeconds::Wait(0.1f);
  // The reach is under way by now and moves to its hold on exit time alone, so clearing the bools
  // does not cut it short.
  if (Animator* hands = _handAnim.Get()) {
    hands->SetBool(RIGHT_HAND, false);
    hands->SetBool(LEFT_HAND, false);
  }
}

void GameManager::Push(Rigidbody* body, float direction) {
  if (!std::isfinite(forceAmount)) {
    Log::Error("StealBall: forceAmount is not finite; no push");
    return;
  }
  body->AddForce(Vector3(direction * forceAmount, 0, 0));
}

void GameManager::StolenBall() { StartRoutine(AfterSteal()); }

Routine GameManager::AfterSteal() {
  co_await BetterWaitForSeconds::Wait(0.25f);
  hasStolenBall = true;
}

void GameManager::LevelCompleted() {
  if (isLevelCompleted) return;
  isLevelCompleted = true;
  if (auto* ui = Playframe::UI()) ui->PlayCelebrationParticles();
  StartRoutine(Completed());
}

Routine GameManager::Completed() {
  co_await BetterWaitForSeconds::Wait(1.5f);
  if (auto* ui = Playframe::UI()) ui->Show(UIElementType::LevelCompletedMenu, -0.25f, 0, 0);
}

void GameManager::FailStealBall() {
  // Steal calls this directly and it is also registered for clip events; only the first call gets
  // through.
  if (failStarted_) return;
  failStarted_ = true;
  const float y = Random::Range(MISS_Y_LOW, MISS_Y_HIGH);
  if (Transform* target = randomTarget.Get()) {
    // The falling point passes through the dribbled ball: only the push moves it sideways.
    Collider* ball = _ballRB ? _ballRB->GetGameObject()->GetComponent<Collider>() : nullptr;
    Collider* point = target->GetGameObject()->GetComponent<Collider>();
    if (ball && point) Physics::IgnoreCollision(ball, point);
    target->GetGameObject()->SetActive(true);
    target->SetPosition({MISS_X, y, MISS_Z});
  }
  Rigidbody* body = _randomTargetRB.Get();
  if (body) {
    body->SetUseGravity(true);
    body->SetConstraints(RigidbodyConstraints::None);
  }
  BallStealIK* ik = BallStealIK::Instance().Get();
  if (ik) ik->ikActive = true;
  // y is never below -0.483 and the default hand targets sit at -0.5, so the heights differ and
  // the push happens: +90 along x for the left hand, -90 for the right.
  if (leftHand && leftHandTarget && y != leftHandTarget->Position().y) {
    if (ik) ik->SetTarget(randomTarget.Get(), false);
    if (body) Push(body, 1.0f);
  } else if (rightHand && rightHandTarget && y != rightHandTarget->Position().y) {
    if (ik) ik->SetTarget(randomTarget.Get(), true);
    if (body) Push(body, -1.0f);
  }
  StartRoutine(Failed());
}

Routine GameManager::Failed() {
  co_await BetterWaitForSeconds::Wait(1.0f);
  // Ends the second in which the hand follows the falling point: BallStealIK drops its weights on
  // this flag.
  failStealBall = true;
  if (auto* ui = Playframe::UI()) ui->Show(UIElementType::LevelFailedMenu, -0.25f, 0, 0);
}

}  // namespace Basketball::StealBall
