#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/object/Ref.h"
#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Basketball::Mod16 {

// Picks the level of the active level index, places it for the screen's shape, activates it, and
// shows the end panels.
class LevelManager : public SingletonBehaviour<LevelManager> {
 public:
  static constexpr int executionOrder = -10;

  int32_t levelNo = 1;  // 1-based
  engine::Ref<engine::GameObject> level;
  engine::Ref<engine::Transform> portrait9_19;
  engine::Ref<engine::Transform> portrait9_16;
  engine::Ref<engine::Transform> portrait3_5;
  std::vector<engine::Ref<engine::GameObject>> levels;
  engine::Ref<engine::Transform> levelTransform;

  void CheckLevelNo();
  void LoadCurrentLevelData();
  void SetLevelPosition(engine::GameObject* levelObject);
  void OnLevelCompleted();
  void OnLevelFailed();

  void Start() override;
};

}  // namespace Basketball::Mod16
