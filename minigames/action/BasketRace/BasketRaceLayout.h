#pragma once
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Basketball::BasketRace {

// One level: its shooting spots (first spot first), its bots and their draws, the wall, the hoop.
struct BasketRaceLevel {
  std::vector<float> spotZ;
  float spotX = 0;  // every marker's x; the bots' moves are right only at 0 (the builder logs otherwise)
  int bots = 1;
  int botDifficulty = 25;
  engine::Vector2 hoopRadius{0.2f, 2.0f};   // x inner, y outer scatter radius of a bot's shot
  engine::Vector2 waitingTime{1.5f, 2.5f};  // a bot's waits, before and after its shot
  bool hasHugeWall = false;
  engine::Vector2 hoopPosition{0, 3.05f};    // the hoop's world (x, y) while this level runs
  bool isMotion = false;
  engine::Vector3 lastPosition{0, 3.05f, 2.5f};  // the far end of the hoop's sweep (local)
};

// Every number of the scene "BasketRace". The shooters face +z towards the hoop; the first spot
// stands at the world origin.
struct BasketRaceLayout {
  engine::Vector3 gravity{0, -14, 0};

  engine::Vector3 cameraPosition{0, 5.0f, -10};
  engine::Vector3 cameraEuler{12, 0, 0};
  float fieldOfView = 60;
  engine::Color sky{0.55f, 0.72f, 0.9f, 1};

  engine::Vector3 floorSize{16, 0.2f, 26};
  engine::Vector3 floorCentre{0, -0.1f, -3};
  float lowWallHeight = 0.6f;
  float lowWallThickness = 0.2f;
  engine::Color wood{0.78f, 0.58f, 0.36f, 1};
  engine::Color lowWallColour{0.35f, 0.35f, 0.4f, 1};

  engine::Vector3 hoopRoot{0, 3.05f, 2.5f};  // the rim's centre
  float rimRadius = 0.3f;
  float rimTube = 0.025f;
  float netHeight = 0.4f;
  engine::Vector3 scoreSize{0.6f, 0.15f, 0.6f};
  float scoreBelowRim = 0.12f;
  engine::Vector3 backboardSize{1.8f, 1.05f, 0.05f};
  engine::Vector3 backboardAt{0, 0.4f, 0.4f};
  float poleRadius = 0.06f;
  engine::Color rimColour{1.0f, 0.45f, 0.05f, 1};
  engine::Color netColour{0.95f, 0.95f, 0.95f, 1};
  engine::Color boardColour{0.96f, 0.96f, 0.98f, 1};
  engine::Color poleColour{0.3f, 0.3f, 0.32f, 1};

  engine::Vector3 wallSize{14, 8, 0.5f};
  engine::Vector3 wallCentre{0, 4, 5.75f};
  engine::Color wallColour{0.5f, 0.55f, 0.65f, 1};

  float ballRadius = 0.12f;
  float ballMass = 0.6f;
  engine::Color playerBall{0.95f, 0.5f, 0.1f, 1};
  engine::Color botBall{0.85f, 0.1f, 0.1f, 1};
  float trailSize = 0.06f;
  int trailParticles = 40;

  engine::Color playerShirt{0.15f, 0.35f, 0.95f, 1};
  std::vector<engine::Color> botShirts{{0.9f, 0.12f, 0.12f, 1}, {0.1f, 0.7f, 0.2f, 1}};
  engine::Vector3 launchPoint{0, 2.0f, 0.3f};

  // The shooters' clips (seconds).
  float idleLength = 1.0f;
  float shootLength = 0.8f;
  float shootedAt = 0.35f;
  float backwardLength = 1.0f;

  // The player.
  float minFailAngle = 20;
  float minSwipeActionValue = 50;
  float playerHoopRadius = 0.2f;
  float failRadius = 3;
  float ballRotationSpeed = 15;
  int totalBall = 15;

  // Every spot k of every level.
  float spotHeight = 2;
  float spotGravity = -14;
  float spotFieldView = 60;
  engine::Vector3 spotCameraOffsetStep{0, 0.2f, -0.3f};

  std::vector<BasketRaceLevel> levels{
      {{0, -1, -2}, 0, 1, 25, {0.2f, 2.0f}, {1.5f, 2.5f}, false, {0, 3.05f}, false, {0, 3.05f, 2.5f}},
      {{0, -1, -2, -3}, 0, 1, 30, {0.2f, 2.0f}, {1.5f, 2.4f}, false, {0, 3.05f}, false, {0, 3.05f, 2.5f}},
      {{0, -1.2f, -2.4f, -3.6f}, 0, 2, 35, {0.2f, 1.8f}, {1.5f, 2.3f}, true, {0, 3.05f}, false, {0, 3.05f, 2.5f}},
      {{0, -1, -2, -3, -4}, 0, 2, 40, {0.2f, 1.8f}, {1.5f, 2.2f}, true, {0, 3.05f}, false, {0, 3.05f, 2.5f}},
      {{0, -1.2f, -2.4f, -3.6f, -4.8f}, 0, 2, 45, {0.2f, 1.6f}, {1.5f, 2.0f}, true, {-0.25f, 3.05f}, true, {0.25f, 3.05f, 2.5f}},
  };
};

// The layer of both balls, which ignores itself (a bot's ball cannot knock the player's out).
inline constexpr const char* RACE_BALL_LAYER = "RaceBall";
inline constexpr int RACE_BALL_LAYER_INDEX = 19;

}  // namespace Basketball::BasketRace
