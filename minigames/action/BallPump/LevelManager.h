#pragma once
#include <memory>
#include <vector>

#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class Material;
}

namespace Basketball::BallPump {

// The level's ball material (the levels differ only in it) and the completed panel.
class LevelManager : public Base::SingletonBehaviour<LevelManager> {
 public:
  std::vector<std::shared_ptr<engine::Material>> Levels_Materials;
  std::shared_ptr<engine::Material> Level;
  int LevelNo = 1;  // one-based

  void Start() override;
  void CheckLevelNo();
  void LoadCurrentLevelData();
  void OnLevelCompleted();
};

}  // namespace Basketball::BallPump
