#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "minigames/aimed/CatchTheBall/ShooterParts.h"
#include "template/core/SingletonBehaviour.h"

namespace engine {
class Cloth;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Basketball::CatchTheBall {

// Where a pooled ball's current lob stands. Each lob resolves once: caught, or landed.
enum class LobState { Idle, InFlight, Caught, Landed };

// The lobs: one in the air at a time, from a launch point that never repeats, toward that point's
// landing point; the shot budget and gravity come from the level.
class ShootManager : public ::SingletonBehaviour<ShootManager> {
 public:
  static constexpr float NEXT_BALL_DELAY = 0.01f;
  static inline const engine::Vector3 PARKED{29, 0, 7.1f};

  std::vector<engine::Ref<engine::Transform>> _launchPositions;
  std::vector<engine::Ref<engine::Transform>> _targetPositions;
  float _height = 1.2f;
  float _gravity = -18;
  std::vector<engine::Ref<engine::GameObject>> balls;
  engine::Ref<engine::Rigidbody> currentBall;
  engine::Ref<engine::Cloth> net;
  engine::Ref<ShootBall> launcher;
  int32_t ballShotAmount = 0;
  int32_t ballScored = 0;
  int32_t maxBallShotAmount = 15;
  int32_t maxScore = 10;
  int32_t rotationSpeed = 20;
  int32_t lastRandomNumber = 0;
  int32_t currentLevel = 0;
  bool firstShot = false;

  void ShootTheBall();
  void SetBallInformation(int index);
  void GetNextBall();
  // Also offered; nothing in the level calls them.
  void ShootBallNow() { ShootTheBall(); }
  void DelayedShoot();
  int GenerateRandomNumber(int min, int max);
  void LevelScores();

  // The catch trigger saw `ball`: counts only for a ball in flight.
  void OnCatch(engine::GameObject& ball);
  // The floor (`byFloor`) or a zone removed `ball`: a ball in flight has landed and uses up a shot.
  void OnLanded(engine::GameObject& ball, bool byFloor);
  LobState StateOf(const engine::GameObject* ball) const;
  int BallsInFlight() const;

  void Start() override;

 private:
  engine::Routine NextBallSequence();
  engine::Routine DelayedShootSequence();
  LobState* StateSlot(const engine::GameObject* ball);
  std::vector<LobState> states_;
};

}  // namespace Basketball::CatchTheBall
