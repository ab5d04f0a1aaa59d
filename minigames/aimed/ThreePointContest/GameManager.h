#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "minigames/aimed/ThreePointContest/MTouchType.h"
#include "template/core/SingletonBehaviour.h"

namespace engine {
class Animator;
}

namespace Basketball::ThreePointContest {

class Ball;

// The mode's rules: the play gate, the touch mode, the tutorial, baskets and coins, the end.
class GameManager : public ::SingletonBehaviour<GameManager> {
 public:
  static constexpr const char* TUTORIAL_KEY = "ThreePointTutorial";
  static constexpr const char* NOT_TOUCHED = "NotTouched";
  // The failed panel (and the coins taken back) comes this long after the last launch.
  static constexpr float FAIL_DELAY = 2.5f;

  float shadowDistance = 20;
  int32_t goal = 5;
  engine::Ref<engine::Animator> holdTutorialAnimation;
  engine::Ref<engine::Animator> swipeTutorialAnimation;
  bool CanPlay = true;
  float prevShadowDistance = 0;
  MTouchType touchType = MTouchType::HoldAndRelease;
  int32_t _scoreCount = 0;
  int32_t _givenFanCount = 0;
  engine::Ref<engine::Animator> _currentTutorialAnimator;

  // The remote "point3_swipe" (default "0") as a strict integer; none when it is not one.
  static std::optional<int32_t> swipeOrHold();
  // Level index 0 and no "ThreePointTutorial" key.
  static bool ShouldShowTutorial();

  void OnGameEnded();
  void OnLevelFailed();
  void OnStandCompleted(Ball* ball);
  void AddScoreAndFan(int32_t coins);
  void AddFan(int32_t coins);
  void ShowTutorial();
  void HideTutorial();

  engine::Routine PrepareStart();
  engine::Routine LevelCompletedRoutine();
  engine::Routine LevelFailedRoutine();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool shadowSaved_ = false;
};

}  // namespace Basketball::ThreePointContest
