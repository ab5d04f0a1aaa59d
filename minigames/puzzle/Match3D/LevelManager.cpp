/*
 * Chooses the active level, switches its object on and hands it to the GameManager, and applies a
 * shadow distance for as long as this manager lives.
 */
#include "minigames/puzzle/Match3D/LevelManager.h"

#include <string>

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/device/QualitySettings.h"
#include "minigames/puzzle/Match3D/GameManager.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace Basketball::Match3D {

using namespace engine;

void LevelManager::Awake() {
  SingletonBehaviour<LevelManager>::Awake();
  // A duplicate leaves before touching the shadow distance; its shadowSet_ stays false, so
  // destroying it restores nothing.
  if (Instance().Get() != this) return;
  oldShadowDistance = QualitySettings::ShadowDistance();
  QualitySettings::SetShadowDistance(shadowDistance);
  shadowSet_ = true;
}

void LevelManager::OnDestroy() {
  if (shadowSet_) QualitySettings::SetShadowDistance(oldShadowDistance);
}

void LevelManager::Start() {
  levelNo = GameMaster::GetActiveLevel() + 1;
  // Numbers outside the list fall back to level 1: with five levels, an active level of 5 gives 6
  // and becomes 1.
  if (levelNo <= 0 || levelNo > static_cast<int>(Levels.size())) levelNo = 1;
  const size_t index = static_cast<size_t>(levelNo - 1);
  // Still needed after the fallback, for an empty list or a null entry.
  if (index >= Levels.size() || !Levels[index]) {
    Log::Error("Match3D: no level " + std::to_string(levelNo) + " among " + std::to_string(Levels.size()));
    return;
  }
  Level = Levels[index];
  Level->SetActive(true);
  if (auto game = GameManager::Instance()) game->InitLevel(Level.Get());
}

void LevelManager::OnLevelCompleted() {
  if (auto* ui = Playframe::UI()) ui->Show(UIElementType::LevelCompletedMenu, -0.25f, 0, 0);
}

void LevelManager::OnLevelFailed() {
  if (auto* ui = Playframe::UI()) ui->Show(UIElementType::LevelFailedMenu, -0.25f, 0, 0);
}

}  // namespace Basketball::Match3D
