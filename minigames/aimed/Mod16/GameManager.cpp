/*
 * Ends the level once. The first completed or failed event sets ended_, switches play off and
 * starts a routine that raises onGameEnded, plays its effect, waits and has LevelManager show the
 * panel. A later event of either kind finds ended_ set and returns.
 */
#include "minigames/aimed/Mod16/GameManager.h"

#include "engine/core/routine/Waits.h"
#include "engine/tween/Tweens.h"
#include "minigames/aimed/Mod16/CameraController.h"
#include "minigames/aimed/Mod16/EventManager.h"
#include "minigames/aimed/Mod16/LevelManager.h"
#include "minigames/aimed/Mod16/Mod16Controller.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace Basketball::Mod16 {

using namespace engine;

void GameManager::Awake() {
  SingletonBehaviour::Awake();
  Tweens::SetCapacity(TWEEN_CAPACITY, 8);
}

void GameManager::OnLevelCompleted() {
  if (ended_) return;
  ended_ = true;
  CanPlay = false;
  StartRoutine(LevelCompletedRoutine());
}

void GameManager::OnLevelFailed() {
  if (ended_) return;
  ended_ = true;
  CanPlay = false;
  if (auto controller = Mod16Controller::Instance()) controller->TakeFansBack();
  StartRoutine(LevelFailedRoutine());
}

// Both end routines raise this event before their wait, so the pooled balls are hidden before a
// panel opens.
void GameManager::OnGameEnded() {
  if (auto controller = Mod16Controller::Instance()) controller->HideBall();
}

Routine GameManager::LevelCompletedRoutine() {
  if (auto events = EventManager::Instance()) events->onGameEnded.Invoke();
  if (auto* ui = Playframe::UI()) ui->PlayCelebrationParticles();
  co_await WaitSeconds(1.2f);
  if (auto levels = LevelManager::Instance()) levels->OnLevelCompleted();
}

Routine GameManager::LevelFailedRoutine() {
  if (auto events = EventManager::Instance()) events->onGameEnded.Invoke();
  if (auto camera = CameraController::Instance()) camera->ShakeCamera(0.3f, 0.1f, 30);
  // As long as the shake above, so the panel comes when the camera has settled.
  co_await WaitSeconds(0.3f);
  if (auto levels = LevelManager::Instance()) levels->OnLevelFailed();
}

}  // namespace Basketball::Mod16
