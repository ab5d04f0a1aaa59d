#pragma once
#include <vector>

#include "engine/core/object/Ref.h"
#include "minigames/puzzle/Match3D/InputManager.h"

namespace engine {
class GameObject;
}

namespace Basketball::Match3D {

// Picks the level (1-based), sets the scene's shadow distance and shows the end panels.
class LevelManager : public SingletonBehaviour<LevelManager> {
 public:
  // Before the item controller, so the level is active when its items are counted.
  static constexpr int executionOrder = -30;

  std::vector<engine::Ref<engine::GameObject>> Levels;  // set before the object is switched on
  engine::Ref<engine::GameObject> Level;
  int levelNo = 1;
  float shadowDistance = 7;
  float oldShadowDistance = 0;

  void OnLevelCompleted();
  // Nothing in the flow calls this: the game has no loss.
  void OnLevelFailed();

  void Awake() override;
  void Start() override;
  // Restores the shadow distance instead of the base's step: Instance is not cleared, and a
  // destroyed instance reads as absent.
  void OnDestroy() override;

 private:
  bool shadowSet_ = false;
};

}  // namespace Basketball::Match3D
