/*
 * Runs the first-time hint as a routine that waits, slows time and opens the canvas; CloseTutorial
 * undoes both.
 */
#include "minigames/action/BasketFlip/TutorialController.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/storage/Prefs.h"
#include "engine/core/time/Time.h"
#include "shell/flow/GameMaster.h"

namespace Basketball::BasketFlip {

using namespace engine;

bool TutorialController::ShouldShowTutorial() { return GameMaster::GetActiveLevel() == 0 && !Prefs::HasKey(TUTORIAL_KEY); }

void TutorialController::TutorialShow() { StartRoutine(Tutorial()); }

Routine TutorialController::Tutorial() {
  if (!ShouldShowTutorial()) {
    CloseTutorial();
    co_return;
  }
  co_await WaitSeconds(SHOW_DELAY);
  Time::SetTimeScale(SLOW_TIME_SCALE);
  if (GameObject* canvas = tutorialCanvas.Get()) canvas->SetActive(true);
  // Stored once the hint is up, so a level left during the delay still shows it next time.
  Prefs::SetInt(TUTORIAL_KEY, 1);
  Prefs::Save();
}

void TutorialController::CloseTutorial() {
  if (GameObject* canvas = tutorialCanvas.Get()) canvas->SetActive(false);
  // Restored even without a canvas, because the routine slows time regardless of it.
  Time::SetTimeScale(1);
}

}  // namespace Basketball::BasketFlip
