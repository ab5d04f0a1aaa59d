#pragma once
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "minigames/action/kit/SavedSettings.h"
#include "template/core/SingletonBehaviour.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace Brisko::JumpJump {

class JumpingBall;
class JumpingCharacter;

// The race: lanes and level from the scene, the computer racers' throw timers, the camera
// stations, the end of the race with the placing of the racers, and the level end.
class JumpingGameManager : public SingletonBehaviour<JumpingGameManager> {
 public:
  // After the track's own creation steps, so its trampolines have registered.
  static constexpr int executionOrder = 100;
  static constexpr const char* V2_SCENE = "JumpJumpJumpV2";
  static constexpr float FALLBACK_GRAVITY = 9.81f;
  static constexpr int BASKET_COINS = 7;
  static constexpr int WIN_COINS = 15;
  static constexpr int TWEEN_ROOM = 64;

  // One level: per trampoline index along a lane, the obstacles stacked under its hoop and
  // whether its wall stands.
  struct LevelData {
    std::vector<int> enabledObstacles;
    std::vector<bool> enabledBreakableWalls;
  };

  std::vector<LevelData> levels;
  bool isV2 = false;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Transform> cameraTR;
  std::vector<engine::Ref<JumpingCharacter>> characters;
  engine::Ref<JumpingCharacter> player;
  int playerPosition = 0;
  std::vector<float> aiShootTimes;
  float aiShootInterval = 2.5f;
  float jumpToNextSectorTime = 3;
  int jumpFlipCount = 4;
  float jumpHeight = 5;
  int v2TargetScore = 3;
  float gravity = 0;
  engine::Vector3 prevGravity;
  float shadowDistance = 75;
  float prevShadowDistance = 0;
  std::vector<engine::Ref<engine::Transform>> cameraPositions;
  engine::Ref<engine::Transform> gameOverCameraPosition;
  int currentCameraPosition = 0;
  float cameraTransitionTime = 3;
  std::vector<engine::Ref<engine::Transform>> gameOverCharacterPositions;
  engine::Ref<engine::GameObject> scoreParent;
  std::vector<engine::Ref<engine::Image>> scoreIcons;
  bool gameWon = false;
  engine::Ref<JumpingCharacter> _2ndPlaceCharacter;
  int finishedCharacters = 0;

  bool IsGameOver() const { return isGameOver_; }
  // False when the scene had too few segments to race on.
  bool Running() const { return running_; }
  // How many times the game-over sequence started (at most once).
  int GameOverSequences() const { return gameOverSequences_; }
  int IndexOf(const JumpingCharacter* character) const;

  void OnCharacterJumping(JumpingCharacter* character);
  void OnCharacterProgressing(JumpingCharacter* character);
  void OnCharacterScored(JumpingCharacter* character, JumpingBall* ball);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetUp();
  void MoveCamera(engine::Transform* target);
  engine::Routine ForcedAdvance();
  engine::Routine ForceEveryoneToFinish(engine::Ref<JumpingCharacter> except);
  engine::Routine GameOverSequence();

  bool isGameOver_ = false;
  bool running_ = false;
  int gameOverSequences_ = 0;
  Brisko::Action::SavedSettings settings_;
};

}  // namespace Brisko::JumpJump
