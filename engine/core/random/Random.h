#pragma once
#include <cstdint>
#include <string>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace engine {

// The world's one seeded random stream.
struct Random {
  // Both ends included.
  static float Range(float a, float b);
  // a included, b excluded; a when b <= a.
  static int Range(int a, int b);
  // In [0, 1].
  static float Value();
  static Vector2 InsideUnitCircle();
  static Vector3 InsideUnitSphere();
  static Vector3 OnUnitSphere();
  static Quaternion RotationUniform();
  static std::string NewGuid();
  static void InitState(uint64_t seed);
};

}  // namespace engine
