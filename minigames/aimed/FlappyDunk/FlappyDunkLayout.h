#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/math/Vector3.h"

namespace Basketball::FlappyDunk {

// Every number of the FlappyDunk scene. The shipped layout is the default; tests build variants
// (the fade flag, short lists, an empty pool).
struct FlappyDunkLayout {
  // The camera looks along +z at the ball's plane (z 0) and follows the ball's x.
  engine::Vector3 cameraPosition{2.5f, 1.0f, -10};
  float fieldOfView = 60;
  engine::Vector3 cameraTargetOffset{-2.5f, 0, 0};
  float cameraSpeed = 3;

  engine::Vector3 newGravity{0, -15, 0};

  float ballRadius = 0.2f;
  float ballMass = 1;
  float ballBounciness = 0.2f;
  engine::Vector3 ballStart{0, 1.5f, 0};
  float upForce = 300;
  float ballXMovement = 100;  // the class default
  float topBound = 4.5f;
  float disappearDuration = 0.6f;

  // The floor's top face and its extent along x.
  float floorTop = -2.5f;
  engine::Vector3 floorSize{300, 1, 4};
  float floorMinX = -20;

  bool hoopGoesInvis = false;

  // One hoop, relative to its ring centre.
  float ringRadius = 0.45f;
  float rimRadius = 0.03f;
  float rimLength = 0.9f;
  engine::Vector3 boardSize{0.06f, 1.0f, 0.9f};
  engine::Vector3 boardCentre{0.5f, 0.1f, 0};
  float netTopRadius = 0.42f;
  float netBottomRadius = 0.25f;
  float netHeight = 0.4f;
  engine::Vector3 scoreTriggerSize{0.4f, 0.1f, 0.6f};
  engine::Vector3 scoreTriggerCentre{0, -0.1f, 0};
  engine::Vector3 enablerSize{0.9f, 0.3f, 0.9f};
  engine::Vector3 enablerCentre{0, 0.35f, 0};

  // Per level: the pool size and the baskets to win.
  std::vector<int32_t> hoopsPerLevel{5, 6, 6, 7, 8};
  std::vector<int32_t> basketsRequired{2, 3, 4, 5, 6};

  // The velocity one kick gives over one physics step of `step` seconds (before that step's gravity).
  engine::Vector3 KickVelocity(float step) const {
    return {ballXMovement * step / ballMass, upForce * step / ballMass, 0};
  }
  // The rise of a kick from rest: the step's gravity is taken off the kick's vertical speed.
  float KickClimb(float step) const {
    const float vy = KickVelocity(step).y + newGravity.y * step;
    return vy * vy / (-2.0f * newGravity.y);
  }
  // The highest point of a hoop's parts above its ring centre: board top, enabler top, rim top.
  float BoardTop() const { return boardCentre.y + 0.5f * boardSize.y; }
  float EnablerTop() const { return enablerCentre.y + 0.5f * enablerSize.y; }
  // The camera's view from its height: the half height at the ball's plane.
  float ViewHalfHeight() const;
};

}  // namespace Basketball::FlappyDunk
