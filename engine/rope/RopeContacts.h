#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math/Vector4.h"
#include "engine/rope/RopeElement.h"

namespace engine {

class Rope;

// Rope-rope contacts: the elements of ropes are capsules of their particles' radii, and capsules
// whose particles have different phases are pushed apart between the closest points of their
// segments. Candidate pairs come from sorted bounds along the axis the elements spread most on,
// in kept storage, so the cost follows the pairs that are near, not all pairs.
class RopeContacts {
 public:
  // Once per substep, after integration: the candidate pairs of this substep.
  void Gather(std::span<Rope* const> ropes, std::span<const Vector4> positions, std::span<const float> radii,
              std::span<const int> phases);
  // One pass over the candidates. `previous` holds the positions at the start of the substep: when
  // two segments (nearly) coincide or have swapped sides, they are pushed back along the separation
  // they had then, so ropes never pass through each other.
  void Solve(std::span<Vector4> positions, std::span<const Vector4> previous, std::span<const float> invMasses,
             std::span<const float> radii) const;

  size_t CandidateCount() const { return pairs_.size(); }

 private:
  struct Box {
    float min[3];
    float max[3];
  };
  std::vector<RopeElement> elements_;
  std::vector<Box> boxes_;
  std::vector<int> order_;  // element indices sorted by their box's minimum on the sweep axis
  std::vector<std::pair<int, int>> pairs_;
  int axis_ = 1;
};

}  // namespace engine
