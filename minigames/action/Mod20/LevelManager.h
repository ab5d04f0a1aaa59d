#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class Material;
}

namespace Basketball::Mod20 {

// Gives the ball the material of the active level.
class LevelManager : public Base::SingletonBehaviour<LevelManager> {
 public:
  std::vector<std::shared_ptr<engine::Material>> Levels_Materials;
  std::shared_ptr<engine::Material> LevelMat;
  int32_t LevelNo = 1;  // one-based

  void Start() override;
  void LoadCurrentLevelData();
};

}  // namespace Basketball::Mod20
