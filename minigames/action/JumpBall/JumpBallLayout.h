#pragma once
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"

namespace Basketball::JumpBall {

// Every number of the tip-off scene. Space: the jumpers face each other along x over the centre
// ring; the camera stands behind the player's left, and after its turn looks at playerJumpPosition.
struct JumpBallLayout {
  engine::Vector3 cameraPosition{-4.5f, 2.2f, -5.5f};
  engine::Vector3 cameraLookAt{0, 2.0f, 0};
  float fieldOfView = 60;
  float shakeTime = 4.7f;   // "CameraShow": the shake as the jumpers leave the floor
  const char* shake = "0.25;0.12;10";
  float rotateTime = 5.3f;  // and the turn towards the winner
  float cameraShowLength = 6;

  engine::Vector3 floorSize{14, 0.2f, 14};
  engine::Color wood{0.76f, 0.55f, 0.33f, 1};
  float centreRingRadius = 1.8f;

  engine::Vector3 player{-0.6f, 0, 0};     // facing +x
  engine::Vector3 opponent{0.6f, 0, 0};    // facing -x
  engine::Vector3 referee{0, 0, 1.1f};     // facing -z
  engine::Color playerShirt{0.15f, 0.35f, 0.95f, 1};
  engine::Color opponentShirt{0.9f, 0.12f, 0.12f, 1};
  engine::Color refereeShirt{0.55f, 0.55f, 0.55f, 1};

  float ballRadius = 0.12f;
  float ballMass = 0.6f;
  engine::Color ballColor{0.95f, 0.5f, 0.1f, 1};
  engine::Vector3 ballEndPosition{0, 3.3f, 0};
  engine::Vector3 playerJumpPosition{0.2f, 0, -1.8f};
  int stars = 30;

  // The characters' clips (seconds).
  float crouchLength = 3.7f;
  float crouchDepth = 0.3f;
  float jumpLength = 0.8f;
  float jumpApex = 0.3f;
  float jumpHeld = 0.55f;  // also the jump's end event
  float jumpHeight = 0.9f;
  float throwLength = 3.6f;
  float throwTime = 3.4f;

  // The timing bar.
  float limit = 25;
  float canPlayTime = 0.15f;
};

}  // namespace Basketball::JumpBall
