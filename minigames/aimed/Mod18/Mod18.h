#pragma once
#include <optional>
#include <vector>

#include "engine/core/assets/Prefab.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "minigames/aimed/kit/FollowCamera.h"
#include "minigames/aimed/kit/SceneOverrides.h"
#include "template/core/SingletonBehaviour.h"

namespace engine {
class GameObject;
class Image;
class Rigidbody;
}  // namespace engine

namespace Brisko::BasketballMod15 {
class HoopMod15;
}

namespace Brisko::BasketballMod18 {

class BallMod18;
class FakeBallMod18;
class ObstacleMod18;
class SlingshotMod18;

// The slingshot level: a budget of shots at a sliding hoop, taken in turn by one or several
// slingshots. A shot that would win is first flown by hand with an invisible copy; only a shot
// predicted in, or the last shot, is followed by the camera. Both Mod18 scenes use it.
class Mod18 : public ::SingletonBehaviour<Mod18>, public AimedShot::FollowCamera {
 public:
  struct LevelHolder {
    engine::Ref<engine::GameObject> parent;  // the level's content, activated for the active level
    bool multipleSlingshots = false;         // every slingshot in turn
    engine::Vector3 cameraOffset;            // replaces the controller's unless zero
  };

  std::vector<LevelHolder> levels;
  bool showAimAssistCamera = false;
  int numberOfShots = 5;
  int shotsMade = 0;
  int finishedBalls = 0;
  int targetScore = 3;
  int score = 0;
  float shotDelay = 2;
  std::vector<engine::Ref<engine::Rigidbody>> balls;
  engine::Ref<engine::Rigidbody> ball;
  // The template the first ball was built from: the shot copies and the prediction ball come from it.
  engine::PrefabRef ballTemplate;
  engine::Ref<BasketballMod15::HoopMod15> hoop;
  std::vector<engine::Ref<SlingshotMod18>> slingshots;
  int activeSlingshotIndex = -1;
  engine::Ref<FakeBallMod18> fakeBall;
  int basketPredictionSteps = 100;
  float gravity = 9.81f;
  float shadowDistance = 50;
  std::vector<engine::Ref<engine::Image>> ballIcons;
  std::vector<engine::Ref<engine::Image>> scoreIcons;
  engine::Ref<engine::GameObject> tutorial;
  std::vector<engine::Ref<engine::GameObject>> aimAssistObjects;
  std::vector<engine::Ref<engine::GameObject>> dummyBalls;
  engine::Ref<engine::GameObject> dummyBallHolder;
  std::vector<engine::Ref<ObstacleMod18>> obstacles;
  bool gameOver = false;
  bool cameraFollow = false;

  // True while "Mod18Tutorial" is absent; read by the registry for both scenes.
  static bool ShouldShowTutorial();

  void AddObstacle(ObstacleMod18* obstacle);
  // Every slingshot's launch handler; the velocity is not read.
  void OnSlingshotBallIsLaunched(const engine::Vector3& velocity);
  void Scored(BallMod18& scoredBall);
  void BallLifetimeFinished(BallMod18& finishedBall);
  // Flies an invisible copy of the current ball by hand, with the obstacles and the hoop moving as
  // in play, and puts everything back: true when the copy falls through a hoop within
  // basketPredictionSteps steps.
  bool CheckTrajectoryForBasket();
  void GameOver();

  SlingshotMod18* ActiveSlingshot() const;
  // The level index played (an index past the levels plays level 0).
  int ActiveLevelIndex() const { return activeLevel_; }

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  engine::Routine NextBall(float delay);
  void StartNextBall(float delay);
  void StartFollow();

  std::optional<AimedShot::SceneOverrides> overrides_;
  int activeLevel_ = 0;
};

}  // namespace Brisko::BasketballMod18
