/*
 * Turns the shell's active level index into one of the scene's level objects, and opens the end
 * panels. Start derives a 1-based number, CheckLevelNo fits it to the list, and
 * LoadCurrentLevelData places the object before activating it, so the level does not appear
 * elsewhere first.
 */
#include "minigames/aimed/Mod16/LevelManager.h"

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "minigames/aimed/Mod16/Types.h"
#include "shell/flow/GameMaster.h"
#include "shell/kit/LevelNo.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace Basketball::Mod16 {

using namespace engine;

void LevelManager::Start() {
  levelNo = GameMaster::GetActiveLevel() + 1;
  CheckLevelNo();
  LoadCurrentLevelData();
}

// The helper takes a zero-based index and gives back a 1-based number: levelNo 3 goes in as 2.
void LevelManager::CheckLevelNo() { levelNo = Base::OneBasedLevelNo(levelNo - 1, static_cast<int>(levels.size())); }

void LevelManager::LoadCurrentLevelData() {
  CheckLevelNo();
  if (levels.empty()) {
    Log::Error("Mod16 LevelManager: no levels");
    return;
  }
  level = levels[static_cast<size_t>(levelNo - 1)];
  GameObject* loaded = level.Get();
  if (!loaded) return;
  SetLevelPosition(loaded);
  loaded->SetActive(true);
}

void LevelManager::SetLevelPosition(GameObject* levelObject) {
  switch (ScreenRatio()) {
    case Ratio::p9_19: levelTransform = portrait9_19; break;
    case Ratio::p9_16: levelTransform = portrait9_16; break;
    case Ratio::p3_5: levelTransform = portrait3_5; break;
  }
  // With no anchor set for this ratio the level keeps the position it has in the scene.
  if (levelObject && levelTransform) levelObject->GetTransform()->SetPosition(levelTransform->Position());
}

void LevelManager::OnLevelCompleted() {
  if (auto* ui = Playframe::UI()) ui->Show(UIElementType::LevelCompletedMenu, -0.25f, 0, 0);
}

void LevelManager::OnLevelFailed() {
  if (auto* ui = Playframe::UI()) ui->Show(UIElementType::LevelFailedMenu, -0.25f, 0, 0);
}

}  // namespace Basketball::Mod16
