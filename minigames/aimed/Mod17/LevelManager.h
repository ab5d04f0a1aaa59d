#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/object/Ref.h"
#include "shell/kit/SingletonBehaviour.h"

namespace Basketball::Mod17 {

class Level;

// Activates the level of the active level index and shows the end panels.
class LevelManager : public SingletonBehaviour<LevelManager> {
 public:
  static constexpr int executionOrder = -10;

  int32_t levelNo = 1;  // 1-based
  engine::Ref<Level> level;
  std::vector<engine::Ref<Level>> levels;

  // The 1-based level for an active level index: index + 1, or 1 when that is outside 1…count.
  static int32_t LevelNoFor(int activeLevel, int levelCount);

  void CheckLevelNo();
  void LoadCurrentLevelData();
  // The bonus panel with the level's coins as its reward.
  void OnLevelCompleted(int32_t totalFanCount);
  void OnLevelFailed();

  void Start() override;
};

}  // namespace Basketball::Mod17
