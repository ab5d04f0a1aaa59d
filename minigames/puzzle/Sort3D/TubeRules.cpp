/*
 * Turns the distances of a move into leg durations at SECONDS_PER_METRE; with Home both tube x
 * values are ignored, so only the drop varies.
 */
#include "minigames/puzzle/Sort3D/TubeRules.h"

#include <cmath>

namespace Basketball::BasketballSort3D::TubeRules {

Legs LegTimes(Destination destination, float fromTubeX, float toTubeX, float ballY, float slotY) {
  const float across = destination == Destination::Tapped ? std::fabs(fromTubeX - toTubeX) * SECONDS_PER_METRE : SHORT_LEG;
  return {across, std::fabs(ballY - slotY) * SECONDS_PER_METRE};
}

}  // namespace Basketball::BasketballSort3D::TubeRules
