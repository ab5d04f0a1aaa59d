/*
 * Switches on one of two power bars to match GameManager's touch type; without a manager it takes
 * the hold bar, and an unset bar is skipped.
 */
#include "minigames/aimed/ThreePointContest/GUIManager.h"

#include "engine/core/object/GameObject.h"
#include "minigames/aimed/ThreePointContest/GameManager.h"

namespace Basketball::ThreePointContest {

using namespace engine;

void GUIManager::Start() {
  auto manager = GameManager::Instance();
  const bool swipe = manager && manager->touchType == MTouchType::Swipe;
  if (GameObject* bar = (swipe ? SwipePowerBar : HoldAndReleasePowerBar).Get()) bar->SetActive(true);
}

}  // namespace Basketball::ThreePointContest
