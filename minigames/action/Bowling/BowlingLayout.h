#pragma once
#include <string>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Basketball::BowlingCPI {

// One level's crowd: a triangle of rows (front to back), its front pin at `frontX`.
struct BowlingLevelRow {
  std::vector<int> rows;  // pins per row
};

// Every number of the scene "BowlingGame". The lane runs along +x; the camera chases the ball.
struct BowlingLayout {
  // Lane: floor top at y 0, side walls, the back wall's face.
  engine::Vector3 floorSize{24, 0.2f, 8};
  float floorCentreX = 10;  // x −2…22
  float sideWallZ = 3.75f;
  engine::Vector3 sideWallSize{24, 1.2f, 0.3f};
  engine::Vector3 backWallSize{0.5f, 8, 8};
  float backWallFaceX = 20;

  // Ball.
  float ballRadius = 0.25f;
  float ballMass = 7;
  engine::Vector3 ballStart{0, 0.25f, 0};
  float force = 100;  // 14.3 m/s

  // Arrow: an overlay image pointing up the screen at z 0, its pivot at its base.
  engine::Vector2 arrowSize{40, 260};
  engine::Vector2 arrowAnchor{0.5f, 0.18f};
  engine::Vector3 arrowRotation{60, 0, -20};
  engine::Vector3 arrowSwingTo{60, 0, 20};
  float arrowSwingTime = 1.5f;

  // Camera.
  engine::Vector3 cameraPosition{-5, 2.85f, 0};
  engine::Vector3 cameraEuler{15, 90, 0};
  float fieldOfView = 60;
  engine::Vector3 cameraOffset{-5, 2.6f, 0};
  float cameraFieldView = 70;
  float rotationSpeed = 2;
  engine::Vector3 lastCameraPos{9, 7, -8};
  engine::Vector3 lastCameraRot{32, 32, 0};

  // The camera zone: the first trigger the ball meets.
  float cameraZoneX = 9.5f;
  engine::Vector3 cameraZoneSize{0.5f, 3, 7.5f};

  // Pins: the kit's ragdoll, its pelvis this high; the detector capsule around it.
  float pelvisHeight = 0.95f;
  float detectorRadius = 0.5f;
  float detectorHeight = 1.5f;  // y 0.2…1.7
  float frontPinX = 12;
  float rowSpacing = 1.1f;  // x
  float pinSpacing = 1.3f;  // z, rows centred on z 0
  float idleSway = 6;       // degrees of the chest's sway; limbs stay within 0.5 m of the axis
  std::vector<BowlingLevelRow> levels{{{1, 2, 3}}, {{1, 2, 3, 4}}, {{1, 2, 3, 4, 5}}};
  std::vector<std::string> idleNames{"Idle", "Cheer"};  // alternating over a crowd
  std::vector<engine::Color> pinColours{{0.85f, 0.2f, 0.2f, 1}, {0.2f, 0.45f, 0.9f, 1}, {0.95f, 0.75f, 0.15f, 1},
                                        {0.25f, 0.7f, 0.3f, 1}, {0.6f, 0.3f, 0.8f, 1}};

  // Test fixtures: a wall across the lane before the crowd (the ball never reaches the back wall).
  bool blockedLane = false;
  float blockX = 6;

  engine::Color floorColour{0.75f, 0.55f, 0.35f, 1};
  engine::Color wallColour{0.35f, 0.35f, 0.45f, 1};
  engine::Color backWallColour{0.15f, 0.2f, 0.4f, 1};
  engine::Color ballColour{0.95f, 0.45f, 0.1f, 1};
  engine::Color arrowColour{1, 1, 1, 0.9f};
};

}  // namespace Basketball::BowlingCPI
