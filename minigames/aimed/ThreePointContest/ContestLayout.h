#pragma once
#include <string>
#include <vector>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace Basketball::ThreePointContest {

// One level: `racks` shooting positions, each with a rack of `ballsPerRack` balls.
struct LevelLayout {
  int racks = 1;
  int ballsPerRack = 1;
  int BallCount() const { return racks * ballsPerRack; }
};

// The pose of one shooting position (world space).
struct PositionPose {
  engine::Vector3 player;
  engine::Quaternion playerRotation;
  engine::Vector3 forward;  // the character's facing, toward the hoop
  engine::Vector3 right;
  engine::Vector3 launchPoint;
  engine::Vector3 camera;
  engine::Quaternion cameraRotation;
  engine::Vector3 stand;  // the rack's first ball place
};

// Every number of one ThreePointContest scene. The two shipped tables differ only in the fields
// before `shadowDistance`; the court, hoop and character are shared.
struct ContestLayout {
  std::string sceneName;
  int goal = 5;
  float radius = 6.75f;  // the arc of positions around the hoop, metres
  float height = 3.0f;   // the reference apex height (`Height`)
  float gravity = -9.81f;
  int ballCoins = 2;
  int moneyCoins = 4;
  std::vector<LevelLayout> levels;
  float shadowDistance = 20;

  // Hoop.
  engine::Vector3 rimCentre{0, 3.05f, 0};
  float ringRadius = 0.23f;
  float rimTube = 0.012f;
  int rimSegments = 16;
  float aimRadius = 0.06f;
  float backboardZ = 0.4f;
  engine::Vector3 scoreCounterSize{0.30f, 0.12f, 0.30f};
  float scoreCounterBelowRim = 0.22f;

  // The camera's end-of-follow trigger, x −4…4, y 0…6, z −4…−2.
  engine::Vector3 diamondCentre{0, 3, -3};
  engine::Vector3 diamondSize{8, 6, 2};

  // Camera.
  engine::Vector3 cameraOffset{0, 1.0f, -2.5f};
  float cameraFollowDistanceLerp = 0;
  float cameraTrigger = 0.25f;
  float cameraBack = 3.5f;
  float cameraSide = 1.2f;
  float cameraY = 2.6f;
  engine::Vector3 cameraLookAt{0, 2.5f, 0};

  // Character and racks.
  float launchForward = 0.3f;
  float launchHeight = 2.2f;
  float standSide = 0.8f;
  float standHeight = 0.9f;
  float ballSpacing = 0.27f;
  float ballRadius = 0.12f;
  float ballMass = 0.6f;

  // The angle of position i of n, in degrees from straight in front of the hoop: −60 + 120 (i + ½)/n.
  static float PositionAngle(int i, int n);
  PositionPose Position(int i, int n) const;
};

// The two shipped tables.
const ContestLayout& ClassicLayout();  // "ThreePointContestGame"
const ContestLayout& V2Layout();       // "ThreePointContestV2Game"

}  // namespace Basketball::ThreePointContest
