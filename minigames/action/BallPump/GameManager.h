#pragma once
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class Animator;
}

namespace Basketball::BallPump {

class Ball;
class Bar;
class PumpController;

// The level: the hint, the clock, the coins and the two ends; the scene's shadow distance and
// frame rate while it runs.
class GameManager : public Base::SingletonBehaviour<GameManager> {
 public:
  static constexpr const char* TUTORIAL_KEY = "BallPumpTutorial";
  static constexpr const char* NOT_TOUCHED = "NotTouched";
  static constexpr int TWEEN_CAPACITY = 32;

  engine::Ref<Ball> ball;
  engine::Ref<Bar> bar;
  engine::Ref<PumpController> pumpController;
  bool CanPlay = true;
  bool GameStarted = false;
  float TotalTime = 0;
  engine::Ref<engine::Animator> TutorialAnimation;
  float shadowDistance = 6;
  float old_shadowDistance = 0;
  int targetFPS = 60;
  int old_targetFPS = 0;

  // The first level with the hint's key absent; read afresh at every call.
  static bool ShouldShowTutorial();
  // 100 / time, to the nearest integer (a tie to the even one).
  static int CoinsFor(float totalTime);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ShowTutorial();
  void HideTutorial();
  void AddScore();
  // The level's two ends; each runs at most once, and neither after the other.
  void OnLevelCompleted();
  void OnLevelFailed();
  bool LevelEnded() const { return ended_; }
  // Latches the end; false when the level had already ended.
  bool EndLevel();

 private:
  engine::Routine CompletionSequence();
  engine::Routine FailureSequence();
  bool ended_ = false;
};

}  // namespace Basketball::BallPump
