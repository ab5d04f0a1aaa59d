#pragma once
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Basketball::Mod20 {

// Every number of the spin-ball scene. Flat colours; no art.
struct Mod20Layout {
  engine::Vector3 cameraPosition{0, 1.15f, -1.6f};
  engine::Vector3 cameraLookAt{0, 1.0f, 0};
  float fieldOfView = 60;
  engine::Vector3 endscreenCamPos{0, 1.5f, -3};

  float backdropSize = 6;
  float backdropZ = 2;
  engine::Color backdrop{0.08f, 0.12f, 0.3f, 1};
  engine::Color floor{0.25f, 0.22f, 0.2f, 1};

  engine::Vector3 ballPosition{0, 1.0f, 0};
  float ballRadius = 0.12f;
  float ballMass = 0.6f;
  float angularDrag = 0.1f;
  // 0 keeps the controls' own top speed (15 rad/s); tests raise it to see unclamped torques.
  float topSpeed = 0;
  float seamRadius = 0.121f;
  float seamTube = 0.004f;
  engine::Color seam{0.1f, 0.06f, 0.04f, 1};

  engine::Vector3 armPosition{0, 0.3f, 0};
  float forearmRadius = 0.05f;
  float forearmLength = 0.45f;
  engine::Color skin{0.9f, 0.72f, 0.58f, 1};
  engine::Vector3 handPosition{0, 0.5f, 0};
  engine::Vector3 palmSize{0.11f, 0.1f, 0.05f};
  // Finger boxes: the index finger (0) upright with its tip at the ball's bottom (y 0.88).
  engine::Vector3 fingerSize{0.018f, 0.08f, 0.018f};
  float fingerSpacing = 0.026f;
  float fingerCurl = 0.04f;  // tip down and in at weight 100

  engine::Vector2 meterAnchor{0.5f, 0.86f};
  engine::Vector2 meterSize{700, 56};
  engine::Color meterFrame{0.2f, 0.2f, 0.22f, 1};
  engine::Color meterFill{1.0f, 0.55f, 0.1f, 1};
  engine::Vector2 tutorialAnchor{0.5f, 0.3f};

  std::vector<engine::Color> levelColours{{0.95f, 0.45f, 0.1f, 1},
                                          {0.2f, 0.45f, 0.95f, 1},
                                          {0.2f, 0.75f, 0.3f, 1},
                                          {0.6f, 0.3f, 0.85f, 1},
                                          {0.95f, 0.8f, 0.2f, 1}};
};

}  // namespace Basketball::Mod20
