#pragma once
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Basketball::BasketballRope {

// One level: the rope, the start of the swing, the kick, the hoop, the walls, the gravity, and the
// reference cut the sweep test found (the centre of the widest winning window of releases).
struct BasketRopeLevelRow {
  float length;          // L, the rope: the hinge anchor's height above the ball
  float startAngle;      // A, degrees: the swing's amplitude
  float velocity;        // rad/s kept in the kick zones
  engine::Vector2 range;  // the kick zone's limits on the rotation quaternion's z
  engine::Vector3 hoop;
  float wallForce;
  engine::Vector3 gravity;
  float cutAngle;        // the reference cut: swing angle in degrees...
  int cutDirection;      // ...and the sign of the swing's angular velocity there
};

// Every number of the scene "BasketballRope". Played in the x–y plane; the camera looks along +z.
struct BasketRopeLayout {
  engine::Vector3 cameraPosition{0, 4.2f, -11};
  engine::Vector3 cameraEuler{5, 0, 0};
  float fieldOfView = 60;

  engine::Vector3 groundSize{8, 0.2f, 3};  // top at y 0
  engine::Vector3 wallSize{0.2f, 9, 1.5f};
  float wallInnerX = 3.3f;

  float rimRadius = 0.3f;
  float rimTube = 0.03f;
  float netHeight = 0.45f;
  engine::Vector3 scoreBoxSize{0.6f, 0.3f, 0.6f};
  float scoreBoxBelowRim = 0.15f;

  engine::Vector3 pivot{0, 8, 0};
  float anchorRadius = 0.08f;
  float ballRadius = 0.18f;
  float ballMass = 0.5f;
  float rotateDelta = 180;
  float ropeWidth = 0.04f;

  std::vector<BasketRopeLevelRow> levels{
      {2.5f, 60, 1.6f, {0.3f, -0.3f}, {2.2f, 1.8f, 0}, 1.0f, {0, -9.81f, 0}, 59.6f, 1},
      {3.0f, -59, 1.4f, {0.3f, -0.3f}, {-2.3f, 2.6f, 0}, 1.0f, {0, -9.81f, 0}, -58.3f, 1},
      {2.5f, 66, 1.8f, {0.3f, -0.3f}, {2.6f, 3.6f, 0}, 1.2f, {0, -9.81f, 0}, 45.8f, 1},
      {2.0f, -61, 2.0f, {0.3f, -0.3f}, {-2.8f, 1.2f, 0}, 1.5f, {0, -12, 0}, -27.4f, -1},
      {3.0f, 57, 1.5f, {0.3f, -0.3f}, {0, 1.2f, 0}, 2.0f, {0, -12, 0}, 42.2f, -1},
  };

  engine::Color groundColour{0.3f, 0.55f, 0.3f, 1};
  engine::Color wallColour{0.35f, 0.35f, 0.45f, 1};
  engine::Color rimColour{0.95f, 0.3f, 0.1f, 1};
  engine::Color netColour{0.95f, 0.95f, 0.95f, 1};
  engine::Color ballColour{0.95f, 0.5f, 0.1f, 1};
  engine::Color bandColour{0.15f, 0.1f, 0.05f, 1};
  engine::Color anchorColour{0.3f, 0.3f, 0.3f, 1};
  engine::Color ropeColour{0.5f, 0.33f, 0.15f, 1};
  engine::Color skyColour{0.55f, 0.75f, 0.95f, 1};
};

// Whether a row can be played: finite numbers, L > 0, range.x > 0 > range.y, a ball that starts
// inside the walls and a gravity that is not zero.
bool ValidRow(const BasketRopeLevelRow& row, const BasketRopeLayout& layout);

}  // namespace Basketball::BasketballRope
