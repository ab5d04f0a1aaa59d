#pragma once
#include "engine/core/object/Component.h"

// Starts a looping animation at a random point and speed, so copies do not move in step.
class AnimatorStartTimeRandomizer : public engine::Component {
 public:
  float speedMin = 1;
  float speedMax = 1;
  void Start() override;
};
