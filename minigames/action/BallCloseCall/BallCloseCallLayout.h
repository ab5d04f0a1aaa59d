#pragma once
#include <array>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"

namespace Brisko::YetAnotherCPI {

// Every number of the catch scene. Space: the player stands at the origin facing -z, where the
// ball comes from; the stands and the crowd rise behind it at +z; the camera looks along +x at
// the court side-on.
struct BallCloseCallLayout {
  float shadowDistance = 40;
  float powerBarSpeed = 1;
  float limit = 20;

  engine::Vector3 cameraRotation{12, -30, 0};
  float cameraDistance = 8;
  engine::Vector3 trackedObjectOffset{0, 0.3f, 0};
  float fieldOfView = 55;

  engine::Vector3 floorSize{14, 0.2f, 26};
  engine::Color floorColour{0.76f, 0.55f, 0.33f, 1};
  float stepWidth = 6.0f, stepDepth = 1.2f;
  std::array<float, 4> stepTops{0.05f, 0.4f, 0.8f, 1.2f};
  std::array<float, 4> stepZ{4.5f, 5.7f, 6.9f, 8.1f};
  engine::Color stepColour{0.45f, 0.47f, 0.55f, 1};
  engine::Vector3 wallSize{8, 4, 0.3f};
  float wallZ = 9.4f;

  engine::Color playerShirt{0.1f, 0.75f, 0.2f, 1};
  float colliderRadius = 0.35f, colliderHeight = 1.95f;
  float readyLength = 1.2f, readySway = 0.2f;

  float ballRadius = 0.12f;
  engine::Color ballColour{1.0f, 0.45f, 0.05f, 1};
  engine::Vector3 ballFrom{0, 2.3f, -14}, ballTo{0, 1.45f, -0.45f};
  float ballArrives = 4.0f;

  std::array<float, 4> crowdX{-1.5f, -0.5f, 0.5f, 1.5f};
  float crowdScale = 0.9f;
  engine::Vector3 crowdTrigger{0.95f, 1.9f, 1.15f};
  std::array<const char*, 4> crowdIdle{"Cheer", "Clap", "Cheer", ""};
  std::array<engine::Color, 4> heads{engine::Color{0.96f, 0.8f, 0.66f, 1}, engine::Color{0.85f, 0.64f, 0.47f, 1},
                                     engine::Color{0.6f, 0.42f, 0.28f, 1}, engine::Color{0.38f, 0.25f, 0.16f, 1}};
  std::array<engine::Color, 6> shirts{engine::Color{0.9f, 0.15f, 0.15f, 1}, engine::Color{0.95f, 0.85f, 0.1f, 1},
                                      engine::Color{0.6f, 0.2f, 0.8f, 1},   engine::Color{1.0f, 0.5f, 0.1f, 1},
                                      engine::Color{0.1f, 0.8f, 0.85f, 1},  engine::Color{0.95f, 0.4f, 0.7f, 1}};
  float xOffset = 0.15f;
  // The fans' parts and their triggers: a trigger ignores every fan's parts and the other triggers.
  const char* crowdLayer = "Crowd";
  int crowdLayerIndex = 11;
  const char* crowdTriggerLayer = "CrowdTrigger";
  int crowdTriggerLayerIndex = 12;
  float jumpMin = 0.05f, jumpMax = 0.15f;
  float jumpSpeedMin = 0.3f, jumpSpeedMax = 0.5f;

  // The show "YetAnotherCPIShow".
  float showLength = 5;
  float armsFrom = 3.2f, armsTo = 3.9f;
  float showPowerBar = 1.6f, hidePowerBar = 3.6f, finishLevel = 4.0f;
};

}  // namespace Brisko::YetAnotherCPI
