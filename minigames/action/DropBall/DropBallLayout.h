#pragma once
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Basketball::DropBall {

// One designed level: the five pods' base scores, left to right.
struct DropBallLevel {
  int baseScores[5];
};

// Every number of the claw-drop scene, played in the x-y plane with the camera looking along +z.
// Flat colours; no art.
struct DropBallLayout {
  engine::Vector3 cameraPosition{0, 3.2f, -9.5f};
  float fieldOfView = 60;
  engine::Color background{0.1f, 0.12f, 0.25f, 1};

  // Field: the floor's top at y 0, walls closing x and z.
  engine::Vector3 floorSize{6, 0.2f, 1.2f};
  engine::Vector3 backWallSize{6, 9, 0.1f};
  float backWallZ = 0.55f;
  float frontWallZ = -0.55f;
  engine::Vector3 sideWallSize{0.1f, 9, 1.2f};
  float sideWallInner = 2.8f;
  engine::Color floorColour{0.25f, 0.22f, 0.3f, 1};
  engine::Color backWallColour{0.08f, 0.12f, 0.35f, 1};
  engine::Color sideWallColour{0.18f, 0.2f, 0.4f, 1};

  // Claw: the swing reaches ±swingReach; the held ball's centre is at clawPosition + ballHolder.
  engine::Vector3 clawPosition{0, 6.6f, 0};
  engine::Vector3 clawSize{0.5f, 0.25f, 0.3f};
  engine::Vector3 clawArmSize{0.08f, 0.3f, 0.08f};
  float clawArmPivotX = 0.2f;
  float clawArmPivotY = -0.1f;
  float clawOpenAngle = 35;
  float clawOpenLength = 0.6f;
  float clawOpenBy = 0.2f;
  engine::Vector3 ballHolder{0, -0.4f, 0};
  float swingReach = 2.4f;
  engine::Color clawColour{0.55f, 0.56f, 0.6f, 1};

  float ballRadius = 0.15f;
  float ballMass = 0.6f;
  engine::Color ballColour{0.95f, 0.45f, 0.1f, 1};

  // Hoop rig, turned 180° about y so the hoop's local −x is world +x.
  engine::Vector3 hoopRigPosition{0, 3.0f, 0};
  int rimCapsules = 16;
  float rimRadius = 0.32f;
  float rimTube = 0.025f;
  float netTop = 0.32f;
  float netBottom = 0.2f;
  float netDepth = 0.35f;
  float hoopSpeed = 10;
  float hoopReach = 2.4f;
  engine::Vector3 scoreZoneSize{0.4f, 0.2f, 0.4f};
  float scoreZoneY = -0.2f;
  engine::Vector3 activatorSize{0.7f, 0.5f, 0.7f};
  float activatorY = 0.2f;
  float labelY = 0.6f;
  engine::Color rimColour{0.95f, 0.3f, 0.15f, 1};
  engine::Color netColour{1, 1, 1, 1};

  // Pods: five across the floor, with thin dividers between them.
  float podSpacing = 1.12f;
  engine::Vector3 podTriggerSize{1.0f, 0.35f, 0.9f};
  float podTriggerY = 0.2f;
  engine::Vector3 coinOrigin{0, 0.3f, 0};
  float podLabelY = 0.9f;
  int podParticles = 20;
  engine::Vector3 podBottomSize{1.08f, 0.04f, 0.9f};
  engine::Vector3 podSideSize{1.08f, 0.3f, 0.02f};
  float podSideZ = -0.46f;
  float podLineHeight = 0.05f;
  engine::Vector3 dividerSize{0.04f, 0.6f, 1.0f};
  engine::Color dividerColour{0.85f, 0.85f, 0.9f, 1};

  engine::Vector2 tutorialAnchor{0.5f, 0.35f};
  float labelFontSize = 56;

  // Tunables the game manager and hoop start with.
  int maxBalls = 3;
  float releaseMinTime = 1;
  float releaseMaxTime = 1.5f;
  float hoopScoreMultiplier = 2;

  std::vector<DropBallLevel> levels{{{10, 20, 50, 20, 10}},
                                    {{20, 50, 10, 50, 20}},
                                    {{50, 10, 20, 10, 50}},
                                    {{10, 50, 20, 50, 10}},
                                    {{20, 10, 100, 10, 20}}};

  // Test variants: the hoop parked at a local x from the start, and a claw that only releases when
  // the test asks (see Hook::manualRelease).
  bool placeHoop = false;
  float placedHoopLocalX = 0;
  bool manualClaw = false;
  // Without it the scene has no input relay (a test adds its own later).
  bool withRelay = true;
};

// A pod's colour by its base score: 10 blue, 20 green, 50 purple, 100 gold.
engine::Color PodColour(int baseScore);

}  // namespace Basketball::DropBall
