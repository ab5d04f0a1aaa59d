#pragma once
#include <cmath>

namespace Brisko::Action {

// A needle's deviation from upright, in [0, 180], from its local z angle in degrees (any range: the
// engine reads angles back in [0, 360), clips may write negative ones). The angle is folded into
// (-180, 180] and its absolute value taken. Callers compare the result `<= limit`; a non-finite
// angle gives NaN, which no limit accepts.
inline float NeedleDeviation(float localZDegrees) {
  float a = std::fmod(localZDegrees, 360.0f);
  if (a > 180.0f) a -= 360.0f;
  if (a <= -180.0f) a += 360.0f;
  return std::fabs(a);
}

}  // namespace Brisko::Action
