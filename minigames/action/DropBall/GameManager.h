#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/assets/Prefab.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "engine/physics/Cloth.h"
#include "minigames/action/kit/SavedSettings.h"
#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Basketball::DropBall {

// The claw-drop bonus level: the balls, the release countdown's range, the score, the tutorial and
// the end.
class GameManager : public ::Basketball::Base::SingletonBehaviour<GameManager> {
 public:
  static constexpr int executionOrder = -10;
  static constexpr const char* TUTORIAL_KEY = "DropBallTutorial";
  static constexpr const char* BALL_TEMPLATE = "DropBallBall";
  static constexpr int TWEEN_CAPACITY = 64;

  bool GameEnded = false;
  int32_t maxBalls = 3;
  engine::PrefabRef ballTemplate;
  int32_t CurrentBallCount = 0;
  std::vector<engine::Ref<engine::GameObject>> Balls;
  std::vector<engine::ClothSphereColliderPair> BallColliderPairs;
  int32_t TotalScore = 0;
  float CountdownTimer = 0;
  float ReleaseMinTime = 1;
  float ReleaseMaxTime = 1.5f;
  bool isBallSpawning = false;
  engine::Ref<engine::Cloth> netCloth;
  engine::Ref<engine::Animator> TutorialAnimation;
  float shadowDistance = 20;
  float old_ShadowDistance = 0;

  // Read afresh at every call: the first level, and the tutorial not yet seen.
  static bool ShouldShowTutorial();
  static const std::string& TutorialKey();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void AddScore(int32_t _addScore, std::optional<engine::Vector2> spawnPoint);
  void LevelComplete();
  void HideTutorial();
  // A new countdown in [ReleaseMinTime, ReleaseMaxTime).
  void ReleaseTime();

 private:
  engine::Routine CompleteSequence();
  Brisko::Action::SavedSettings settings_;
};

}  // namespace Basketball::DropBall
