#pragma once
#include "engine/core/math/Vector3.h"

namespace engine {

// A section of a rope's smoothed path: an orthonormal frame, binormal = Cross(tangent, normal).
struct RopeFrame {
  Vector3 position;
  Vector3 tangent;
  Vector3 normal;
  Vector3 binormal;
};

}  // namespace engine
