/*
 * Runs a level from the first basket to the win or loss panel, and swaps global engine settings in
 * and out around it. ScoreTrigger reports a basket to OnScore, which pays the coin and then either
 * completes the level or starts the advance to the next hoop. LevelFinished and levelFailed_ are
 * the two end states, and the delayed steps run as routines.
 */
#include "minigames/aimed/Wheel/GameManager.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/random/Random.h"
#include "engine/core/storage/Prefs.h"
#include "engine/core/time/Time.h"
#include "engine/device/Haptics.h"
#include "engine/device/QualitySettings.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "minigames/aimed/Wheel/FerrisWheel.h"
#include "minigames/aimed/Wheel/LevelManager.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Basketball::Wheel {

using namespace engine;

bool GameManager::ShouldShowTutorial() { return GameMaster::GetActiveLevel() == 0 && !Prefs::HasKey(TUTORIAL_KEY); }

void GameManager::Awake() {
  SingletonBehaviour::Awake();
  // A duplicate leaves before saving anything, so settingsSaved_ stays false and its OnDestroy
  // does not write unsaved values over the global settings.
  if (!IsInstanceExists() || Instance().Get() != this) return;
  old_shadowDistance = QualitySettings::ShadowDistance();
  old_gravity = Physics::Gravity();
  old_targetFPS = Time::TargetFrameRate();
  settingsSaved_ = true;
  QualitySettings::SetShadowDistance(shadowDistance);
  Physics::SetGravity(gravity);
  Time::SetTargetFrameRate(targetFPS);
}

void GameManager::OnDestroy() {
  SingletonBehaviour::OnDestroy();
  if (!settingsSaved_) return;
  QualitySettings::SetShadowDistance(old_shadowDistance);
  Physics::SetGravity(old_gravity);
  Time::SetTargetFrameRate(old_targetFPS);
  Tweens::KillAll();
}

void GameManager::Start() {
  if (ShouldShowTutorial()) {
    ShowTutorial();
    // The key is written as soon as the hand is shown, so leaving the level early does not bring
    // the tutorial back.
    Prefs::SetInt(TUTORIAL_KEY, 1);
    Prefs::Save();
  } else {
    HideTutorial();
  }
}

void GameManager::ShowTutorial() {
  ClipPlayer* hand = TutorialAnimation.Get();
  if (!hand) return;
  hand->GetGameObject()->SetActive(true);
  hand->SetEnabled(true);
}

void GameManager::HideTutorial() {
  ClipPlayer* hand = TutorialAnimation.Get();
  if (!hand) return;
  hand->SetEnabled(false);
  hand->GetGameObject()->SetActive(false);
}

void GameManager::OnScore(const Vector3& screenPoint) {
  Haptics::Play(HapticKind::MediumImpact);
  ++Score;
  AddScore(basketScore, screenPoint);
  // A basket that lands after a failure keeps its coin but moves nothing on.
  if (levelFailed_) return;
  // The finish check must come before the advance: the last basket sets LevelFinished, and no
  // routine then asks the wheel for a hoop past the end.
  CheckIfLevelFinished();
  if (!LevelFinished) StartRoutine(AdvanceSequence());
}

void GameManager::AddScore(int coins, std::optional<Vector3> screenPoint) {
  // The running total is what a failure takes back. After three baskets of 1 coin it is 3;
  // OnLevelFailed passes -3 and the total returns to 0.
  totalAddedScore += coins;
  std::optional<Vector2> point;
  if (screenPoint) point = Vector2(screenPoint->x, screenPoint->y);
  GameMaster::IncrementFanCount(coins, point, 1, 30);
}

void GameManager::CheckIfLevelFinished() {
  auto* wheel = FerrisWheel.Get();
  // Score counts baskets, not coins, so a wheel of 6 hoops is finished by the sixth basket
  // whatever basketScore is.
  if (wheel && Score == static_cast<int32_t>(wheel->Hoops.size())) LevelComplete();
}

void GameManager::LevelComplete() {
  if (LevelFinished) return;
  LevelFinished = true;
  CanPlay = false;
  AddScore(Random::Range(5, 11));
  StartRoutine(CompletionSequence(true));
}

void GameManager::OnLevelFailed() {
  if (LevelEnded()) return;
  levelFailed_ = true;
  CanPlay = false;
  Haptics::Play(HapticKind::Failure);
  AddScore(-totalAddedScore);
  StartRoutine(FailureSequence());
}

Routine GameManager::AdvanceSequence() {
  // The index starts at 0, so the first basket makes it 1: hoop 1 goes on and hoop 0 off.
  ++CurrentHoopIndex;
  co_await BetterWaitForSeconds::Wait(0.15f);
  auto* wheel = FerrisWheel.Get();
  if (!wheel) co_return;
  wheel->ActivateNextHoop(CurrentHoopIndex);
  wheel->RotateWheel();
}

Routine GameManager::CompletionSequence(bool won) {
  if (!won) co_return;
  co_await BetterWaitForSeconds::Wait(0.2f);
  Haptics::Play(HapticKind::Success);
  if (auto* ui = Playframe::UI()) ui->PlayCelebrationParticles();
  co_await BetterWaitForSeconds::Wait(2.0f);
  if (auto levels = LevelManager::Instance()) {
    levels->OnLevelCompleted();
  } else {
    Log::Error("Wheel: no LevelManager to show the completed panel");
  }
}

Routine GameManager::FailureSequence() {
  co_await BetterWaitForSeconds::Wait(0.2f);
  // Tweens, a wheel turn included, are stopped before the menu is shown, so that a tween started
  // by the menu is not killed with them.
  Tweens::KillAll();
  if (auto* ui = Playframe::UI()) ui->Show(UIElementType::LevelFailedMenu, -0.25f, 0, 0);
}

}  // namespace Basketball::Wheel
