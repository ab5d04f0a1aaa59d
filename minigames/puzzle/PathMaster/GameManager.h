#pragma once
#include <cstdint>

#include "engine/core/routine/Routine.h"
#include "template/core/SingletonBehaviour.h"

namespace engine {
class Transform;
}

namespace Basketball::PathMaster {

// Score, fans, and the win and fail sequences.
class GameManager : public ::SingletonBehaviour<GameManager> {
 public:
  static constexpr float WIN_DELAY = 2.0f;
  static constexpr float FAIL_DELAY = 0.8f;

  bool CanPlay = true;
  float shadowDistance = 15;
  float prevShadowDistance = 0;
  int32_t _scoreCount = 0;
  int32_t _givenFanCount = 0;

  // A medium haptic, the fans from the counter's screen point, and the win at the tile count.
  void AddScoreAndFan(int32_t fanCount, engine::Transform* where);
  void AddFan(int32_t fanCount, engine::Transform* where);
  // Takes back the fans of this try.
  void ResetFanCount();
  void OnLevelCompleted();
  // Once, while the level plays.
  void OnLevelFailed();

  engine::Routine LevelCompletedRoutine();
  engine::Routine LevelFailedRoutine();

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool shadowSaved_ = false;
};

}  // namespace Basketball::PathMaster
