#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/object/Ref.h"
#include "template/core/SingletonBehaviour.h"

namespace engine {
class GameObject;
}

namespace Basketball::PathMaster {

// Picks and activates the level object of the active level, and shows the level-end panels.
class LevelManager : public ::SingletonBehaviour<LevelManager> {
 public:
  int32_t levelNo = 0;
  engine::Ref<engine::GameObject> level;
  std::vector<engine::Ref<engine::GameObject>> levels;

  // The active level, or 0 when it is not an index of `levels`.
  void CheckLevelNo();
  void LoadCurrentLevelData();
  void OnLevelCompleted();
  void OnLevelFailed();

  void Start() override;
};

}  // namespace Basketball::PathMaster
