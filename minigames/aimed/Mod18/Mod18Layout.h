#pragma once
#include <string>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Brisko::BasketballMod18 {

// One slingshot at (x, 0, 0), facing +z.
struct SlingshotLayout {
  float x = 0;
  engine::Vector2 velocityXRange;
  bool active = true;  // the later slingshots start inactive; multi-slingshot levels switch them on
};

// A board on a looped spline; each point's tilt (Euler degrees) becomes its extra-data quaternion.
struct ObstacleLayout {
  std::vector<engine::Vector3> points;
  std::vector<engine::Vector3> tilts;
  float speed = 0;  // spline fraction per second
  float normalizedT = 0.25f;
};

// One key of the rail's path: where the reference ball is `time` seconds into the ride.
struct PathKey {
  float time = 0;
  engine::Vector3 position;
};

// The rail of the second scene: the ride's path, the throw at its end and the trough around it.
struct RailLayout {
  bool present = false;
  float clipLength = 1.2f;
  std::vector<PathKey> keys;           // smooth tangents
  engine::Vector3 exitForward;         // the throw's direction at the last key
  float exitVelocity = 0;
  engine::Vector3 exitAngularVelocity;
  float width = 0.5f;
  float wallHeight = 0.12f;
  float floorBelowPath = 0.14f;
  float leadIn = 0.3f;                 // the trough starts this far before the first key
  int segments = 32;
};

// The aim view: a camera above the hoop's track drawn onto a monitor beside the court.
struct AimViewLayout {
  bool present = false;
  float heightAboveHoop = 5.0f;
  float orthographicSize = 1.5f;
  engine::Vector3 monitorCentre{-2.2f, 2.6f, 4.0f};
  float monitorSize = 1.2f;
  float frameBorder = 0.06f;
  int resolution = 256;
};

struct LevelLayout {
  bool multipleSlingshots = false;
  std::vector<ObstacleLayout> obstacles;
  engine::Vector3 cameraOffset;  // zero keeps the scene's
};

// Every number of the Mod18 scene (plain data).
struct Mod18Layout {
  std::string sceneName = "Mod18";
  float gravity = 9.81f;
  float shadowDistance = 50;
  int basketPredictionSteps = 100;
  bool showAimAssistCamera = false;

  // Court: a floor 30 × 0.2 × 30 with its top at y 0.
  engine::Vector3 floorSize{30, 0.2f, 30};

  // Hoop.
  engine::Vector3 hoopStart{0, 3.0f, 8.0f};
  float hoopXRange = 1.0f;
  float hoopSpeed = 0.15f;
  float ringRadius = 0.45f;
  float rimRadius = 0.025f;
  int rimSegments = 16;
  engine::Vector3 backboardSize{1.8f, 1.2f, 0.06f};
  engine::Vector3 backboardCentre{0, 3.5f, 8.5f};
  float netTop = 0.43f, netBottom = 0.25f, netHeight = 0.4f;
  engine::Vector3 triggerSize{0.5f, 0.08f, 0.5f};
  float triggerBelowRing = 0.05f;
  float cleanRadius = 0.305f;  // a ball centre within this of the ring's centre passes clean

  // Ball.
  float ballRadius = 0.12f;
  float ballMass = 0.6f;
  float ballBounciness = 0.5f;
  float ballFriction = 0.6f;
  // The rail ball's catch limits (read when the table has a rail).
  engine::Vector2 locomotionSpeedRange{3, 9};
  float locomotionMaxAngle = 40;

  RailLayout rail;
  AimViewLayout aimView;

  // Slingshots, in scene order.
  std::vector<SlingshotLayout> slingshots;
  float postRadius = 0.04f, postHeight = 1.1f, postSide = 0.3f;
  float launchHeight = 1.0f;
  float launchPitch = 35.9f;  // degrees up
  engine::Vector3 pouchSize{0.2f, 0.06f, 0.1f};
  float pouchBack = 0.05f;
  float bandSide = 0.12f, bandRadius = 0.015f;
  engine::Vector3 stretchedStart{0, 0.59f, -0.29f};  // y and z of the band start at full pull
  float leatherBack = 0.15f;
  // cameraPosition at (cameraSideFactor · x, y, z), looking at (lookSideFactor · x, lookY, lookZ).
  float cameraSideFactor = 1.2f;
  engine::Vector3 cameraAt{0, 2.3f, -2.8f};
  float lookSideFactor = 0.25f;
  engine::Vector3 lookAt{0, 2.6f, 8};

  // Aim.
  engine::Vector2 velocityZRange{0.25f, 9.5f};
  float launcherStretchAmount = 0.05f;

  // Arrow and arc drawer.
  float arrowBelowLaunch = 0.25f;
  engine::Vector3 arrowSize{0.08f, 0.02f, 1.2f};
  int arcSpheres = 20;
  float arcSphereRadius = 0.05f;
  float projectorNearClip = 0.1f;

  // Camera and UI.
  engine::Vector3 cameraOffset{0.03f, 0.06f, -0.2f};
  int ballIcons = 5;
  int scoreIcons = 3;
  int dummyBalls = 4;

  // Obstacles: boards on kinematic bodies.
  engine::Vector3 obstacleSize{1.0f, 0.6f, 0.1f};

  std::vector<LevelLayout> levels;
};

// The two obstacle paths of the table.
ObstacleLayout ApexEllipse();     // A: around the apex of a full pull
ObstacleLayout LoopBeforeHoop();  // B: a vertical loop in front of the hoop
ObstacleLayout LowEllipse();      // C: a low ellipse in front of the slingshots

// The "Mod18" scene's table: four levels.
const Mod18Layout& Mod18Table();
// The "Mod18v2" scene's table: five levels, the rail and the aim view.
const Mod18Layout& Mod18v2Table();

}  // namespace Brisko::BasketballMod18
