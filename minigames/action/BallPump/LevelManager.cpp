/*
 * Turns the active level index into a one-based LevelNo, picks that level's material and hands it
 * to the ball; later it shows the completed menu when GameManager's completion routine calls for
 * it.
 */
#include "minigames/action/BallPump/LevelManager.h"

#include "engine/core/log/Logger.h"
#include "minigames/action/BallPump/Ball.h"
#include "minigames/action/BallPump/GameManager.h"
#include "shell/flow/GameMaster.h"
#include "shell/kit/LevelNo.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace Basketball::BallPump {

using namespace engine;

void LevelManager::Start() {
  // Comes first, since the load indexes the list with LevelNo.
  CheckLevelNo();
  LoadCurrentLevelData();
}

void LevelManager::CheckLevelNo() {
  LevelNo = Base::OneBasedLevelNo(GameMaster::GetActiveLevel(), static_cast<int>(Levels_Materials.size()));
}

void LevelManager::LoadCurrentLevelData() {
  if (Levels_Materials.empty()) {
    Log::Error("BallPump: no level materials");
    return;
  }
  // Index 2 of five levels gives LevelNo 3 and so entry 2.
  Level = Levels_Materials[LevelNo - 1];
  GameManager* manager = GameManager::Instance().Get();
  if (Ball* ball = manager ? manager->ball.Get() : nullptr) ball->ChangeMaterial(Level);
  else Log::Error("BallPump: no ball for the level material");
}

void LevelManager::OnLevelCompleted() {
  if (auto* ui = Playframe::UI()) ui->Show(UIElementType::LevelCompletedMenu, -0.25f, 0, 0);
}

}  // namespace Basketball::BallPump
