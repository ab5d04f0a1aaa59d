#pragma once
#include <vector>

#include "engine/core/math/Vector3.h"

namespace Basketball::Wheel {

// One moving obstacle of a level: a box that slides x −travel → +travel → −travel, linearly, at
// `depth` on the throw's arc, once per `period` seconds.
struct SliderLayout {
  float depth = 2.0f;
  float period = 3.0f;
};

struct LevelLayout {
  std::vector<SliderLayout> sliders;
};

// Every number of the Wheel scene. The shipped layout is the default; tests build variants
// (seven hoops, clockwise).
struct WheelLayout {
  engine::Vector3 cameraPosition{0, 2.3f, -5.5f};
  engine::Vector3 cameraLookAt{0, 2.0f, 3};

  engine::Vector3 wheelCentre{0, 0.6f, 5};
  float wheelRadius = 1.8f;
  int hoopCount = 6;
  bool counterClockwise = true;
  float turnSpeed = 2;

  float ringRadius = 0.35f;
  // The rings sit this far in front of the wheel's plane (toward the player).
  float ringInFront = 0.5f;
  engine::Vector3 scoreBoxSize{0.5f, 0.2f, 0.5f};
  engine::Vector3 activatorSize{0.6f, 0.3f, 0.7f};
  // The activator spans 0.15–0.45 m above the ring and reaches toward the player, so that the
  // ball's descent crosses it before the score box.
  engine::Vector3 activatorCentre{0, 0.3f, -0.15f};

  engine::Vector3 target{0, 2.4f, 4.5f};
  engine::Vector3 spawner{0, 2.1f, 0.5f};
  float maxHeight = 1.5f;
  float gravity = -9.81f;

  int poolSize = 5;
  float ballRadius = 0.12f;
  float ballMass = 0.6f;

  float floorY = -1.8f;
  float backWallZ = 8;

  engine::Vector3 sliderSize{1.0f, 0.3f, 0.3f};
  float sliderTravel = 2.5f;
  std::vector<LevelLayout> levels{
      {{{2.0f, 3.0f}}},
      {{{2.0f, 2.4f}}},
      {{{2.0f, 1.8f}}},
      {{{1.6f, 2.0f}, {3.4f, 1.5f}}},
      {{{1.6f, 1.4f}, {3.4f, 1.1f}}},
  };

  // The throw from the spawner to the target: its speeds and its height at a depth.
  float VerticalSpeed() const;
  float HorizontalSpeed() const;
  float FlightTime() const;
  float ArcHeightAt(float depth) const;
  // Seconds after the throw at which the ball reaches `depth`.
  float TimeToDepth(float depth) const;
  // The angle of hoop k from +x in the wheel's plane, in degrees (the wheel turns it to the top).
  float HoopAngle(int k) const;
};

}  // namespace Basketball::Wheel
