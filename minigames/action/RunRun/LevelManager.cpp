/*
 * Turns the active level into a one-based number, activates the matching entry of Levels on start,
 * and shows the completed menu when GameManager's ending routine calls for it.
 */
#include "minigames/action/RunRun/LevelManager.h"

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "shell/flow/GameMaster.h"
#include "shell/kit/LevelNo.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace Basketball::RunRun {

using namespace engine;

void LevelManager::Start() { LoadCurrentLevelData(); }

void LevelManager::LoadCurrentLevelData() {
  LevelNo = Base::OneBasedLevelNo(GameMaster::GetActiveLevel(), static_cast<int>(Levels.size()));
  if (Levels.empty()) {
    Log::Error("RunRun: no level objects");
    return;
  }
  // The number is one-based, so level 1 is Levels[0]; the empty check above has to come before
  // this indexing.
  Level = Levels[static_cast<size_t>(LevelNo - 1)];
  if (GameObject* level = Level.Get()) level->SetActive(true);
}

void LevelManager::OnLevelCompleted() {
  if (auto* ui = Playframe::UI()) ui->Show(UIElementType::LevelCompletedMenu, -0.25f, 0, 0);
}

}  // namespace Basketball::RunRun
