/*
 * Moves the tutorial's light along its order: tubeIndex is the next tube to light, so the one to
 * darken is tubeIndex − 1, and nothing is dark yet at index 0.
 */
#include "minigames/puzzle/Sort3D/TutorialController.h"

#include "minigames/puzzle/Sort3D/Tube.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Basketball::BasketballSort3D {

engine::Routine TutorialController::SetNextTubeRoutine() {
  const int count = static_cast<int>(tutorialTubeOrder.size());
  if (tubeIndex > 0 && tubeIndex - 1 < count) {
    if (Tube* previous = tutorialTubeOrder[static_cast<size_t>(tubeIndex - 1)].Get()) previous->SetTutorialFingerAndCollider(false);
  }
  if (tubeIndex >= count) co_return;
  co_await BetterWaitForSeconds::Wait(NEXT_TUBE_DELAY);
  // Tested again because tubeIndex is shared and may have moved during the wait.
  if (tubeIndex >= count) co_return;
  if (Tube* next = tutorialTubeOrder[static_cast<size_t>(tubeIndex)].Get()) next->SetTutorialFingerAndCollider(true);
  ++tubeIndex;
}

}  // namespace Basketball::BasketballSort3D
