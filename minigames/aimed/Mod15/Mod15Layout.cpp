/*
 * Derives hoop positions from a course's edge and offset lists, turns the launch pitch into a unit
 * direction and holds the one shared default layout.
 */
#include "minigames/aimed/Mod15/Mod15Layout.h"

#include <cmath>

#include "engine/core/math/Mathf.h"

namespace Brisko::BasketballMod15 {

using namespace engine;

Vector3 Mod15Layout::HoopCentre(const CourseLayout& course, int k) const {
  if (k <= 1) return firstHoop;
  const size_t drop = static_cast<size_t>(k - 2);
  const std::vector<float>& offsets = course.dropHoopBeyond;
  // Past the list's end the last offset repeats; 1 if empty. Hoop 2 of course 2: z 11 + 1.34 =
  // 12.34.
  const float beyond = drop < offsets.size() ? offsets[drop] : (offsets.empty() ? 1.0f : offsets.back());
  const float edgeZ = drop < course.terraceEnds.size() ? course.terraceEnds[drop] : 0.0f;
  return {0, TerraceTop(k - 1) - dropHoopBelowEdge, edgeZ + beyond};
}

Vector3 Mod15Layout::LaunchForward() const {
  const float a = launchPitch * Mathf::Deg2Rad;
  return {0, std::sin(a), std::cos(a)};
}

const Mod15Layout& ShippedLayout() {
  static const Mod15Layout layout{};
  return layout;
}

}  // namespace Brisko::BasketballMod15
