/*
 * Plain values that BuildMod8Scene reads while it creates the objects; the rows, the aim point and
 * the throw depend on each other, so change them together.
 */
#pragma once
#include <vector>

#include "engine/core/math/Vector3.h"
#include "minigames/aimed/Mod8/Types.h"

namespace Basketball::Mod8 {

// One row of hoops: the row's root, its hoops' colours (hoop k at row-local x = firstHoopX + k·spacing).
struct HoopRowLayout {
  engine::Vector3 root;
  std::vector<HoopTypeControl> colours;
};

// Every number of "Mod8Scene". The shipped layout is the default; tests build variants.
struct Mod8Layout {
  using H = HoopTypeControl;
  engine::Vector3 cameraPosition{0, 4.2f, -4.5f};
  engine::Vector3 cameraLookAt{0, 2.4f, 5.5f};
  float fieldOfView = 60;

  engine::Vector3 launchPosition{0, 2.0f, 0.4f};
  // Lies on the top row's line (y 3, z 6). Its rise over launchPosition, here 1, must not exceed
  // height, or the throw has no arc.
  engine::Vector3 target{0, 3.0f, 6.0f};
  float height = 2.6f;
  float gravity = -15;

  float hoopMovementSpeed = 9;
  // With 14 hoops the last one sits at -8.45 + 13 · 1.3 = 8.45, so a row is centred on its root.
  float firstHoopX = -8.45f;
  float hoopSpacing = 1.3f;
  // TOP_ROW_TRAVEL takes the root from -8.275 to 8.275, which keeps the aim point's x of 0 within
  // the hoops' ±8.45.
  HoopRowLayout topRow{{-8.275f, 3.0f, 6.0f},
                       {H::YellowHoop, H::GreenHoop, H::YellowHoop, H::PurpleHoop, H::GreenHoop, H::YellowHoop, H::GoldHoop,
                        H::YellowHoop, H::GreenHoop, H::PurpleHoop, H::YellowHoop, H::GreenHoop, H::YellowHoop, H::PurpleHoop}};
  // Slides the other way, from 8 to -8, lower and farther back, where a ball falls after passing
  // the aim point.
  HoopRowLayout bottomRow{{8.0f, 2.0f, 6.68f},
                          {H::GreenHoop, H::YellowHoop, H::PurpleHoop, H::YellowHoop, H::GreenHoop, H::YellowHoop, H::GreenHoop,
                           H::GoldHoop, H::YellowHoop, H::PurpleHoop, H::GreenHoop, H::YellowHoop, H::GreenHoop, H::YellowHoop}};

  float ringRadius = 0.35f;
  float tubeRadius = 0.025f;
  int rimCapsules = 16;
  float netTop = 0.33f, netBottom = 0.2f, netHeight = 0.4f;
  engine::Vector3 scoreBoxSize{0.4f, 0.1f, 0.4f};
  float scoreBoxBelow = 0.2f;
  float hoopLabelAbove = 0.5f;
  float popUpAbove = 0.9f;
  int burstParticles = 20;

  float ballRadius = 0.12f;
  float ballMass = 0.6f;
  int poolSize = 8;
  bool poolExpands = false;

  engine::Vector3 shooterPosition{0, 0, 0};
  float shooterRadius = 0.28f;
  float shooterHeight = 1.8f;
  float shootClipLength = 0.6f;
  float releaseTime = 0.3f;
  float floorY = 0;

  bool withFpsDisplay = true;
};

}  // namespace Basketball::Mod8
