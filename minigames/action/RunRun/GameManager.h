#pragma once
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "minigames/action/kit/SavedSettings.h"
#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Basketball::RunRun {

class Ball;
class Hoop;
class Player;
class PlayerController;

// Tags and animator names the rules read.
inline constexpr const char* TAG_BALL = "Ball";
inline constexpr const char* TAG_GARBAGE = "Garbage";
inline constexpr const char* TAG_UNTAGGED = "Untagged";
inline constexpr const char* TAG_PLACED_GARBAGE = "PlacedGarbage";
inline constexpr const char* TAG_PLAYER = "Player";
inline constexpr const char* TAG_ENEMY = "Enemy";
inline constexpr const char* TAG_GROUND = "Ground";
inline constexpr const char* SPEED_MULTIPLIER = "SpeedMultiplier";
inline constexpr const char* RUNNING = "Running";
inline constexpr const char* HAS_BALL = "HasBall";
inline constexpr const char* PASS_LEFT = "PassLeft";
inline constexpr const char* PASS_RIGHT = "PassRight";
inline constexpr const char* DUNK = "Dunk1";
inline constexpr const char* THROW_BALL_EVENT = "ThrowBall";

// The scene controller: the runs, the camera, the lanes and both level ends.
class GameManager : public Base::SingletonBehaviour<GameManager> {
 public:
  enum class PlayerPositions { Left = 0, Middle = 1, Right = 2 };

  bool CanPlay = true;
  engine::Ref<PlayerController> playerController;
  engine::Ref<RunRun::Ball> Ball;
  PlayerPositions BallStartingPosition = PlayerPositions::Middle;
  std::vector<engine::Ref<Player>> Players;
  float PlayerRunningMultiplier = 1;
  static constexpr float PlayerRunningSpeed = 5;
  engine::Ref<Player> CurrentPlayerHasBall;
  float EnemiesRunningSpeed = 5;
  float EnemiesAttackRange = 0;
  float EnemiesTackleRange = 0;
  engine::Ref<engine::Transform> cameraTarget;
  engine::Ref<engine::Camera> MainCam;
  bool CamCanMove = true;
  engine::Ref<RunRun::Hoop> Hoop;
  engine::Ref<engine::Transform> HoopTarget;
  float HoopOffset = 0;
  float HoopJumpOffset = 0;
  float shadowDistance = 50;
  float old_ShadowDistance = 0;
  engine::Vector3 gravity{0, -9.81f, 0};
  engine::Vector3 old_gravity;

  // Moves `_transform` straight towards `targetPos` by at most `speed`, never past it. A step that
  // is not finite or not above 0 moves nothing.
  static void MoveFunc(engine::Transform* _transform, const engine::Vector3& targetPos, float speed);

  // The neighbour to pass to: leftOrRight −1 or 1; none past the outer lanes or for other values.
  Player* GetPlayer(PlayerPositions currentPlayerPos, int leftOrRight) const;
  Player* GetPlayerPerPosition(PlayerPositions playerPosition) const;

  // Set once a catch zone has entered the end zone: nothing opens play again.
  bool ReachedEndZone() const { return reachedEndZone_; }
  void MarkEndZone() { reachedEndZone_ = true; }
  bool LevelEnded() const { return completed_ || failed_; }
  bool HasFailed() const { return failed_; }
  bool HasCompleted() const { return completed_; }

  void OnLevelCompleted();
  // Once per level, and never after a completion.
  void OnLevelFailed();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine CompletedSequence();
  engine::Routine FailedSequence();

  Brisko::Action::SavedSettings settings_;
  bool reachedEndZone_ = false;
  bool completed_ = false;
  bool failed_ = false;
};

}  // namespace Basketball::RunRun
