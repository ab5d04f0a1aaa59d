#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/object/Ref.h"
#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class GameObject;
}

namespace Basketball::Wheel {

// Activates the level object of the active level and shows the completed panel at the end.
class LevelManager : public Base::SingletonBehaviour<LevelManager> {
 public:
  std::vector<engine::Ref<engine::GameObject>> Levels;
  engine::Ref<engine::GameObject> Level;
  // 1-based.
  int32_t LevelNo = 1;

  // The 1-based level for an active level index: index + 1, or 1 when that is out of 1…count.
  static int32_t LevelNoFor(int activeLevel, int levelCount);

  void CheckLevelNo();
  void LoadCurrentLevelData();
  void OnLevelCompleted();

  void Start() override;
};

}  // namespace Basketball::Wheel
