#pragma once
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Basketball::BallPump {

// Every number of the pump scene. Flat colours; no art.
struct BallPumpLayout {
  // Wide enough for the pump and the full ball on a 9:16 portrait screen.
  engine::Vector3 cameraPosition{0.1f, 1.6f, -3.2f};
  engine::Vector3 cameraEuler{15, 0, 0};
  float fieldOfView = 62;
  engine::Color backdrop{0.12f, 0.16f, 0.3f, 1};
  engine::Vector3 floorSize{6, 0.1f, 6};
  engine::Color floor{0.3f, 0.27f, 0.24f, 1};

  // The ball: root at its centre, a sphere mesh with 16 blend shapes (15 flattens it).
  engine::Vector3 ballPosition{0.5f, 0.5f, 0};
  float ballScale = 1;
  float ballRadius = 0.45f;
  int blendShapeCount = 16;
  int flattenIndex = 15;
  float flattenAmount = 0.85f;  // of the way down to the ball's bottom at weight 100
  int fragmentCount = 14;
  engine::Vector3 fragmentSize{0.22f, 0.22f, 0.04f};
  float fragmentMass = 0.3f;

  // The pump: its handle is the first child of its first child, at local y handleMax.
  engine::Vector3 pumpPosition{-0.6f, 0, 0};
  float pumpRadius = 0.09f;
  float pumpHeight = 0.45f;
  engine::Color pumpColour{0.8f, 0.15f, 0.15f, 1};
  engine::Color handleColour{0.15f, 0.15f, 0.15f, 1};
  engine::Color hoseColour{0.1f, 0.1f, 0.1f, 1};

  // The game's own settings (the defaults of its classes).
  float shadowDistance = 6;
  int targetFPS = 60;
  float burstThreshold = 1.1f;
  float burstPower = 2;
  float indicatorSpeed = 1;
  float handleMax = 0.5f;
  float handleMin = 0.25f;
  float minForce = 1;
  int maxPumpAmount = 5;
  float pumpSpeed = 0.5f;

  // Overlay: the vertical bar at the right edge with its open band, and the hint.
  engine::Vector2 barSize{60, 600};
  float barInset = 80;  // from the right edge to the bar's centre
  float bandLow = 0.5f;
  float bandHigh = 0.75f;
  engine::Color barBack{0, 0, 0, 0.45f};
  engine::Color band{0.2f, 0.85f, 0.3f, 0.9f};
  engine::Color barFill{1.0f, 0.8f, 0.15f, 1};
  engine::Vector2 hintAnchor{0.5f, 0.3f};

  std::vector<engine::Color> levelColours{{0.95f, 0.45f, 0.1f, 1},
                                          {0.85f, 0.12f, 0.12f, 1},
                                          {0.2f, 0.4f, 0.95f, 1},
                                          {0.2f, 0.75f, 0.3f, 1},
                                          {0.6f, 0.3f, 0.85f, 1}};
};

}  // namespace Basketball::BallPump
