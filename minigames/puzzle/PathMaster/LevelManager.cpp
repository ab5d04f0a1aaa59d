/*
 * Turns the active level number into an index of the level list and switches that object on at
 * Start; later it shows the end panels when the game manager's delayed routines call it.
 */
#include "minigames/puzzle/PathMaster/LevelManager.h"

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "minigames/puzzle/PathMaster/PathRules.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace Basketball::PathMaster {

using namespace engine;

void LevelManager::Start() {
  CheckLevelNo();
  LoadCurrentLevelData();
}

void LevelManager::CheckLevelNo() {
  levelNo = LevelIndexFor(GameMaster::GetActiveLevel(), static_cast<int>(levels.size()));
}

void LevelManager::LoadCurrentLevelData() {
  CheckLevelNo();
  // Even index 0 would be out of range in an empty list.
  if (levels.empty()) {
    Log::Error("PathMaster LevelManager: no level objects");
    return;
  }
  level = levels[static_cast<size_t>(levelNo)];
  // Other levels are not switched off here, so they have to be inactive beforehand.
  if (GameObject* object = level.Get()) object->SetActive(true);
}

void LevelManager::OnLevelCompleted() {
  if (auto* ui = Playframe::UI()) ui->Show(UIElementType::LevelCompletedMenu, -0.25f, 0, 0);
}

void LevelManager::OnLevelFailed() {
  if (auto* ui = Playframe::UI()) ui->Show(UIElementType::LevelFailedMenu, -0.25f, 0, 0);
}

}  // namespace Basketball::PathMaster
