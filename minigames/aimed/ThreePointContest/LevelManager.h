#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/object/Ref.h"
#include "template/core/SingletonBehaviour.h"

namespace engine {
class GameObject;
}

namespace Basketball::ThreePointContest {

// Activates the level object of the active level and shows the level-end panels.
class LevelManager : public ::SingletonBehaviour<LevelManager> {
 public:
  int32_t levelNo = 0;
  engine::Ref<engine::GameObject> level;
  std::vector<engine::Ref<engine::GameObject>> levels;

  // The level object index for an active level index: itself when inside 0…count−1, else 0.
  static int32_t LevelIndexFor(int activeLevel, int levelCount);
  // Picks and activates the level object for `activeLevel`.
  void ActivateLevel(int activeLevel);

  void OnLevelCompleted();
  void OnLevelFailed();

  void Start() override;
};

}  // namespace Basketball::ThreePointContest
