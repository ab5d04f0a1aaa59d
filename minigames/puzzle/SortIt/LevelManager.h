#pragma once
#include <vector>

#include "minigames/puzzle/SortIt/LevelStruct.h"
#include "shell/kit/SingletonBehaviour.h"

namespace Basketball::SortIt {

// Picks the level's shelf set and switches its object on.
class LevelManager : public SingletonBehaviour<LevelManager> {
 public:
  static constexpr const char* SCENE = "SortIt";

  int _currentLevel = 0;
  std::vector<LevelStruct> _levelStruct;

  // The picked level; an empty one when the list is empty.
  const LevelStruct& CurrentLevel() const;

  void Awake() override;
};

}  // namespace Basketball::SortIt
