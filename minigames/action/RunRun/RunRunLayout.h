#pragma once
#include <string>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"

namespace Basketball::RunRun {

inline constexpr const char* SCENE_NAME = "RunRun";

// One defender of a level: its lane (0 left, 1 middle, 2 right) and its z.
struct RunRunDefender {
  int lane = 1;
  float z = 0;
};

struct RunRunLevel {
  std::vector<RunRunDefender> defenders;
};

// Every number of the scene "RunRun". The runners run along +z; +x is right.
struct RunRunLayout {
  // Layers: the bodies of the figures, their sensors, and the shared ball layer.
  int bodyLayerIndex = 26;
  int sensorLayerIndex = 27;
  int ballLayerIndex = 9;

  // Floor: top at y 0, z −10…80, thick so the dunked ball cannot pass through it in one step.
  engine::Vector3 floorSize{12, 4, 90};
  float floorCentreZ = 35;
  std::vector<float> stripeX{-2.4f, -0.8f, 0.8f, 2.4f};
  float stripeWidth = 0.06f;

  // Lanes and runners.
  float laneX[3] = {-1.6f, 0, 1.6f};
  int ballStartingLane = 1;
  float playerRunningMultiplier = 1;
  float jumpingUpTime = 0.4f;
  float jumpingDownTime = 0.45f;
  float modelHeight = 0.95f;
  float capsuleRadius = 0.3f;
  float capsuleHeight = 1.8f;
  engine::Vector3 capsuleCentre{0, -0.05f, 0};
  engine::Vector3 pelvisRelaySize{0.44f, 0.32f, 0.32f};
  engine::Vector3 chestRelaySize{0.48f, 0.9f, 0.34f};
  engine::Vector3 chestRelayCentre{0, 0.12f, 0};  // local to the chest bone: chest and head
  engine::Vector3 catchZoneSize{1.3f, 2.2f, 1.3f};
  engine::Vector3 catchZoneCentre{0, 1.1f, 0.2f};
  engine::Vector3 ballHolder{0.35f, 0, 0.35f};
  engine::Vector3 highPoint{0, 1.0f, 0};
  engine::Vector3 groundPoint{0, 0.14f, 0};
  engine::Vector3 passTarget{0.35f, 1.0f, 0.35f};
  engine::Vector3 fakeBallAtForearm{0, -0.19f, 0};  // the end of Forearm.R
  float targetZ = 200;

  // Ball.
  float ballRadius = 0.12f;
  float ballMass = 0.6f;

  // End zone, in each level object.
  engine::Vector3 endZoneSize{8, 2.5f, 2};
  engine::Vector3 endZoneCentre{0, 1.25f, 51};

  // Hoop.
  engine::Vector3 polePosition{0, 1.65f, 58.3f};
  engine::Vector3 poleSize{0.15f, 3.3f, 0.15f};
  engine::Vector3 boardPosition{0, 3.45f, 58.0f};
  engine::Vector3 boardSize{1.8f, 1.05f, 0.05f};
  engine::Vector3 rimPosition{0, 3.05f, 57.55f};
  float rimRadius = 0.23f;
  float rimTube = 0.02f;
  int rimSegments = 16;
  float netTop = 0.23f, netBottom = 0.15f, netHeight = 0.4f;
  engine::Vector3 hoopTarget{0, 0, 57.1f};

  // Camera.
  engine::Vector3 cameraPosition{0, 4.2f, -6.5f};
  float cameraPitch = 20;
  float fieldOfView = 60;
  engine::Vector3 cameraTarget{0, 4.2f, 44};

  // Scene controller.
  float enemiesAttackRange = 7;
  float enemiesTackleRange = 4;
  float enemiesRunningSpeed = 5;
  float hoopOffset = 1.0f;
  float hoopJumpOffset = 1.1f;

  // A defender at z = 5k + 6.35 wakes at the poll at k seconds, the ball then 6 m away.
  std::vector<RunRunLevel> levels{
      {{{1, 16.35f}, {0, 26.35f}, {2, 36.35f}}},
      {{{1, 16.35f}, {2, 21.35f}, {0, 31.35f}, {1, 36.35f}, {2, 46.35f}}},
      {{{1, 16.35f}, {0, 21.35f}, {2, 31.35f}, {1, 36.35f}, {0, 41.35f}, {2, 46.35f}}},
      {{{1, 16.35f}, {2, 21.35f}, {1, 26.35f}, {0, 31.35f}, {2, 36.35f}, {1, 41.35f}, {2, 46.35f}}},
      {{{1, 16.35f}, {0, 21.35f}, {2, 21.35f}, {1, 26.35f}, {2, 31.35f}, {0, 36.35f}, {1, 41.35f}, {0, 46.35f}, {2, 46.35f}}},
  };

  // Test fixture: when set, a model's joint list is cut to this many entries.
  int modelJointCount = -1;

  engine::Color floorColour{0.82f, 0.6f, 0.4f, 1};
  engine::Color stripeColour{1, 1, 1, 1};
  engine::Color endZoneColour{1, 0.85f, 0.1f, 1};
  engine::Color runnerColour{0.15f, 0.35f, 0.95f, 1};
  engine::Color defenderColour{0.9f, 0.12f, 0.12f, 1};
  engine::Color ballColour{0.95f, 0.45f, 0.1f, 1};
  engine::Color seamColour{0.15f, 0.08f, 0.05f, 1};
  engine::Color rimColour{0.95f, 0.35f, 0.1f, 1};
  engine::Color boardColour{1, 1, 1, 1};
  engine::Color poleColour{0.3f, 0.3f, 0.35f, 1};
  engine::Color netColour{0.95f, 0.95f, 0.95f, 1};
  engine::Color sky{0.55f, 0.75f, 0.95f, 1};
};

}  // namespace Basketball::RunRun
