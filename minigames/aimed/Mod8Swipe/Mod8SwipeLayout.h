#pragma once
#include <vector>

#include "engine/core/math/Vector3.h"

namespace Basketball::Mod8Swipe {

// One hoop: its name, its ring's centre and the apex of throws at it.
struct HoopLayout {
  const char* name = "";
  engine::Vector3 ring{};
  float height = 2;
};

// Every number of "Mod8SceneV2". The shipped layout is the default; tests build variants.
struct Mod8SwipeLayout {
  engine::Vector3 cameraPosition{0, 3.2f, -4.5f};
  engine::Vector3 cameraLookAt{0, 2.3f, 4.5f};
  float fieldOfView = 60;

  engine::Vector3 launcherPosition{0, 1.8f, 0.3f};
  float gravity = -20;

  // Same list index, same column.
  std::vector<HoopLayout> topRow{{"T0", {-2.6f, 3.4f, 7}, 3.0f}, {"T1", {0, 3.4f, 7}, 3.0f}, {"T2", {2.6f, 3.4f, 7}, 3.0f}};
  std::vector<HoopLayout> bottomRow{{"B0", {-1.6f, 2.2f, 4}, 2.0f}, {"B1", {0, 2.2f, 4}, 2.0f}, {"B2", {1.6f, 2.2f, 4}, 2.0f}};
  // Indices into top row then bottom row (T0..T2 = 0..2, B0..B2 = 3..5): the hoops levels 0 and 1 switch off.
  std::vector<int> levelHoops{0, 1, 2, 3, 5};

  float targetBelowRing = 0.26f;
  float targetRadius = 0.08f;
  float cornerAngle = 20;
  float modelScale = 0.01f;

  float ringRadius = 0.35f;
  float tubeRadius = 0.025f;
  int rimCapsules = 16;
  float netTop = 0.33f, netBottom = 0.2f, netHeight = 0.4f;
  engine::Vector3 enablerBoxSize{0.6f, 0.25f, 0.6f};
  float enablerAbove = 0.35f;
  engine::Vector3 scoreBoxSize{0.35f, 0.1f, 0.35f};
  float scoreBoxBelow = 0.2f;
  int burstParticles = 20;

  int rowIcons = 6;
  int levelOneIcons = 3;

  float ballRadius = 0.12f;
  float ballMass = 0.6f;
  int poolSize = 6;
  bool poolExpands = false;

  engine::Vector3 shooterPosition{0, 0, 0};
  float shooterRadius = 0.28f;
  float shooterHeight = 1.8f;
  float shootClipLength = 0.6f;
  float releaseTime = 0.3f;
  float floorY = 0;

  // The changer's hoops, high behind the top row; only the golden one shows.
  engine::Vector3 changerPosition{0, 5.0f, 9.5f};
};

}  // namespace Basketball::Mod8Swipe
