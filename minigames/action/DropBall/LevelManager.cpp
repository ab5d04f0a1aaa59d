/*
 * Switches on the object of the active level at start and, once GameManager's closing sequence has
 * run, opens the reward menu with the round's total score.
 */
#include "minigames/action/DropBall/LevelManager.h"

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "minigames/action/DropBall/GameManager.h"
#include "shell/flow/GameMaster.h"
#include "shell/kit/LevelNo.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace Basketball::DropBall {

using namespace engine;

void LevelManager::Start() { LoadCurrentLevelData(); }

void LevelManager::LoadCurrentLevelData() {
  LevelNo = ::Basketball::Base::OneBasedLevelNo(GameMaster::GetActiveLevel(), static_cast<int>(Levels.size()));
  if (Levels.empty()) {
    Log::Error("DropBall: no level objects");
    return;
  }
  // LevelNo counts from 1, so it has to lie between 1 and Levels.size() here; the empty list has
  // already returned above.
  Level = Levels[static_cast<size_t>(LevelNo - 1)];
  if (GameObject* level = Level.Get()) level->SetActive(true);
}

void LevelManager::OnLevelCompleted() {
  GameManager* manager = GameManager::Instance().Get();
  auto* ui = Playframe::UI();
  if (!ui) return;
  // The amount is set before the menu is shown, and is 0 if the manager is gone.
  ui->SetBonusLevelRewardAmount(manager ? manager->TotalScore : 0);
  ui->Show(UIElementType::BonusLevelRewardMenu, -0.25f, 0, 0);
}

}  // namespace Basketball::DropBall
