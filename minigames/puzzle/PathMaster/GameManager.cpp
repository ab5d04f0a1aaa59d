/*
 * Counts scores and fans for one try and runs the delayed endings. A score comes in through
 * AddScoreAndFan; once there are as many as the controller has starting points, it raises the
 * completion event, whose handler leads back to OnLevelCompleted here. Both endings clear CanPlay
 * at once, then wait in a routine before the level manager shows a panel.
 */
#include "minigames/puzzle/PathMaster/GameManager.h"

#include <optional>

#include "engine/core/object/Transform.h"
#include "engine/core/routine/Waits.h"
#include "engine/device/Haptics.h"
#include "engine/device/QualitySettings.h"
#include "engine/render/Camera.h"
#include "minigames/puzzle/PathMaster/EventManager.h"
#include "minigames/puzzle/PathMaster/InputManager.h"
#include "minigames/puzzle/PathMaster/LevelManager.h"
#include "minigames/puzzle/PathMaster/PathMasterController.h"
#include "minigames/puzzle/PathMaster/StartingPoint.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace Basketball::PathMaster {

using namespace engine;

void GameManager::OnEnable() {
  // A duplicate that is not the registered instance must not save or change the global shadow
  // distance.
  if (Instance().Get() != this) return;
  prevShadowDistance = QualitySettings::ShadowDistance();
  shadowSaved_ = true;
  QualitySettings::SetShadowDistance(shadowDistance);
}

void GameManager::OnDisable() {
  // Restores only what this object saved, so a second disable or a duplicate changes nothing.
  if (!shadowSaved_) return;
  shadowSaved_ = false;
  QualitySettings::SetShadowDistance(prevShadowDistance);
  if (auto input = InputManager::Instance()) input->OnPointerDownEvent = {};
}

void GameManager::AddScoreAndFan(int32_t fanCount, Transform* where) {
  Haptics::Play(HapticKind::MediumImpact);
  AddFan(fanCount, where);
  ++_scoreCount;
  auto controller = PathMasterController::Instance();
  // With three starting points the third score wins; a later one no longer equals the count and
  // raises nothing.
  if (controller && _scoreCount == static_cast<int32_t>(controller->startingPoints.size())) {
    if (auto events = EventManager::Instance()) events->onLevelCompleted();
  }
}

void GameManager::AddFan(int32_t fanCount, Transform* where) {
  _givenFanCount += fanCount;
  // Without a camera or a place this stays empty, and the fans are still granted.
  std::optional<Vector2> from;
  if (Camera* camera = Camera::Main(); camera && where) {
    const Vector3 p = camera->WorldToScreenPoint(where->Position());
    from = Vector2{p.x, p.y};
  }
  GameMaster::IncrementFanCount(fanCount, from, 1, 30);
}

void GameManager::ResetFanCount() {
  // Must run before the fields are zeroed: after grants of 5 and 5 it passes -10, and with nothing
  // given it makes no call.
  if (_givenFanCount != 0) GameMaster::IncrementFanCount(-_givenFanCount, std::nullopt, 1, 30);
  _scoreCount = 0;
  _givenFanCount = 0;
}

void GameManager::OnLevelCompleted() {
  CanPlay = false;
  StartRoutine(LevelCompletedRoutine());
}

void GameManager::OnLevelFailed() {
  // Several failures in one try, or one after the win, start no second sequence.
  if (!CanPlay) return;
  CanPlay = false;
  StartRoutine(LevelFailedRoutine());
}

Routine GameManager::LevelCompletedRoutine() {
  if (auto* ui = Playframe::UI()) ui->PlayCelebrationParticles();
  co_await WaitSeconds(WIN_DELAY);
  if (auto levels = LevelManager::Instance()) levels->OnLevelCompleted();
}

Routine GameManager::LevelFailedRoutine() {
  Haptics::Play(HapticKind::HeavyImpact);
  co_await WaitSeconds(FAIL_DELAY);
  ResetFanCount();
  if (auto levels = LevelManager::Instance()) levels->OnLevelFailed();
}

}  // namespace Basketball::PathMaster
