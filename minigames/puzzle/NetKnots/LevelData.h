#pragma once
#include <span>
#include <vector>

#include "engine/core/math/Vector3.h"

namespace Brisko::NetKnotsGame {

class CableHandle;

// A stored rope layout a level applies instead of the shuffle: per plug (in the manager's plug
// order) every particle of its rope in solver space, and the plug's world position.
struct LevelData {
  struct CablePositionHolder {
    std::vector<engine::Vector3> positions;
    engine::Vector3 handlePosition;
  };
  std::vector<CablePositionHolder> cablePositions;

  // Writes the stored particles (velocity 0), continues a short stored rope along its last stored
  // segment, and puts each plug at its stored place. A stored rope of fewer than 2 points is an
  // error and its rope is left as it is.
  void ApplyTo(std::span<CableHandle* const> plugs) const;
  // Captures the ropes and plugs as they are now.
  void ReadFrom(std::span<CableHandle* const> plugs);
};

}  // namespace Brisko::NetKnotsGame
