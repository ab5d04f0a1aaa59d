#pragma once
#include "engine/core/math/Vector3.h"

namespace Basketball::Base {

// A launch solution: the start velocity and the flight time to the target, in seconds.
struct LaunchVelocity {
  engine::Vector3 velocity;
  float time = 0.0f;
};

}  // namespace Basketball::Base
