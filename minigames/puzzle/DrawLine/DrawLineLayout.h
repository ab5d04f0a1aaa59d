#pragma once
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Brisko::DrawLine {

// A solid or trigger box of the level: its centre and size in the z = 0 plane.
struct Box2 {
  engine::Vector2 centre;
  engine::Vector2 size;
};

// One level: the launch, the hoop cup, the extra "Finish" boxes and the reference stroke (the
// straight ramp the test player draws to win).
struct DrawLineLevel {
  engine::Vector2 ballLaunchPoint;
  engine::Vector2 ballInitialVelocity;
  engine::Vector2 cupFloorCentre;
  bool backboardRight = true;
  std::vector<Box2> spikes;
  engine::Vector2 strokeFrom;
  engine::Vector2 strokeTo;
};

// Every number of the DrawLine scene (plain data): the builder, the tests and the benchmark read it.
struct DrawLineLayout {
  engine::Vector3 cameraPosition{0, 0, -10};
  float orthographicSize = 6;
  engine::Color background{0.86f, 0.92f, 0.98f, 1};

  float lineWidth = 0.12f;
  engine::Color lineColour{0.1f, 0.16f, 0.5f, 1};
  float lineFriction = 0.4f;

  float ballRadius = 0.25f;
  float ballMass = 1;
  float ballBounciness = 0.2f;
  float ballFriction = 0.4f;
  engine::Color ballColour{0.98f, 0.55f, 0.12f, 1};

  Box2 finish{{0, -6.3f}, {14, 1}};
  engine::Color finishColour{0.85f, 0.15f, 0.15f, 1};

  // The cup: its floor (centred on the level's cup floor centre), a low lip on the near side and a
  // tall backboard on the far side, both standing on the floor's bottom; the hoop trigger above
  // the floor.
  engine::Vector2 cupFloorSize{1.3f, 0.12f};
  float cupInnerWidth = 1.2f;
  float lipHeight = 0.5f;
  float backboardHeight = 2.4f;
  engine::Vector2 hoopSize{1.1f, 0.4f};
  float hoopAboveFloor = 0.35f;
  engine::Color cupColour{0.35f, 0.35f, 0.4f, 1};

  float tutorialZ = -1;
  float handSize = 0.45f;
  engine::Color handColour{0.98f, 0.85f, 0.2f, 1};
  engine::Color handDownColour{0.98f, 0.55f, 0.12f, 1};
  engine::Color tutorialLineColour{0.1f, 0.16f, 0.5f, 0.35f};

  std::vector<DrawLineLevel> levels{
      {{-2.6f, 1.5f}, {1.5f, 3.0f}, {1.6f, -2.6f}, true, {}, {-2.5f, 0.7f}, {1.1f, -1.5f}},
      {{2.6f, 0.5f}, {-2.0f, 3.5f}, {-1.8f, -3.5f}, false, {}, {2.3f, 0.0f}, {-1.2f, -2.4f}},
      {{-1.0f, 2.5f}, {1.0f, 3.0f}, {-2.2f, -3.8f}, false, {{{0.7f, -1.5f}, {1.6f, 0.4f}}}, {0.8f, 1.6f}, {-1.6f, -2.2f}},
      {{2.8f, -2.0f}, {-2.2f, 7.0f}, {-2.2f, -3.5f}, false, {}, {0.8f, -1.0f}, {-1.7f, -2.45f}},
      {{-2.8f, -3.0f}, {1.4f, 9.0f}, {2.2f, -3.2f}, true, {{{0.3f, -4.2f}, {1.2f, 0.3f}}}, {-1.9f, -0.7f}, {1.3f, -2.1f}},
  };
};

}  // namespace Brisko::DrawLine
