#pragma once
#include <vector>

#include "engine/core/math/Vector3.h"

namespace Basketball::CatchTheBall {

// Every number of the "CatchTheBall" scene. The shipped layout is the default; tests build variants.
struct CatchTheBallLayout {
  engine::Vector3 cameraPosition{0, 2.6f, -6.5f};
  engine::Vector3 cameraLookAt{0, 0.8f, 2.5f};
  float fieldOfView = 60;

  engine::Vector3 hoopStart{0.05f, 0, 0};
  float ringRadius = 0.32f;
  float tubeRadius = 0.02f;
  int rimCapsules = 16;
  float netTop = 0.30f, netBottom = 0.18f, netHeight = 0.35f;
  engine::Vector3 catchBoxSize{0.40f, 0.10f, 0.40f};
  float catchBoxBelow = 0.18f;

  // Launch points and, at the same index, their landing points; both parents sit at the origin.
  std::vector<engine::Vector3> launchPositions{{-2.4f, 2.2f, 7.0f}, {0, 2.6f, 8.0f}, {2.4f, 2.2f, 7.0f}};
  std::vector<engine::Vector3> targetPositions{{-0.7f, 0, 0}, {0.1f, 0, 0}, {0.85f, 0, 0}};
  engine::Vector3 launchParent{0, 0, 0};
  engine::Vector3 targetParent{0, 0, 0};

  float height = 1.2f;
  int rotationSpeed = 20;
  int maxScore = 10;

  engine::Vector3 floorSize{12, 0.2f, 24};
  float floorTop = -1.5f;
  engine::Vector3 zoneSize{80, 1, 80};
  float zoneY = -6;

  float ballRadius = 0.12f;
  float ballMass = 0.6f;
  int poolSize = 4;
  bool poolExpands = true;
};

}  // namespace Basketball::CatchTheBall
