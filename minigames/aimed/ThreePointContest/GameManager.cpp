/*
 * Runs one contest from fade-in to result. Awake picks swipe or hold input from a remote value,
 * and PrepareStart then fades in and may show a tutorial. Baskets arrive through AddScoreAndFan,
 * which counts them and pays coins; OnGameEnded compares that count with the goal and starts the
 * completed or failed routine, which reports to LevelManager after its waits. The shadow distance
 * is changed while the component is enabled and restored afterwards.
 */
#include "minigames/aimed/ThreePointContest/GameManager.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/storage/Prefs.h"
#include "engine/device/Haptics.h"
#include "engine/device/QualitySettings.h"
#include "minigames/aimed/ThreePointContest/CameraController.h"
#include "minigames/aimed/ThreePointContest/Hoop.h"
#include "minigames/aimed/ThreePointContest/LevelManager.h"
#include "minigames/aimed/ThreePointContest/SwipeSetting.h"
#include "minigames/aimed/ThreePointContest/ThreePointContestController.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace Basketball::ThreePointContest {

using namespace engine;

std::optional<int32_t> GameManager::swipeOrHold() {
  return ParseStrictInt(GameMaster::GetRemoteValue(SWIPE_REMOTE_KEY, SWIPE_REMOTE_DEFAULT));
}

bool GameManager::ShouldShowTutorial() { return GameMaster::GetActiveLevel() == 0 && !Prefs::HasKey(TUTORIAL_KEY); }

void GameManager::Awake() {
  SingletonBehaviour::Awake();
  // A duplicate stops here, so it starts no second fade or tutorial.
  if (!IsInstance()) return;
  if (auto* ui = Playframe::UI()) ui->FadeOut(0);
  // Can start before touchType is chosen, because the routine reads it only after its 0.2 s wait.
  StartRoutine(PrepareStart());
  const std::optional<int32_t> mode = swipeOrHold();
  if (!mode) {
    // The steps above stay done; the mode keeps hold input.
    Log::Error("ThreePointContest: remote \"" + std::string(SWIPE_REMOTE_KEY) + "\" = \"" +
               GameMaster::GetRemoteValue(SWIPE_REMOTE_KEY, SWIPE_REMOTE_DEFAULT) +
               "\" is not an integer; hold input is used");
    return;
  }
  touchType = *mode != 0 ? MTouchType::Swipe : MTouchType::HoldAndRelease;
}

void GameManager::OnEnable() {
  if (!IsInstance()) return;
  prevShadowDistance = QualitySettings::ShadowDistance();
  shadowSaved_ = true;
  QualitySettings::SetShadowDistance(shadowDistance);
}

void GameManager::OnDisable() {
  // Without a saved value, as in a duplicate that skipped OnEnable's work, restoring would
  // overwrite the global setting with a meaningless distance.
  if (!shadowSaved_) return;
  shadowSaved_ = false;
  QualitySettings::SetShadowDistance(prevShadowDistance);
}

Routine GameManager::PrepareStart() {
  co_await WaitSeconds(0.2f);
  if (auto* ui = Playframe::UI()) ui->FadeIn(0.25f);
  ShowTutorial();
}

void GameManager::ShowTutorial() {
  if (!ShouldShowTutorial()) {
    HideTutorial();
    return;
  }
  _currentTutorialAnimator = touchType == MTouchType::Swipe ? swipeTutorialAnimation : holdTutorialAnimation;
  Animator* animator = _currentTutorialAnimator.Get();
  if (!animator) return;
  animator->GetGameObject()->SetActive(true);
  animator->SetEnabled(true);
  // After the activation: an animator coming back to life starts from its parameter defaults.
  animator->SetBool(NOT_TOUCHED, true);
}

// The key is stored only if a tutorial was really on screen, so a level without one doesn't mark
// it as seen. A repeated call finds the object inactive and returns.
void GameManager::HideTutorial() {
  Animator* animator = _currentTutorialAnimator.Get();
  if (!animator || !animator->GetGameObject()->ActiveSelf()) return;
  animator->SetBool(NOT_TOUCHED, false);
  animator->SetEnabled(false);
  animator->GetGameObject()->SetActive(false);
  Prefs::SetInt(TUTORIAL_KEY, 1);
  Prefs::Save();
}

void GameManager::OnGameEnded() {
  CanPlay = false;
  // Decided now, with the last ball still in the air: its basket earns coins but changes nothing.
  if (_scoreCount >= goal) {
    StartRoutine(LevelCompletedRoutine());
  } else {
    StartRoutine(LevelFailedRoutine());
  }
}

void GameManager::OnLevelFailed() {
  CanPlay = false;
  StartRoutine(LevelFailedRoutine());
}

void GameManager::OnStandCompleted(Ball* ball) {
  if (auto controller = ThreePointContestController::Instance()) controller->OnStandCompleted(ball);
}

void GameManager::AddScoreAndFan(int32_t coins) {
  Haptics::Play(HapticKind::MediumImpact);
  AddFan(coins);
  // Counts baskets, not coins: a money ball worth 4 still adds one towards the goal.
  ++_scoreCount;
}

void GameManager::AddFan(int32_t coins) {
  _givenFanCount += coins;
  std::optional<Vector2> from;
  if (auto hoop = Hoop::Instance()) from = hoop->GetTargetScreenPoint();
  GameMaster::IncrementFanCount(coins, from, 1, 30);
}

Routine GameManager::LevelCompletedRoutine() {
  // Waits until a camera controller exists and its cameraFollow is true, checking again on later
  // frames.
  co_await WaitUntil([] {
    auto camera = CameraController::Instance();
    return camera && camera->cameraFollow;
  });
  co_await WaitSeconds(1.0f);
  if (auto* ui = Playframe::UI()) ui->PlayCelebrationParticles();
  co_await WaitSeconds(1.5f);
  if (auto levels = LevelManager::Instance()) levels->OnLevelCompleted();
}

Routine GameManager::LevelFailedRoutine() {
  co_await WaitSeconds(FAIL_DELAY);
  // Takes back what this contest paid: three balls at 2 coins and one at 4 give −10. The total is
  // read after the delay, so a basket that lands during the wait is included.
  GameMaster::IncrementFanCount(-_givenFanCount, std::nullopt, 1, 30);
  if (auto levels = LevelManager::Instance()) levels->OnLevelFailed();
}

}  // namespace Basketball::ThreePointContest
