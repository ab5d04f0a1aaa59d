#pragma once
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"

namespace Basketball::TapDunk {

// Every number of the dunk scene. Space: the hoop stands over the origin, the character runs up
// along +z from z -7, the camera frames the character's chest from behind its right.
struct TapDunkLayout {
  // The needle controller.
  float shadowDistance = 30;
  float powerBarSpeed = 1;
  float limit = 20;

  // Camera.
  engine::Vector3 cameraRotation{8, -35, 0};
  float cameraDistance = 7.5f;
  engine::Vector3 trackedObjectOffset{0, 0.3f, 0};
  float fieldOfView = 55;

  // Court.
  engine::Vector3 floorSize{16, 0.2f, 22};
  engine::Color wood{0.76f, 0.55f, 0.33f, 1};

  // Hoop (no colliders).
  engine::Vector3 rim{0, 3.05f, 0};
  float rimRadius = 0.23f;
  float rimTube = 0.02f;
  engine::Color orange{1.0f, 0.45f, 0.05f, 1};
  float netHeight = 0.4f;
  engine::Vector3 backboard{0, 3.35f, 0.38f};
  engine::Vector3 backboardSize{1.8f, 1.05f, 0.05f};
  engine::Vector3 poleSize{0.15f, 3.9f, 0.15f};
  float poleZ = 1.1f;

  // Character.
  engine::Vector3 character{0, 0, -7};
  engine::Color shirt{0.15f, 0.35f, 0.95f, 1};
  float colliderRadius = 0.3f;
  float colliderHeight = 1.9f;

  // Balls.
  float ballRadius = 0.12f;
  engine::Vector3 firstBall{0.32f, 0.9f, 0.3f};
  float dribbleLow = 0.15f;
  engine::Vector3 chestBall{0, 0.5f, 0.32f};   // under Body
  engine::Vector3 raisedBall{0, -0.12f, 0};    // under Body/ArmR/HandR
  engine::Vector3 successFinalBall{0, 2.7f, 0};
  engine::Vector3 failFinalBall{0, 3.2f, -0.3f};
  engine::Vector3 failBounceTop{0, 3.7f, -0.9f};
  engine::Vector3 failBounceEnd{0.8f, 0.12f, -2.8f};
  float failBounceLength = 1.2f;

  // Character clips (seconds).
  float dribbleLength = 0.6f;
  float gatherLength = 0.4f;
  float showFakeBallTime = 0.1f;
  float jumpLength = 2.0f;
  float jumpRise = 1.2f;
  float jumpApex = 0.5f;
  float secondBallTime = 0.6f;       // Jump2's DunkEvents(2)
  float lastAnimationsTime = 1.9f;   // PlayLastAnimations
  float endLength = 0.6f;            // Dunk and Miss
  float hideFakeBallTime = 0.3f;
  float dunkEventTime = 0.45f;       // Dunk's DunkEvents(1)

  // The timeline "TapDunkShow".
  float showLength = 7;
  float runStartZ = -7, runEndZ = -1.7f, jumpEndZ = -0.6f;
  float runEnd = 2.4f, jumpEnd = 2.9f;
  float playDunkAnimations = 2.0f;
  float showPowerBar = 2.4f;
  float hidePowerBar = 4.2f;
  float finishLevel = 6.2f;
};

}  // namespace Basketball::TapDunk
