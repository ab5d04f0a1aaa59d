/*
 * Turns the flow's active level index into a 1-based level number on waking, and on start
 * activates the level object at that place in the list. It also swaps in its own shadow distance
 * while it lives and puts the former one back when destroyed.
 */
#include "minigames/puzzle/CardMatching/LevelManager.h"

#include <string>

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/device/QualitySettings.h"
#include "minigames/puzzle/kit/FirstInstance.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace Basketball::CardMatching {

using namespace engine;

Ref<LevelManager> LevelManager::Instance() { return Puzzle::FirstInstance<LevelManager>::Get(); }

void LevelManager::Awake() {
  Puzzle::FirstInstance<LevelManager>::Claim(this);
  levelNo = GameMaster::GetActiveLevel() + 1;
  _oldShadowDistance = QualitySettings::ShadowDistance();
  QualitySettings::SetShadowDistance(_shadowDistance);
  shadowSet_ = true;
  CheckLevelNo();
}

void LevelManager::OnDestroy() {
  // If Awake never ran, the stored distance is still 0 and must not be written back.
  if (shadowSet_) QualitySettings::SetShadowDistance(_oldShadowDistance);
}

void LevelManager::Start() { LoadCurrentLevelData(); }

void LevelManager::CheckLevelNo() {
  if (levelNo <= 0 || levelNo > static_cast<int>(levels.size())) levelNo = 1;
}

void LevelManager::LoadCurrentLevelData() {
  CheckLevelNo();
  const size_t index = static_cast<size_t>(levelNo - 1);
  // CheckLevelNo yields 1 even for an empty list, so index 0 can still be out of range here; an
  // unset entry is refused as well.
  if (index >= levels.size() || !levels[index]) {
    Log::Error("CardMatchingGame: no level " + std::to_string(levelNo) + " among " + std::to_string(levels.size()));
    return;
  }
  level = levels[index];
  level->GetGameObject()->SetActive(true);
}

void LevelManager::OnLevelCompleted() {
  if (auto* ui = Playframe::UI()) ui->Show(UIElementType::LevelCompletedMenu, -0.25f, 0, 0);
}

}  // namespace Basketball::CardMatching
