#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/object/Ref.h"
#include "template/core/SingletonBehaviour.h"

namespace engine {
class GameObject;
}

namespace Basketball::RunRun {

// Activates the level object of the active level, and shows the completed panel.
class LevelManager : public ::SingletonBehaviour<LevelManager> {
 public:
  std::vector<engine::Ref<engine::GameObject>> Levels;
  engine::Ref<engine::GameObject> Level;
  int32_t LevelNo = 1;  // one-based

  void Start() override;
  void LoadCurrentLevelData();
  void OnLevelCompleted();
};

}  // namespace Basketball::RunRun
