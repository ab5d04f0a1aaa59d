/*
 * Picks the level object that matches the active level, activates it, and opens the completed menu
 * when GameManager reports a win. Start must compute LevelNo before it loads, because the load
 * indexes Levels with it.
 */
#include "minigames/aimed/Wheel/LevelManager.h"

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "shell/flow/GameMaster.h"
#include "shell/kit/LevelNo.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace Basketball::Wheel {

using namespace engine;

int32_t LevelManager::LevelNoFor(int activeLevel, int levelCount) { return Base::OneBasedLevelNo(activeLevel, levelCount); }

void LevelManager::Start() {
  CheckLevelNo();
  LoadCurrentLevelData();
}

void LevelManager::CheckLevelNo() { LevelNo = LevelNoFor(GameMaster::GetActiveLevel(), static_cast<int>(Levels.size())); }

void LevelManager::LoadCurrentLevelData() {
  if (Levels.empty()) {
    Log::Error("Wheel LevelManager: no level objects");
    return;
  }
  // LevelNo counts from 1 and the list from 0: level 3 is Levels[2].
  Level = Levels[LevelNo - 1];
  if (Level) Level->SetActive(true);
}

void LevelManager::OnLevelCompleted() {
  if (auto* ui = Playframe::UI()) ui->Show(UIElementType::LevelCompletedMenu, -0.25f, 0, 0);
}

}  // namespace Basketball::Wheel
