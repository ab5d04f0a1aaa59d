/*
 * Turns a press into a throw and keeps the balls coming. Start binds the press handler and takes
 * the target from GameManager; a press then launches the waiting ball, clears the references to it
 * and starts a delayed spawn. GameManager's CanPlay is the gate: the press closes it, and
 * BallSpawner opens it again once the next ball is ready, unless the level has ended.
 */
#include "minigames/aimed/Wheel/BallController.h"

#include <cmath>

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/anim/ClipPlayer.h"
#include "minigames/aimed/Wheel/BallSpawner.h"
#include "minigames/aimed/Wheel/FerrisWheel.h"
#include "minigames/aimed/Wheel/GameManager.h"
#include "minigames/aimed/Wheel/InputManager.h"
#include "shell/kit/PlainApexLaunch.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Basketball::Wheel {

using namespace engine;

void BallController::Start() {
  if (auto input = InputManager::Instance()) {
    input->OnPointerDownEvent = Base::PointerCallback::Bind(this, &BallController::OnPointerDown);
  } else {
    Log::Error("Wheel BallController: no InputManager; taps will not throw");
  }
  if (auto manager = GameManager::Instance()) target = manager->Target;
}

void BallController::OnDisable() {
  // The relay may already be gone at a scene unload: then there is nothing to clear.
  if (auto input = InputManager::Instance()) input->OnPointerDownEvent = nullptr;
}

void BallController::OnPointerDown(PointerEventData&) {
  auto manager = GameManager::Instance();
  if (!manager || manager->LevelEnded() || !manager->CanPlay || !manager->CurrentBall) return;
  if (auto* hand = manager->TutorialAnimation.Get(); hand && hand->Enabled()) manager->HideTutorial();
  manager->CanPlay = false;
  currentBall = manager->CurrentBall;
  currentBall_rigidbody = currentBall->GetComponent<Rigidbody>();
  LaunchBall();
  // Must follow the launch, which works on the body reference cleared here.
  EmptyCurrentBallHolder();
  StartRoutine(SpawnBall());
}

void BallController::LaunchBall() {
  Rigidbody* body = currentBall_rigidbody.Get();
  Transform* aim = target.Get();
  if (!body || !aim) {
    Log::Error("Wheel BallController: no ball body or no target to throw at");
    return;
  }
  const Vector3 from = body->GetTransform()->Position();
  // The throw stays in the ball's vertical y–z plane: the target's x is the ball's.
  const Vector3 to{from.x, aim->Position().y, aim->Position().z};
  auto launch = Base::PlainApexLaunch(from, to, maxHeight, Physics::Gravity().y);
  if (!launch) return;  // logged by the launch; the ball is left as it is
  body->SetUseGravity(true);
  body->SetVelocity(launch->velocity);
  AddRotation();
}

void BallController::AddRotation() {
  // The torque is about the x axis, so the ball spins within the y–z plane it flies in.
  if (Rigidbody* body = currentBall_rigidbody.Get()) body->AddTorque({360, 0, 0});
}

void BallController::EmptyCurrentBallHolder() {
  if (auto manager = GameManager::Instance()) manager->CurrentBall = nullptr;
  currentBall = nullptr;
  currentBall_rigidbody = nullptr;
}

Routine BallController::SpawnBall() {
  co_await BetterWaitForSeconds::Wait(0.2f);
  auto wheel = FerrisWheel::Instance();
  const int hoops = wheel ? static_cast<int>(wheel->Hoops.size()) : 0;
  // The count starts at 1 for the ball BallSpawner brings in by itself. With three hoops, the
  // first two throws raise it to 3 and the third spawns nothing.
  if (ballCount >= hoops) co_return;
  if (auto spawner = BallSpawner::Instance()) {
    // Started on the spawner, so the animation belongs to that component and not to this one.
    spawner->StartRoutine(spawner->SpawnAnimation());
    ++ballCount;
  }
}

}  // namespace Basketball::Wheel
