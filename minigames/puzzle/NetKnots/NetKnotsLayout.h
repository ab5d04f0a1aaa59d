#pragma once
#include <memory>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "minigames/puzzle/NetKnots/LevelData.h"

namespace Brisko::NetKnotsGame {

// One level of the shipped scene: the rope count and whether it starts from the one-crossing layout.
struct NetKnotsLevel {
  int cableCount = 2;
  bool oneCrossing = false;
};

// Every number of the NetKnots scene, as plain data.
struct NetKnotsLayout {
  float fieldOfView = 60;
  engine::Vector3 cameraPos23{0, 1.6f, -6.2f};
  engine::Vector3 cameraPos4{0, 1.6f, -7.5f};
  engine::Vector3 wireRestZone{0, 0.2f, 0};
  engine::Vector3 wireMovementZone{0, 0.2f, -0.6f};
  engine::Vector3 cablesCenter{0, 4.6f, 0};
  float handlesXRange = 1.7f;
  // The row's spacing unit (times the rope count): 0.8 rather than 1 leaves room beyond the outer
  // plugs, so a plug can be carried past one at the end of the row.
  float handlesInitialDistance = 0.8f;

  // The ropes: 30 particles 0.22 apart, so that a seven-crossing braid between tops and plugs 2 m
  // apart fits in the free rope (25 elements of 0.12 hold 3 m, the braid needs over 4.3 m).
  std::vector<float> cableX{-1.5f, -0.5f, 0.5f, 1.5f};
  // Tops at 4.6 rather than 3: ropes of 6.4 m between tops and plugs 2.8 m apart hang in loops
  // below the strip, whose overlaps read as crossings; 4.4 m apart they hang with a little slack.
  float cableY = 4.6f;
  int particles = 30;
  float spacing = 0.22f;
  float radius = 0.06f;
  // The slack hangs a little forward, so that the plug's pull buckles it towards the camera.
  float restForward = 0.13f;
  std::vector<engine::Color> colours{{0.86f, 0.18f, 0.16f, 1}, {0.16f, 0.36f, 0.88f, 1}, {0.98f, 0.82f, 0.12f, 1},
                                     {0.2f, 0.72f, 0.3f, 1}};
  engine::Vector3 plugLocal{0, -4.4f, 0};
  engine::Vector3 plugSize{0.24f, 0.14f, 0.24f};
  engine::Vector3 handleCenterLocal{0, 0.16f, 0};
  float handleCenterRadius = 0.14f;
  float clipCoord = 0.25f;
  engine::Vector3 clipSize{0.1f, 0.16f, 0.1f};
  engine::Vector3 socketLocal{0, 0.05f, 0.12f};
  engine::Vector3 socketSize{0.2f, 0.2f, 0.08f};
  engine::Vector3 switchSize{0.04f, 0.1f, 0.04f};
  engine::Vector3 switchOnRotation{0, 0, 45};

  engine::Vector3 stripSize{5.6f, 0.1f, 0.5f};
  float stripTop = 0.13f;
  engine::Vector3 beamSize{5.8f, 0.16f, 0.2f};
  engine::Vector3 beamCentre{0, 4.68f, 0.35f};
  // 3 rather than 1.2: a rope buckled backwards would pass behind a nearer wall and vanish.
  float backWallZ = 3.0f;

  engine::Vector3 handSize{0.1f, 0.05f, 0.18f};
  engine::Color skin{0.96f, 0.78f, 0.64f, 1};
  engine::Vector3 leftHandOffset{0.07f, 0, -0.2f};
  engine::Vector3 rightHandOffset{-0.07f, 0, -0.2f};

  std::vector<NetKnotsLevel> levels{{2, true}, {2, false}, {3, false}, {4, false}};

  // Rope 0 from (-1, 3, 0.1) to its plug at (0.2, 0.2, 0), rope 1 from (1, 3, 0.1) to (-0.2, 0.2, 0),
  // bowed in z (rope 0 in front), crossing once; the last four particles rise from the plug.
  std::shared_ptr<LevelData> OneCrossing() const;
};

}  // namespace Brisko::NetKnotsGame
