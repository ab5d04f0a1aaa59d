#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/object/Component.h"
#include "engine/rope/RopeFrame.h"

namespace engine {

class RopeSolver;
struct RopeBlueprint;

// The smoothed path of the rope on its object: a centripetal Catmull-Rom curve through the
// particles, with rotation-minimising frames, in the rope object's local space. It is rebuilt on
// demand, at most once per solver step, in kept storage. A rope out of a solver shows its rest shape.
class RopePath final : public Component {
 public:
  // mu in [0, 1] by arc length: 0 is the first particle, 1 the last; NaN reads 0.
  RopeFrame Section(float mu);
  // Arc length of the curve, in local units.
  float Length();

 private:
  void Refresh();
  void Build();

  std::vector<Vector3> points_;    // particles in local space, coincident neighbours merged
  std::vector<Vector3> samples_;   // along the curve
  std::vector<Vector3> tangents_;
  std::vector<Vector3> normals_;
  std::vector<float> arc_;         // arc length at each sample
  const RopeSolver* builtSolver_ = nullptr;
  const RopeBlueprint* builtBlueprint_ = nullptr;
  uint64_t builtStep_ = 0;
  int builtCount_ = -1;
};

}  // namespace engine
