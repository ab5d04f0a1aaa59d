#pragma once
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"

namespace Basketball::StealBall {

// Every number of the steal scene. The miss target's place is fixed in world space, so the court
// is laid out around it: the floor top at y -1, the ball dribbling on the line x -0.22, z 0.35.
struct StealBallLayout {
  engine::Vector3 cameraPosition{0, 0.35f, -2.4f};
  engine::Vector3 cameraLookAt{0, -0.45f, 0.6f};
  float fieldOfView = 60;

  engine::Vector3 floorSize{8, 0.2f, 8};
  float floorTop = -1.0f;
  engine::Color floorColor{0.76f, 0.55f, 0.33f, 1};

  engine::Vector3 dribbler{0, -1.0f, 1.0f};  // facing -z
  engine::Color dribblerShirt{0.9f, 0.12f, 0.12f, 1};

  float ballRadius = 0.12f;
  float ballMass = 0.6f;
  engine::Color ballColor{0.95f, 0.5f, 0.1f, 1};
  engine::Vector3 highBallPosition{-0.22f, -0.2f, 0.35f};
  engine::Vector3 groundBallPosition{-0.22f, -0.88f, 0.35f};
  float dribbleDownTime = 0.35f;
  float dribbleUpTime = 0.4f;
  float ballRotateAmount = 15;
  float dribbleLength = 1.5f;
  float rotateInHandTime = 0.75f;

  float targetRadius = 0.08f;
  float targetMass = 0.6f;  // the push gives it the ball's 3 m/s

  engine::Vector3 arms{0, -0.25f, -1.2f};
  float shoulderX = 0.5f;
  float segment = 0.35f;  // upper arm and forearm
  engine::Color skin{0.93f, 0.76f, 0.62f, 1};
  engine::Color sleeve{0.15f, 0.35f, 0.95f, 1};
  engine::Vector3 leftHandTarget{-0.34f, -0.5f, 0.35f};
  engine::Vector3 rightHandTarget{-0.10f, -0.5f, 0.35f};
  float reachLength = 0.5f;
  float reachMeets = 0.18f;
  float stolenBallTime = 0.3f;
  float levelCompletedTime = 0.45f;

  int randomNo = 1;  // 1: the left hand
  float forceAmount = 90;

  float limit = 25;
  float canPlayTime = 0.15f;
};

}  // namespace Basketball::StealBall
