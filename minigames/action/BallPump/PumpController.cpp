/*
 * Turns the held button into strokes, one frame at a time. While it is held, a growing force goes
 * to the ball and the pump until totalForce reaches pumpStep; then the handle returns and
 * IsEndOfThePump blocks pumping until Pump's tween callback clears it. A release checks for a win
 * and sends back a handle left partway.
 */
#include "minigames/action/BallPump/PumpController.h"

#include "engine/core/log/Logger.h"
#include "engine/core/time/Time.h"
#include "engine/device/Haptics.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "minigames/action/BallPump/Ball.h"
#include "minigames/action/BallPump/GameManager.h"
#include "minigames/action/BallPump/Pump.h"
#include "shell/kit/Extensions.h"

namespace Basketball::BallPump {

using namespace engine;

void PumpController::Start() {
  pump = GetComponent<Pump>();
  if (GameManager* manager = GameManager::Instance().Get()) ball = manager->ball;
  if (!pump) Log::Error("BallPump: the controller has no pump");
  if (!ball) Log::Error("BallPump: the controller has no ball");
  if (maxPumpAmount > 0) {
    // Whole-number division: 5 strokes give 20, 3 give 33.
    pumpStep = static_cast<float>(100 / maxPumpAmount);
  } else {
    Log::Error("BallPump: maxPumpAmount must be above 0; no stroke pumps any air");
    pumpStep = 0;
  }
  force = minForce;
}

void PumpController::ResetPumpValues() {
  pumpingTime = 0;
  force = minForce;
  totalForce = 0;
}

void PumpController::Controls() {
  GameManager* manager = GameManager::Instance().Get();
  // LevelEnded is tested as well because a handle return finishing after a failure sets CanPlay
  // back to true.
  if (!manager || !manager->CanPlay || manager->LevelEnded()) return;
  Ball* theBall = ball.Get();
  Pump* thePump = pump.Get();
  if (Input::GetMouseButtonDown(0) && !Base::Extensions::IsPointerOverGameObjectMultiPlatform(EventSystem::Current())) {
    if (!manager->GameStarted) {
      manager->GameStarted = true;
      manager->HideTutorial();
    }
    isHeld = true;
    // Ends a handle return on its way (its kill action lets play go on).
    Tweens::KillAll(false);
    IsEndOfThePump = false;
  }
  if (Input::GetMouseButton(0) && isHeld) {
    if (totalForce < pumpStep && !IsEndOfThePump) {
      if (theBall) {
        theBall->PumpIt(force);
        theBall->BurstCheck();
      }
      if (thePump) thePump->MovePump(force, pumpStep);
      // One physics step's worth per frame, whatever the number of steps this frame.
      force += Time::FixedDeltaTime() * pumpSpeed;
      // Force has already grown here, so at a fixed step of 0.02 s the first frame adds 1.01, and
      // 19 frames pass 20.
      totalForce += force;
      pumpingTime += Time::DeltaTime();
    } else if (!IsEndOfThePump) {
      IsEndOfThePump = true;
      Haptics::Play(HapticKind::LightImpact);
      if (thePump) thePump->MovePumpBack(pumpingTime);
      ResetPumpValues();
    }
  }
  if (Input::GetMouseButtonUp(0)) {
    isHeld = false;
    if (theBall) theBall->CheckIfLevelFinished();
    // pumpingTime is 0 when the stroke has already ended, so a return under way is left to finish.
    if (pumpingTime != 0 && thePump) thePump->MovePumpBack(pumpingTime);
    ResetPumpValues();
  }
}

}  // namespace Basketball::BallPump
