#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "engine/physics/Cloth.h"
#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class ClipPlayer;
class GameObject;
class Transform;
}  // namespace engine

namespace Basketball::Wheel {

class FerrisWheel;

// The Wheel's rules: baskets and coins, the advance to the next hoop, the win and the loss, the
// tutorial hand and the engine settings of the scene.
class GameManager : public Base::SingletonBehaviour<GameManager> {
 public:
  static constexpr const char* TUTORIAL_KEY = "WheelTutorial";

  int32_t Score = 0;
  int32_t basketScore = 1;
  int32_t totalAddedScore = 0;
  bool LevelFinished = false;
  bool CanPlay = true;
  engine::Ref<::Basketball::Wheel::FerrisWheel> FerrisWheel;
  engine::Ref<engine::Transform> Target;
  engine::Ref<engine::ClipPlayer> TutorialAnimation;
  engine::Ref<engine::GameObject> CurrentBall;
  std::vector<engine::ClothSphereColliderPair> BallColliderPairs;
  int32_t CurrentHoopIndex = 0;
  engine::Vector3 gravity{0, -9.81f, 0};
  engine::Vector3 old_gravity;
  float shadowDistance = 50;
  float old_shadowDistance = 0;
  int32_t targetFPS = 60;
  int32_t old_targetFPS = 0;

  // Level index 0 and no "WheelTutorial" key yet.
  static bool ShouldShowTutorial();

  void OnScore(const engine::Vector3& screenPoint);
  void AddScore(int coins, std::optional<engine::Vector3> screenPoint = std::nullopt);
  void CheckIfLevelFinished();
  void LevelComplete();
  // Once per level, and never after a win: two balls touching obstacles fail the level once.
  void OnLevelFailed();
  void ShowTutorial();
  void HideTutorial();

  bool LevelFailed() const { return levelFailed_; }
  // Won or lost: taps and spawns no longer give play.
  bool LevelEnded() const { return LevelFinished || levelFailed_; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine AdvanceSequence();
  engine::Routine CompletionSequence(bool won);
  engine::Routine FailureSequence();

  bool levelFailed_ = false;
  bool settingsSaved_ = false;
};

}  // namespace Basketball::Wheel
