/*
 * Runs a mini-game scene from its wake-up to a win or a failure. Waking activates the current
 * level's root, saves the global gravity and shadow distance and overrides the latter; destruction
 * puts both back. During play the two FanIncrement overloads pay coins and add them to _totalFan,
 * the sum that the fail sequence takes back. The win and fail sequences run as routines and share
 * isContinue_, which the first to run clears so that the other returns at once.
 */
#include "shell/kit/LevelManager.h"

#include <string>

#include "engine/core/log/Logger.h"
#include "engine/core/random/Random.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/device/QualitySettings.h"
#include "engine/device/Screen.h"
#include "engine/physics/Physics.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace Basketball::Base {

namespace {
constexpr float kPanelFade = -0.25f;  // the panel's own fade speed
constexpr float kIconScale = 1.0f;
constexpr float kIconSpread = 30.0f;
}  // namespace

void LevelManager::Awake() {
  // A duplicate still runs the remaining steps in this call before its component goes.
  SingletonBehaviour<LevelManager>::Awake();
  _currentLevel = GameMaster::GetActiveLevel();
  // A negative index, one past the end and an empty slot all take the error path, and the rest of
  // the setup still runs without a level.
  if (_currentLevel >= 0 && static_cast<size_t>(_currentLevel) < _levels.size() && _levels[_currentLevel]) {
    _levels[_currentLevel]->SetActive(true);
  } else {
    engine::Log::Error("LevelManager: scene \"" + engine::SceneManager::GetActiveScene().Name() + "\" has no level object " +
                       std::to_string(_currentLevel) + " (" + std::to_string(_levels.size()) +
                       " in _levels); no level activated");
  }
  _oldGravity = engine::Physics::Gravity();
  _oldShadowDistance = engine::QualitySettings::ShadowDistance();
  engine::QualitySettings::SetShadowDistance(_shadowDistance);
  settingsSaved_ = true;
  // A 1080 by 1920 screen gives (540, 1536). The point is computed once, so a later change of
  // screen size does not move it.
  _fanScreenPoint = {static_cast<float>(engine::Screen::Width()) * 0.5f, static_cast<float>(engine::Screen::Height()) * 0.8f};
}

void LevelManager::OnDestroy() {
  SingletonBehaviour<LevelManager>::OnDestroy();
  // A manager that never woke (its object never activated) found no settings to restore.
  if (!settingsSaved_) return;
  engine::Physics::SetGravity(_oldGravity);
  engine::QualitySettings::SetShadowDistance(_oldShadowDistance);
}

void LevelManager::LevelCompleted() { StartRoutine(LevelCompletedCoroutine()); }
void LevelManager::LevelFailed() { StartRoutine(FailCompleted()); }

void LevelManager::IncrementFans(int delta, std::optional<engine::Vector2> screenPoint) {
  if (incrementFanCount) {
    incrementFanCount(delta, screenPoint, kIconScale, kIconSpread);
  } else {
    GameMaster::IncrementFanCount(delta, screenPoint, kIconScale, kIconSpread);
  }
}

engine::Routine LevelManager::LevelCompletedCoroutine() {
  if (!isContinue_) co_return;
  // Cleared before the first wait, so a failure during the celebration changes neither coins nor
  // panels.
  isContinue_ = false;
  // The win bonus is not counted in _totalFan, so a later failure never takes it back.
  IncrementFans(engine::Random::Range(5, 10), _fanScreenPoint);
  co_await engine::WaitSeconds(0.5f);
  if (auto* ui = Playframe::UI()) ui->PlayCelebrationParticles();
  co_await engine::WaitSeconds(_passNextLevelTime);
  // The module is looked up anew after the wait, so no pointer to it is held while the routine is
  // suspended.
  if (auto* ui = Playframe::UI()) {
    ui->Show(UIElementType::LevelCompletedMenu, kPanelFade, 0, 0);
  } else {
    engine::Log::Error("LevelManager: no UI module, the level-completed panel cannot show");
  }
}

engine::Routine LevelManager::FailCompleted() {
  if (!isContinue_) co_return;
  isContinue_ = false;
  // Takes back what FanIncrement added: payments of 3 and 4 give −7. _totalFan itself keeps its
  // value.
  IncrementFans(-_totalFan, std::nullopt);
  co_await engine::WaitSeconds(_failTime);
  if (auto* ui = Playframe::UI()) {
    ui->Show(UIElementType::LevelFailedMenu, kPanelFade, 0, 0);
  } else {
    engine::Log::Error("LevelManager: no UI module, the level-failed panel cannot show");
  }
}

void LevelManager::FanIncrement() {
  const int coins = engine::Random::Range(1, 5);
  _totalFan += coins;
  IncrementFans(coins, _fanScreenPoint);
}

void LevelManager::FanIncrement(int value, engine::Vector2 screenPoint) {
  _totalFan += value;
  IncrementFans(value, screenPoint);
}

}  // namespace Basketball::Base
