/*
 * Computes the throw's arc and the hoops' places from the layout numbers. Gravity must be
 * negative, or the square roots fail.
 */
#include "minigames/aimed/Wheel/WheelLayout.h"

#include <algorithm>
#include <cmath>

namespace Basketball::Wheel {

float WheelLayout::VerticalSpeed() const { return std::sqrt(-2.0f * gravity * maxHeight); }

// Rise time plus fall time: the defaults give about 0.55 + 0.49 = 1.05 s. A target above the peak
// gets a fall time of 0.
float WheelLayout::FlightTime() const {
  const float dy = target.y - spawner.y;
  return std::sqrt(-2.0f * maxHeight / gravity) + std::sqrt(std::max(0.0f, 2.0f * (dy - maxHeight) / gravity));
}

float WheelLayout::HorizontalSpeed() const { return (target.z - spawner.z) / FlightTime(); }

float WheelLayout::TimeToDepth(float depth) const { return (depth - spawner.z) / HorizontalSpeed(); }

float WheelLayout::ArcHeightAt(float depth) const {
  const float t = TimeToDepth(depth);
  return spawner.y + VerticalSpeed() * t + 0.5f * gravity * t * t;
}

float WheelLayout::HoopAngle(int k) const {
  const float direction = counterClockwise ? 1.0f : -1.0f;
  // Hoop 0 is at 90, the top. With 6 hoops counterclockwise, hoop 1 is at 30, and a turn of +60
  // brings it up.
  return 90.0f - direction * static_cast<float>(k) * 360.0f / static_cast<float>(hoopCount);
}

}  // namespace Basketball::Wheel
