/*
 * Geometry tests without state of their own: KnotScore walks along rope 0 looking for crossings
 * with the other ropes, and PlugLinesCross compares two plug lines by the sign of cross products.
 */
#include "minigames/puzzle/NetKnots/KnotRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Brisko::NetKnotsGame {

using engine::Vector3;
using engine::Vector4;

int KnotScore(std::span<const Vector4> positions, std::span<const std::span<const int>> ropes, float knotMaxDistance) {
  if (ropes.empty()) return 0;
  const auto at = [&](int index) -> const Vector4* {
    if (index < 0 || static_cast<size_t>(index) >= positions.size()) return nullptr;
    return &positions[static_cast<size_t>(index)];
  };
  const std::span<const int> first = ropes[0];
  const int n = static_cast<int>(ropes.size());
  int matching = 0, opposite = 0;
  bool expectFar = false;
  // The first two particles of each rope are left out, here and in the inner loop.
  int i = 2;
  while (i < static_cast<int>(first.size())) {
    const Vector4* p = at(first[static_cast<size_t>(i)]);
    float best = std::numeric_limits<float>::infinity();
    const Vector4* nearest = nullptr;
    for (int k = 1; p && k < n; ++k) {
      const std::span<const int> other = ropes[static_cast<size_t>(k)];
      // The end is exclusive: for i = 10 the search covers 5 to 14.
      const int end = std::min(i + 5, static_cast<int>(other.size()));
      for (int m = std::max(2, i - 5); m < end; ++m) {
        const Vector4* q = at(other[static_cast<size_t>(m)]);
        if (!q) continue;
        const float dx = p->x - q->x, dy = p->y - q->y;
        const float d = dx * dx + dy * dy;
        if (d < best) {
          best = d;
          nearest = q;
        }
      }
    }
    // The distance is squared, so a limit of 0.05 means about 0.22 units.
    if (nearest && best <= knotMaxDistance) {
      const bool far = (nearest->z - p->z) > 0;
      // Far, near, far gives tallies of 0 and 3, which scores 3 for two ropes. Far, far gives 1
      // and 1 and scores 1, as a crossing that doesn't alternate adds no tangle.
      if (far == expectFar) {
        ++matching;
      } else {
        ++opposite;
      }
      expectFar = !expectFar;
      // Steps past the neighbouring particles so they don't count the same crossing again.
      i += 3;
    } else {
      i += 1;
    }
  }
  return (std::max(matching, opposite) * n) / 2;
}

bool PlugLinesCross(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
  const auto cross = [](float ax, float ay, float bx, float by) { return ax * by - ay * bx; };
  const float ux = b.x - a.x, uy = b.y - a.y;
  const float s1 = cross(ux, uy, d.x - b.x, d.y - b.y);
  const float s2 = cross(ux, uy, c.x - b.x, c.y - b.y);
  return (s1 < 0) != (s2 < 0);
}

}  // namespace Brisko::NetKnotsGame
