/*
 * Turns the shell's active level index into one of the scene's levels, switches that level on and
 * announces it through onLevelCreated. Start does this once; the two end handlers only ask the UI
 * for a panel, and do nothing when there is no UI.
 */
#include "minigames/aimed/Mod17/LevelManager.h"

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "minigames/aimed/Mod17/EventManager.h"
#include "minigames/aimed/Mod17/Level.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace Basketball::Mod17 {

using namespace engine;

// An empty list also gives 1, so callers must test for that before indexing. With 5 levels, index
// 4 gives 5 and index 5 falls back to 1.
int32_t LevelManager::LevelNoFor(int activeLevel, int levelCount) {
  const int no = activeLevel + 1;
  return no <= 0 || no > levelCount ? 1 : no;
}

void LevelManager::Start() {
  levelNo = GameMaster::GetActiveLevel() + 1;
  CheckLevelNo();
  LoadCurrentLevelData();
}

void LevelManager::CheckLevelNo() { levelNo = LevelNoFor(levelNo - 1, static_cast<int>(levels.size())); }

void LevelManager::LoadCurrentLevelData() {
  CheckLevelNo();
  if (levels.empty()) {
    Log::Error("Mod17 LevelManager: no levels");
    return;
  }
  level = levels[static_cast<size_t>(levelNo - 1)];
  Level* loaded = level.Get();
  if (!loaded) return;
  if (GameObject* layout = loaded->level.Get()) layout->SetActive(true);
  // Comes after SetActive, so listeners get a level whose layout is already on.
  if (auto events = EventManager::Instance()) events->onLevelCreated.Invoke(loaded);
}

void LevelManager::OnLevelCompleted(int32_t totalFanCount) {
  auto* ui = Playframe::UI();
  if (!ui) return;
  ui->SetBonusLevelRewardAmount(totalFanCount);
  ui->Show(UIElementType::BonusLevelRewardMenu, -0.25f, 0, 0);
}

void LevelManager::OnLevelFailed() {
  if (auto* ui = Playframe::UI()) ui->Show(UIElementType::LevelFailedMenu, -0.25f, 0, 0);
}

}  // namespace Basketball::Mod17
