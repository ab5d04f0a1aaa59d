/*
 * Runs a level from the first press to its result. Awake swaps in the scene's shadow distance and
 * frame rate and OnDestroy puts the old ones back; in between, Update adds up play time once
 * GameStarted is set. Both ends go through EndLevel, whose latch lets just one of them start its
 * routine: completion pays coins from the clock and later calls LevelManager, failure shows its
 * menu.
 */
#include "minigames/action/BallPump/GameManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/storage/Prefs.h"
#include "engine/core/time/Time.h"
#include "engine/device/Haptics.h"
#include "engine/device/QualitySettings.h"
#include "engine/tween/Tweens.h"
#include "minigames/action/BallPump/LevelManager.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Basketball::BallPump {

using namespace engine;

bool GameManager::ShouldShowTutorial() { return GameMaster::GetActiveLevel() == 0 && !Prefs::HasKey(TUTORIAL_KEY); }

// A time of 0 or less pays nothing instead of dividing by zero; 3 s gives 33.3, so 33.
int GameManager::CoinsFor(float totalTime) { return totalTime > 0 ? Mathf::RoundToInt(100 / totalTime) : 0; }

void GameManager::Awake() {
  SingletonBehaviour::Awake();
  // The old values must be read before the set calls, as OnDestroy has no other record of them.
  old_shadowDistance = QualitySettings::ShadowDistance();
  QualitySettings::SetShadowDistance(shadowDistance);
  old_targetFPS = Time::TargetFrameRate();
  Time::SetTargetFrameRate(targetFPS);
}

void GameManager::Start() {
  // Room for the handle's return and the template's own tweens, so play grows no pool.
  Tweens::SetCapacity(TWEEN_CAPACITY, 4);
  ShowTutorial();
}

void GameManager::Update() {
  if (GameStarted) TotalTime += Time::DeltaTime();
}

void GameManager::OnDestroy() {
  SingletonBehaviour::OnDestroy();
  Tweens::KillAll();
  QualitySettings::SetShadowDistance(old_shadowDistance);
  Time::SetTargetFrameRate(old_targetFPS);
}

void GameManager::ShowTutorial() {
  Animator* hint = TutorialAnimation.Get();
  if (!ShouldShowTutorial() || !hint) {
    // This branch writes the key too, so starting on a later level uses up the hint for level 0.
    HideTutorial();
    return;
  }
  hint->GetGameObject()->SetActive(true);
  hint->SetEnabled(true);
  // After the enable: an animator coming back to life starts from its defaults.
  hint->SetBool(NOT_TOUCHED, true);
}

void GameManager::HideTutorial() {
  if (Animator* hint = TutorialAnimation.Get()) {
    hint->SetBool(NOT_TOUCHED, false);
    hint->SetEnabled(false);
    hint->GetGameObject()->SetActive(false);
  }
  Prefs::SetInt(TUTORIAL_KEY, 1);
  Prefs::Save();
}

void GameManager::AddScore() { GameMaster::IncrementFanCount(CoinsFor(TotalTime)); }

bool GameManager::EndLevel() {
  if (ended_) return false;
  ended_ = true;
  return true;
}

void GameManager::OnLevelCompleted() {
  if (!EndLevel()) return;
  StartRoutine(CompletionSequence());
}

void GameManager::OnLevelFailed() {
  CanPlay = false;
  if (!EndLevel()) return;
  StartRoutine(FailureSequence());
}

Routine GameManager::CompletionSequence() {
  // Paid before the first wait: Update goes on adding to TotalTime during the waits, which would
  // lower the coins.
  AddScore();
  co_await BetterWaitForSeconds::Wait(0.25f);
  Haptics::Play(HapticKind::Success);
  if (auto* ui = Playframe::UI()) ui->PlayCelebrationParticles();
  co_await BetterWaitForSeconds::Wait(2.0f);
  if (LevelManager* levels = LevelManager::Instance().Get()) levels->OnLevelCompleted();
}

Routine GameManager::FailureSequence() {
  co_await BetterWaitForSeconds::Wait(0.2f);
  // Done before Show, so that tweens the menu may start are not killed with the rest.
  Tweens::KillAll(false);
  if (auto* ui = Playframe::UI()) ui->Show(UIElementType::LevelFailedMenu, -0.25f, 0, 0);
}

}  // namespace Basketball::BallPump
