#pragma once
#include <span>

#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"

namespace Brisko::NetKnotsGame {

// The knot score: crossings with rope 0 in the x-y plane, each rope given as its ordered solver
// indices into `positions`. A crossing is a squared (x, y) distance of at most `knotMaxDistance`
// to the nearest particle of another rope within five indices; alternating over/under senses land
// in one tally, and the score is the larger tally times the rope count, halved.
int KnotScore(std::span<const engine::Vector4> positions, std::span<const std::span<const int>> ropes,
              float knotMaxDistance);

// True when exactly one of C and D lies on the negative side of the line from A through B
// (x-y plane; on the line counts as not negative).
bool PlugLinesCross(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                    const engine::Vector3& d);

}  // namespace Brisko::NetKnotsGame
