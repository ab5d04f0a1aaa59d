#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/object/Ref.h"
#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class GameObject;
}

namespace Basketball::DropBall {

// Switches on the active level's pods and shows the bonus reward at the end.
class LevelManager : public ::Basketball::Base::SingletonBehaviour<LevelManager> {
 public:
  std::vector<engine::Ref<engine::GameObject>> Levels;
  engine::Ref<engine::GameObject> Level;
  int32_t LevelNo = 1;  // one-based

  void Start() override;
  void LoadCurrentLevelData();
  void OnLevelCompleted();
};

}  // namespace Basketball::DropBall
