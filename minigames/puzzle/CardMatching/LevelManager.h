#pragma once
#include <vector>

#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "minigames/puzzle/CardMatching/Level.h"

namespace Basketball::CardMatching {

// Picks the level (1-based), sets the scene's shadow distance and shows the completed panel.
class LevelManager : public engine::Component {
 public:
  // Before the card controller, so the level is active when its cards are collected.
  static constexpr int executionOrder = -30;

  // The first level manager created in the world; never cleared.
  static engine::Ref<LevelManager> Instance();

  float _oldShadowDistance = 0;
  int levelNo = 1;
  engine::Ref<Level> level;
  std::vector<engine::Ref<Level>> levels;  // set before the object is switched on
  float _shadowDistance = 10;

  // 1 when levelNo lies outside 1…count.
  void CheckLevelNo();
  void LoadCurrentLevelData();
  void OnLevelCompleted();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool shadowSet_ = false;
};

}  // namespace Basketball::CardMatching
