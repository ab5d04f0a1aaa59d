#pragma once
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "minigames/aimed/Mod17/Types.h"

namespace Basketball::Mod17 {

// One hoop: its mount (an empty turned 180° about y, at floor level) and the hoop's local x on it.
// The turn makes the hoop's local +x the player's left.
struct HoopLayout {
  MovementType type = MovementType::NONE;
  float mountX = 0;
  float mountZ = 4.5f;
  float localX = 0;
};

struct LevelLayout {
  std::vector<engine::Vector2> balls;  // (x, z) on the floor
  std::vector<HoopLayout> hoops;       // in cycling order
  bool tutorial = false;
};

// Every number of the Mod17 scene. The shipped layout is the default; tests build variants (a
// level without hoops, fixture hoop sets).
struct Mod17Layout {
  engine::Vector3 cameraPosition{0, 3.6f, -8.0f};
  engine::Vector3 cameraLookAt{0, 1.6f, 2.0f};
  float fieldOfView = 60;

  engine::Vector3 floorSize{8, 0.1f, 16};
  engine::Vector3 floorCentre{0, -0.05f, 1.5f};
  float wallHeight = 0.5f;
  float wallX = 4;
  float wallNearZ = -6.5f;
  float wallFarZ = 9.5f;

  float shadowDistance = 10;
  float gravity = -20;
  float bounciness = 0.5f;
  float friction = 0.4f;

  float ballRadius = 0.12f;
  float ballMass = 0.6f;

  float rimHeight = 3.05f;
  float rimRadius = 0.26f;
  float rimTube = 0.012f;
  int rimSegments = 16;
  engine::Vector3 backboardSize{1.2f, 0.8f, 0.05f};
  float backboardBehind = 0.35f;
  float backboardUp = 0.3f;
  engine::Vector3 targetSize{0.32f, 0.10f, 0.32f};
  float targetBelow = 0.22f;
  float markerRadius = 0.07f;
  float arrowAbove = 0.7f;
  float arrowBob = 0.08f;
  float arrowPeriod = 0.8f;
  float cornerAngle = 50;
  float aimRadius = 0.03f;

  std::vector<LevelLayout> levels{
      {{{-0.7f, -2.6f}, {0, -2.2f}, {0.7f, -2.6f}}, {{MovementType::NONE, 0, 4.5f, 0}}, true},
      {{{-1.0f, -2.6f}, {-0.35f, -2.2f}, {0.35f, -2.2f}, {1.0f, -2.6f}},
       {{MovementType::NONE, -1.2f, 4.5f, 0}, {MovementType::NONE, 1.2f, 4.5f, 0}}},
      {{{-1.0f, -2.6f}, {-0.35f, -2.2f}, {0.35f, -2.2f}, {1.0f, -2.6f}}, {{MovementType::LEFT_RIGHT, 0, 4.5f, -1.2f}}},
      {{{-1.2f, -2.7f}, {-0.6f, -2.3f}, {0, -2.0f}, {0.6f, -2.3f}, {1.2f, -2.7f}},
       {{MovementType::NONE, -1.3f, 4.3f, 0}, {MovementType::LEFT_RIGHT_PINGPONG, 1.0f, 5.0f, -0.05f}}},
      {{{-1.2f, -2.7f}, {-0.6f, -2.3f}, {0, -2.0f}, {0.6f, -2.3f}, {1.2f, -2.7f}},
       {{MovementType::NONE, -1.5f, 3.9f, 0},
        {MovementType::LEFT_RIGHT_PINGPONG, 0, 5.4f, -0.05f},
        {MovementType::LEFT_RIGHT, 0, 4.6f, -1.5f}}},
  };

  // A hoop's rim centre in the world when the hoop is at its layout place.
  engine::Vector3 RimCentre(const HoopLayout& hoop) const { return {hoop.mountX - hoop.localX, rimHeight, hoop.mountZ}; }
};

}  // namespace Basketball::Mod17
