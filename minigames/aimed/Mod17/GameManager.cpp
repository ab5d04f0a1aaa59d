/*
 * Runs the round's clock and its end. Awake reads the remote length, Update counts it down while
 * CanCountDown is set, and reaching zero raises onLevelCompleted. That event comes back to
 * OnLevelCompleted, which stops play and hands the fan total to the level manager after a pause.
 */
#include "minigames/aimed/Mod17/GameManager.h"

#include <string>

#include "engine/core/log/Logger.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/time/Time.h"
#include "engine/device/Haptics.h"
#include "engine/device/QualitySettings.h"
#include "minigames/aimed/Mod17/EventManager.h"
#include "minigames/aimed/Mod17/GUIManager.h"
#include "minigames/aimed/Mod17/LevelManager.h"
#include "minigames/aimed/Mod17/Mod17Controller.h"
#include "shell/flow/GameMaster.h"
#include "shell/remote/RemoteReaders.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace Basketball::Mod17 {

using namespace engine;

float GameManager::ParseTimer(std::string_view text) {
  if (std::optional<float> value = shell::ParseRemoteFloat(text)) return *value;
  Log::Warning(std::string("Mod17: remote \"") + TIMER_KEY + "\" is not a number (\"" + std::string(text) + "\"); using 15");
  return DEFAULT_TIMER;
}

float GameManager::_remoteTimerValue() { return ParseTimer(GameMaster::GetRemoteValue(TIMER_KEY, "15")); }

void GameManager::Awake() {
  SingletonBehaviour::Awake();
  // A duplicate that is not the instance leaves the timer and, in OnEnable, the shadow distance
  // alone.
  if (Instance().Get() != this) return;
  _countDownTimer = _remoteTimerValue();
}

void GameManager::OnEnable() {
  if (Instance().Get() != this) return;
  prevShadowDistance = QualitySettings::ShadowDistance();
  shadowSaved_ = true;
  QualitySettings::SetShadowDistance(shadowDistance);
}

void GameManager::OnDisable() {
  // Restores only what this object saved; without the flag, a duplicate being disabled would write
  // its default 0 as the shadow distance.
  if (!shadowSaved_) return;
  QualitySettings::SetShadowDistance(prevShadowDistance);
  shadowSaved_ = false;
}

void GameManager::OnLevelCreated(Level*) {
  if (auto gui = GUIManager::Instance()) gui->SetTimerText(static_cast<int32_t>(_countDownTimer));
}

void GameManager::Update() {
  if (!CanCountDown) return;
  _countDownTimer -= Time::DeltaTime();
  // The cast drops the fraction, so 14.98 shows as 14, and a last step to -0.01 still shows 0.
  if (auto gui = GUIManager::Instance()) gui->SetTimerText(static_cast<int32_t>(_countDownTimer));
  if (_countDownTimer <= 0) {
    // Cleared before the event is raised, so later frames return early and the level completes
    // once per countdown.
    CanCountDown = false;
    if (auto events = EventManager::Instance()) events->onLevelCompleted.Invoke();
  }
}

void GameManager::OnLevelCompleted() {
  CanPlay = false;
  StartRoutine(LevelCompletedRoutine());
}

Routine GameManager::LevelCompletedRoutine() {
  if (auto* ui = Playframe::UI()) ui->PlayCelebrationParticles();
  co_await WaitSeconds(1.2f);
  auto controller = Mod17Controller::Instance();
  // Read after the 1.2 s wait, so fans added during it still count.
  const int total = controller ? controller->totalFanCount : 0;
  if (auto levels = LevelManager::Instance()) levels->OnLevelCompleted(total);
}

void GameManager::OnScore() { Haptics::Play(HapticKind::LightImpact); }

void GameManager::OnLevelFailed() {
  CanPlay = false;
  StartRoutine(LevelFailedRoutine());
}

Routine GameManager::LevelFailedRoutine() {
  co_await WaitSeconds(0.3f);
  if (auto levels = LevelManager::Instance()) levels->OnLevelFailed();
}

}  // namespace Basketball::Mod17
