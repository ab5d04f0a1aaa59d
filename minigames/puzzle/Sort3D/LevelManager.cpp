/*
 * Chooses the level to play from the active level index and the stored tutorial key, then switches
 * on that level's object. The scene builder leaves level objects inactive, so activating one is
 * what starts its tubes. The win sequence calls back at the end to show the completed panel.
 */
#include "minigames/puzzle/Sort3D/LevelManager.h"

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/storage/Prefs.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace Basketball::BasketballSort3D {

using namespace engine;

int LevelManager::PickLevel(int activeLevel, int levelCount, std::optional<int> tutorialKey) {
  // Of 5 levels, an active level of 3 plays 3, while 7 plays 1 after the tutorial and 0 before it.
  if (activeLevel > 0 && activeLevel < levelCount) return activeLevel;
  return tutorialKey.value_or(0) != 0 ? 1 : 0;
}

void LevelManager::Start() {
  CheckLevelNo();
  LoadCurrentLevelData();
}

void LevelManager::CheckLevelNo() {
  std::optional<int> key;
  if (Prefs::HasKey(TUTORIAL_KEY)) key = Prefs::GetInt(TUTORIAL_KEY, 0);
  levelNo = PickLevel(GameMaster::GetActiveLevel(), static_cast<int>(levels.size()), key);
}

void LevelManager::LoadCurrentLevelData() {
  CheckLevelNo();
  // An empty level list ends here, as PickLevel still gives 0 or 1 for it.
  if (levelNo < 0 || levelNo >= static_cast<int>(levels.size()) || !levels[static_cast<size_t>(levelNo)]) {
    Log::Error("Sort3DGame: no level " + std::to_string(levelNo) + " among " + std::to_string(levels.size()));
    return;
  }
  level = levels[static_cast<size_t>(levelNo)];
  if (GameObject* object = level->level.Get()) object->SetActive(true);
}

void LevelManager::OnLevelCompleted() {
  if (auto* ui = Playframe::UI()) ui->Show(UIElementType::LevelCompletedMenu, -0.25f, 0, 0);
}

}  // namespace Basketball::BasketballSort3D
