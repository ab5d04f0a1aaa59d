/*
 * On Start turns the active level into a one-based number and hands the matching material to
 * GameManager for the ball.
 */
#include "minigames/action/Mod20/LevelManager.h"

#include "engine/core/log/Logger.h"
#include "minigames/action/Mod20/GameManager.h"
#include "shell/flow/GameMaster.h"
#include "shell/kit/LevelNo.h"

namespace Basketball::Mod20 {

using namespace engine;

void LevelManager::Start() { LoadCurrentLevelData(); }

void LevelManager::LoadCurrentLevelData() {
  LevelNo = Base::OneBasedLevelNo(GameMaster::GetActiveLevel(), static_cast<int>(Levels_Materials.size()));
  if (Levels_Materials.empty()) {
    Log::Error("Mod20: no level materials");
    return;
  }
  // LevelNo counts from one, the list from zero: level index 2 gives LevelNo 3 and entry 2.
  LevelMat = Levels_Materials[LevelNo - 1];
  if (GameManager* manager = GameManager::Instance().Get()) manager->ChangeBallMaterial(LevelMat);
}

}  // namespace Basketball::Mod20
