#pragma once
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Brisko::BasketballMod15 {

// One moving hoop of a course: hoop 1 hangs under the flight, hoop k (k ≥ 2) past edge k − 1.
struct HoopLayout {
  float xRange = 1.0f;  // the hoop slides over x ∈ [−xRange, xRange]
  float speed = 0.3f;   // ranges per second, before the hoop's random factor and sign
};

enum class ObstacleKind { Roller, Piston, Spinner };

struct ObstacleLayout {
  ObstacleKind kind = ObstacleKind::Roller;
  int terrace = 1;  // 1-based
  float z = 0;
};

// One level: its terraces (by the z of each end edge), hoops and obstacles.
struct CourseLayout {
  std::vector<float> terraceEnds;
  std::vector<HoopLayout> hoops;
  std::vector<ObstacleLayout> obstacles;
  // How far beyond edge 1, 2, 3 the drop hoops hang: where the reference runs fall through their
  // plane. The obstacles slow the ball, so each course has its own.
  std::vector<float> dropHoopBeyond;
};

// Every number of the Mod15 scene. The shipped layout is the default; tests build variants.
struct Mod15Layout {
  float gravity = 9.81f;

  engine::Vector3 cameraPosition{0, 2.6f, -2.4f};
  engine::Vector3 cameraLookAt{0, 1.2f, 5.0f};
  float cameraFieldOfView = 50;
  // Small on purpose: once the follow is under way it is scaled by 1.5 × the ball's speed.
  engine::Vector3 cameraOffset{0.2f, 0.9f, -0.7f};

  float ballRadius = 0.15f;
  float ballMass = 1;
  float ballDrag = 0.5f;
  float ballAngularDrag = 0.05f;
  // The engine's default spin limit (7 rad/s) would cap a rolling 0.15 m ball at 1.05 m/s.
  float ballMaxAngularVelocity = 50;
  float ballBounciness = 0.3f;
  float ballDynamicFriction = 0.6f;
  engine::Vector3 ballRest{0, 1.6f, 0};

  // The ramp's flat top: its top face at rampTopY, its front edge at z 0; a slope runs from its
  // back edge down to terrace 1 at slopeFootZ.
  engine::Vector3 rampTopSize{4.4f, 0.1f, 0.6f};
  float rampTopY = 1.45f;
  float slopeFootZ = -2.0f;
  engine::Vector3 launchZoneSize{4.4f, 0.6f, 0.6f};
  float launchPitch = 35;  // degrees above the horizon
  engine::Vector2 ballXRange{-1.8f, 1.8f};
  bool xDeterminesLaunchAngle = false;

  // Drags in reference pixels; the launch speed per reference pixel.
  float minSwipeAmount = 60;
  float maxSwipeAmount = 500;
  float forceAmount = 0.014f;
  float horizontalForceMultiplier = 0.25f;
  engine::Vector3 ballConstantForce{0, 0, 3};
  float ballMinimumSpeedForConstantForce = -0.5f;

  engine::Vector3 catchFloorSize{60, 1, 80};
  float catchFloorTop = -8;

  engine::Vector2 powerBarSize{40, 220};
  float powerBarAbove = 80;  // screen pixels above the ball at start

  float ringRadius = 0.5f;
  float ringTube = 0.03f;
  float netTopRadius = 0.47f;
  float netBottomRadius = 0.3f;
  float netHeight = 0.35f;
  engine::Vector3 hoopTriggerSize{0.4f, 0.1f, 0.4f};
  float hoopTriggerBelow = 0.05f;
  int scoreBurst = 20;
  engine::Vector3 firstHoop{0, 1.0f, 5.2f};
  // Drop hoops hang with the ring this far under the edge's top.
  float dropHoopBelowEdge = 0.3f;

  float terraceWidth = 4.4f;
  float terraceThickness = 0.5f;
  float terraceFirstStart = -2.5f;
  float terraceDrop = 1.0f;
  float wallHeight = 0.5f;
  float wallThickness = 0.1f;
  engine::Vector3 finishWallSize{4.4f, 1.0f, 0.2f};

  float rollerRadius = 0.25f;
  float rollerHeight = 0.6f;
  float rollerXRange = 1.0f;
  float rollerSpeed = 0.35f;

  engine::Vector3 pistonSize{2.4f, 0.5f, 0.3f};
  float pistonTopBelowSurface = 0.05f;
  float punchAmount = 0.5f;
  float punchSpeed = 4;
  float punchHiddenWait = 1.2f;
  float punchExposedWait = 0.8f;

  float spinnerRadius = 0.2f;
  float spinnerHeight = 0.6f;
  engine::Vector3 spinnerBarSize{1.6f, 0.15f, 0.15f};
  float spinnerBarHeight = 0.3f;
  engine::Vector3 spinnerRotation{0, 120, 0};

  std::vector<CourseLayout> courses{
      {{14}, {{0.8f, 0.20f}}, {}, {}},
      {{11, 19}, {{0.8f, 0.25f}, {1.0f, 0.25f}}, {{ObstacleKind::Roller, 1, 8.5f}}, {1.34f}},
      {{11, 19, 27}, {{1.0f, 0.30f}, {1.0f, 0.30f}, {0.8f, 0.30f}}, {{ObstacleKind::Piston, 2, 15}}, {1.34f, 0.88f}},
      {{11, 19, 27},
       {{1.0f, 0.35f}, {1.0f, 0.35f}, {1.0f, 0.35f}},
       {{ObstacleKind::Spinner, 1, 8.5f}, {ObstacleKind::Roller, 2, 15}},
       {0.48f, 0.58f}},
      {{11, 19, 27, 35},
       {{1.0f, 0.40f}, {1.0f, 0.40f}, {1.0f, 0.40f}, {1.0f, 0.40f}},
       {{ObstacleKind::Spinner, 1, 8.5f}, {ObstacleKind::Piston, 2, 15}, {ObstacleKind::Roller, 3, 23}},
       {0.46f, 0.56f, 0.61f}},
  };

  // Terrace k (1-based): the y of its top face and the z where it starts.
  float TerraceTop(int k) const { return -terraceDrop * static_cast<float>(k - 1); }
  float TerraceStart(const CourseLayout& course, int k) const {
    return k == 1 ? terraceFirstStart : course.terraceEnds[static_cast<size_t>(k - 2)];
  }
  // The ring centre of hoop k (1-based) of a course, at x 0.
  engine::Vector3 HoopCentre(const CourseLayout& course, int k) const;
  // The launch direction's forward (pitched launchPitch above +z) and right (+x).
  engine::Vector3 LaunchForward() const;
};

// The shipped layout.
const Mod15Layout& ShippedLayout();

}  // namespace Brisko::BasketballMod15
