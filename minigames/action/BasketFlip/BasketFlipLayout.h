#pragma once
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Basketball::BasketFlip {

// One trampoline: its mat's top centre (z along the track, x across) and the apex height it gives.
struct TrampolineRow {
  float z = 0;
  float x = 0;
  float matTop = 0.8f;
  float height = 3;
};

struct FlipLevelRow {
  float launchHeight = 2.5f;
  std::vector<TrampolineRow> trampolines;
};

// Every number of the trampoline-dunk scene: the track runs along +z and the camera rides a rail
// beside it. Flat colours; no art.
struct BasketFlipLayout {
  static constexpr int CHARACTER_LAYER = 20;  // "FlipCharacter"
  static constexpr int BODY_LAYER = 21;       // "FlipBody"

  engine::Vector3 groundSize{8, 0.2f, 60};
  float groundCentreZ = 20;
  engine::Color ground{0.35f, 0.55f, 0.3f, 1};
  engine::Color sky{0.45f, 0.65f, 0.9f, 1};
  engine::Vector3 platformSize{2, 1, 2};
  engine::Vector3 platformCentre{0, 0.5f, 0};
  engine::Color platform{0.6f, 0.5f, 0.4f, 1};

  // The player, built at the origin, and its launches.
  float playerMass = 60;
  float playerRadius = 0.2f;
  float gravity = -20;
  engine::Vector2 rotateSpeed{9, 0};
  engine::Vector3 startMarker{0, 1.95f, 0};  // the pelvis: the feet stand 1 m up
  float detectorMargin = 0.03f;
  float fakeBallRadius = 0.12f;
  engine::Color shirt{0.9f, 0.3f, 0.2f, 1};
  engine::Color ballColour{0.95f, 0.5f, 0.1f, 1};

  // The hoop: the rim and net drawn only, the solid tagged backboard behind.
  engine::Vector3 rimCentre{0, 3.6f, 21.6f};
  float rimRadius = 0.3f;
  float rimTube = 0.02f;
  float netHeight = 0.45f;
  engine::Vector3 boardSize{1.8f, 1.1f, 0.1f};
  float boardFrontZ = 22;
  float boardBottomY = 3.95f;
  engine::Vector3 hoopTarget{0, 3.45f, 22.0f};
  float realBallRadius = 0.12f;
  float realBallMass = 0.6f;
  engine::Vector3 realBallPosition{0, 3.9f, 21.6f};
  float handHoldRadius = 0.08f;
  engine::Color rim{0.95f, 0.35f, 0.1f, 1};
  engine::Color net{0.95f, 0.95f, 0.95f, 1};
  engine::Color board{0.95f, 0.95f, 0.97f, 1};
  engine::Color pole{0.3f, 0.3f, 0.32f, 1};

  // Trampolines: the mat (an 8 × 8 grid with blend shape 0 "Dip"), the solid box under it, four legs.
  engine::Vector3 matBoxSize{2.0f, 0.15f, 2.4f};
  int matGrid = 8;
  float dipDepth = 0.3f;
  float legSize = 0.08f;
  engine::Color mat{0.15f, 0.2f, 0.6f, 1};
  engine::Color frame{0.25f, 0.25f, 0.28f, 1};

  // The camera on its rail beside the track.
  float cameraSpeed = 5;
  engine::Vector3 cameraEuler{15, -40, 0};
  float fieldOfView = 60;
  engine::Vector3 railStart{5.5f, 4.2f, -5};
  engine::Vector3 railEnd{5.5f, 4.2f, 17};

  engine::Vector2 tutorialAnchor{0.5f, 0.35f};

  std::vector<FlipLevelRow> levels{
      {2.5f, {{7.5f, 0, 0.8f, 3.0f}, {15, 0, 0.8f, 3.0f}}},
      {2.5f, {{7, 0, 0.8f, 3.0f}, {14.5f, 0, 1.4f, 3.2f}}},
      {2.3f, {{5.5f, 0, 0.8f, 2.8f}, {11, 0.6f, 0.8f, 2.8f}, {16.5f, -0.6f, 1.2f, 3.2f}}},
      {2.3f, {{5.5f, -0.6f, 1.0f, 2.8f}, {11, 0.6f, 0.6f, 3.0f}, {16.5f, 0, 1.4f, 3.2f}}},
      {2.0f, {{4, 0, 0.8f, 2.6f}, {8, 0.5f, 1.0f, 2.6f}, {12, -0.5f, 0.8f, 2.6f}, {16, 0, 1.2f, 2.8f}}},
  };
};

}  // namespace Basketball::BasketFlip
