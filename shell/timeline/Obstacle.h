#pragma once
#include "engine/core/object/Component.h"

// Spins about its local z axis for ever, one turn in 360 / rotationSpeed seconds.
class Obstacle : public engine::Component {
 public:
  bool rotationClockwise = false;
  float rotationSpeed = 360.0f;  // degrees per second
  int rotationDir = 1;           // -1 clockwise, +1 otherwise; set at start

  void Start() override;

 private:
  void Spin();
};
