/*
 * Builds the stored two-rope layout by sampling a bowed line for each rope and ending it in a
 * short upright piece at the plug.
 */
#include "minigames/puzzle/NetKnots/NetKnotsLayout.h"

#include <cmath>
#include <numbers>

namespace Brisko::NetKnotsGame {

using engine::Vector3;

std::shared_ptr<LevelData> NetKnotsLayout::OneCrossing() const {
  auto data = std::make_shared<LevelData>();
  const float tops[2] = {-1, 1};
  const float plugs[2] = {0.2f, -0.2f};
  const float bow[2] = {-0.15f, 0.15f};
  // With 30 particles this is 25; particles 26 to 29 then sit 0.15, 0.10, 0.05 and 0 above the
  // plug.
  const int run = particles - 5;  // particles 0 .. run lie on the line
  for (int r = 0; r < 2; ++r) {
    LevelData::CablePositionHolder rope;
    const Vector3 top(tops[r], cableY, 0.1f);
    const Vector3 plug(plugs[r], wireRestZone.y, wireRestZone.z);
    const Vector3 above = plug + Vector3(0, 0.2f, 0);
    for (int i = 0; i <= run; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(run);
      Vector3 p = top + (above - top) * t;
      // The bow is zero at both ends. The lines meet in x at t = 5/6, where it is half its peak,
      // leaving the ropes 0.15 apart in z.
      p.z += bow[r] * std::sin(std::numbers::pi_v<float> * t);
      rope.positions.push_back(p);
    }
    for (int i = run + 1; i < particles; ++i) {
      rope.positions.push_back(plug + Vector3(0, 0.05f * static_cast<float>(particles - 1 - i), 0));
    }
    rope.handlePosition = plug;
    data->cablePositions.push_back(std::move(rope));
  }
  return data;
}

}  // namespace Brisko::NetKnotsGame
