/*
 * Start reads the active level from GameMaster and switches on the matching level object; the two
 * end handlers only ask the UI for a panel. ActivateLevel switches nothing off, so a second call
 * leaves the earlier object active.
 */
#include "minigames/aimed/ThreePointContest/LevelManager.h"

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace Basketball::ThreePointContest {

using namespace engine;

int32_t LevelManager::LevelIndexFor(int activeLevel, int levelCount) {
  // With 3 levels, 2 stays 2, while 3 and -1 both give 0.
  return activeLevel <= 0 || activeLevel >= levelCount ? 0 : activeLevel;
}

void LevelManager::Start() { ActivateLevel(GameMaster::GetActiveLevel()); }

void LevelManager::ActivateLevel(int activeLevel) {
  levelNo = LevelIndexFor(activeLevel, static_cast<int>(levels.size()));
  // Index 0 also comes back for an empty list, so this check must precede the lookup.
  if (levels.empty()) {
    Log::Error("ThreePointContest LevelManager: no level objects");
    return;
  }
  level = levels[static_cast<size_t>(levelNo)];
  if (GameObject* object = level.Get()) object->SetActive(true);
}

void LevelManager::OnLevelCompleted() {
  if (auto* ui = Playframe::UI()) ui->Show(UIElementType::LevelCompletedMenu, -0.25f, 0, 0);
}

void LevelManager::OnLevelFailed() {
  if (auto* ui = Playframe::UI()) ui->Show(UIElementType::LevelFailedMenu, -0.25f, 0, 0);
}

}  // namespace Basketball::ThreePointContest
