/*
 * Settles which level is played before GameManager's Start copies it. An active level outside the
 * list is logged and replaced by a wrapped index, so play goes on; an empty list is logged and
 * switches nothing on.
 */
#include "minigames/puzzle/SortIt/LevelManager.h"

#include <string>

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "minigames/puzzle/kit/LevelIndex.h"
#include "shell/flow/GameMaster.h"

namespace Basketball::SortIt {

const LevelStruct& LevelManager::CurrentLevel() const {
  // Static, because the function returns a reference that must outlive the call.
  static const LevelStruct none;
  if (_currentLevel < 0 || _currentLevel >= static_cast<int>(_levelStruct.size())) return none;
  return _levelStruct[static_cast<size_t>(_currentLevel)];
}

void LevelManager::Awake() {
  SingletonBehaviour::Awake();
  if (Instance().Get() != this) return;
  const int active = GameMaster::GetActiveLevel();
  const int count = static_cast<int>(_levelStruct.size());
  _currentLevel = Puzzle::WrapLevelIndex(active, count);
  if (_currentLevel < 0) {
    engine::Log::Error(std::string(SCENE) + ": no levels to play");
    return;
  }
  if (_currentLevel != active) {
    engine::Log::Error(std::string(SCENE) + ": level " + std::to_string(active) + " is outside the " + std::to_string(count) +
                       " levels; playing level " + std::to_string(_currentLevel));
  }
  // The builder leaves the level objects inactive, so just the picked one shows.
  if (auto* object = _levelStruct[static_cast<size_t>(_currentLevel)].BallHolderObject.Get()) object->SetActive(true);
}

}  // namespace Basketball::SortIt
