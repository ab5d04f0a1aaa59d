#pragma once
#include <optional>
#include <vector>

#include "engine/core/object/Ref.h"
#include "minigames/puzzle/Sort3D/Level.h"
#include "shell/kit/SingletonBehaviour.h"

namespace Basketball::BasketballSort3D {

// Picks the level (the tutorial until it has been won) and shows the completed panel at the end.
class LevelManager : public SingletonBehaviour<LevelManager> {
 public:
  static constexpr const char* TUTORIAL_KEY = "Sort3DTutorial";

  int levelNo = 1;
  engine::Ref<Level> level;
  std::vector<engine::Ref<Level>> levels;  // element 0: the tutorial

  // The level played for an active level index: itself when it is 1…count−1; otherwise 1 once the
  // tutorial key holds anything but 0, else the tutorial (0).
  static int PickLevel(int activeLevel, int levelCount, std::optional<int> tutorialKey);

  void CheckLevelNo();
  void LoadCurrentLevelData();
  void OnLevelCompleted();

  void Start() override;
};

}  // namespace Basketball::BasketballSort3D
