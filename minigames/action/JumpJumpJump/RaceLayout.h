#pragma once
#include <string>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "minigames/action/JumpJumpJump/JumpingGameManager.h"

namespace Brisko::JumpJump {

// One racer as the scene places it before the race sorts them (largest x first is the player).
struct RacerLayout {
  std::string name;
  engine::Vector3 position;
  engine::Color shirt;
};

// Every number of one rule set's scene (plain data). Space: the racers bounce side by side facing
// +z; the camera stands behind them; the track runs along +z, segment after segment.
struct RaceLayout {
  std::string scene;  // the registry's scene name of the game type
  std::vector<float> segmentZ;  // race segments, in build order (the race sorts them)
  float finishZ = 48;
  std::vector<float> laneX{2.5f, 0.0f, -2.5f};  // Trambolines[0..]
  std::vector<RacerLayout> racers{{"Player", {5, 0.55f, 0}, {0.15f, 0.35f, 0.95f, 1}},
                                  {"RacerA", {2.5f, 0.55f, 0}, {0.9f, 0.12f, 0.12f, 1}},
                                  {"RacerB", {-2.5f, 0.55f, 0}, {0.1f, 0.75f, 0.2f, 1}}};
  int playerPosition = 1;
  std::vector<JumpingGameManager::LevelData> levels;
  bool specialJumps = false;  // classic: pogo on segment 1, shoes on 2, seat ride on 3
  int scoreSlots = 4;

  // The race controller's settings.
  float gravity = 9.81f;
  float shadowDistance = 75;
  float aiShootInterval = 2.5f;

  // The racers' throw and pool.
  engine::Vector3 shootForce{0, 2, 5};
  float shootDelay = 1;
  int ballPoolCapacity = 3;

  // Trampoline, hoop, obstacle and wall, relative to a trampoline at (x, 0, zP).
  float bedRadius = 0.9f;
  float bedTop = 0.5f;
  float bedThickness = 0.05f;
  float standHeight = 0.55f;
  float ringRadius = 0.25f;
  float ringTube = 0.02f;
  engine::Vector3 hoopOffset{0, 2.56f, 3.35f};
  engine::Vector3 triggerSize{0.30f, 0.06f, 0.30f};
  float triggerBelow = 0.08f;
  engine::Vector3 obstacleSize{0.7f, 1.35f, 0.6f};
  engine::Vector3 obstacleOffset{0, 3.035f, 3.35f};
  float breakVelocity = 4.5f;
  engine::Vector3 wallOffset{0, 2.5f, 1.6f};
  engine::Vector3 wallSize{1.6f, 4.0f, 0.2f};
  engine::Vector3 fragmentSize{0.8f, 1.0f, 0.2f};
  engine::Vector3 blockerSize{2.0f, 4.5f, 0.1f};
  float blockerZ = 0.9f;
  engine::Vector3 backStopSize{7.0f, 8.0f, 0.3f};
  float backStopZ = 8;

  // Camera stations and finishing spots.
  float fieldOfView = 60;
  engine::Vector3 stationOffset{0, 7.0f, -11};
  engine::Vector3 stationLook{0, 2.5f, 3};
  engine::Vector3 finishStationOffset{0, 4.0f, -9};
  engine::Vector3 finishLook{0, 1.5f, 0};

  // The bounce clips (seconds) and the bounce height.
  float jumpingPeriod = 1.4f;
  float pogoPeriod = 1.1f;
  float seatPeriod = 1.7f;
  float bounceHeight = 1.9f;
};

// JumpJumpJump: four race segments and the finish, five levels, the special jumps.
RaceLayout ClassicRaceLayout();
// JumpJumpJumpv2: one race segment and the finish, four levels, first to three baskets.
RaceLayout V2RaceLayout();

}  // namespace Brisko::JumpJump
