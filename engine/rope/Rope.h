#pragma once
#include <memory>
#include <span>
#include <vector>

#include "engine/core/event/Event.h"
#include "engine/core/object/Component.h"
#include "engine/rope/RopeBlueprint.h"
#include "engine/rope/RopeElement.h"

namespace engine {

class RopeSolver;

// A rope: its blueprint's particles in the nearest enabled ancestor solver, while it is enabled on
// an active object. Its solver indices are contiguous and ascending in rope order.
class Rope final : public Component {
 public:
  ~Rope() override;

  RopeSolver* Solver() const { return solver_; }
  const std::shared_ptr<const RopeBlueprint>& Blueprint() const { return blueprint_; }
  // Refused with a logged error, keeping the previous blueprint: none, a faulty one, or one of
  // another particle count than the current. With the same count a joined rope keeps its solver
  // indices, positions, velocities and inverse masses and takes the phases, radii and rest lengths.
  bool SetBlueprint(std::shared_ptr<const RopeBlueprint> blueprint);

  // 0 while out of a solver.
  int ParticleCount() const { return static_cast<int>(solverIndices_.size()); }
  // The sum of the current element lengths.
  float Length() const;
  std::span<const int> SolverIndices() const { return solverIndices_; }
  std::span<const RopeElement> Elements() const { return elements_; }  // solver indices

  // Raised at the start of every substep with the substep's length; listeners may write the
  // solver arrays of this rope's particles. One that throws is logged (once per rope), and the
  // others and the step still run.
  Event<Rope&, float>& OnSubstep() { return onSubstep_; }

  // The rest shape at the rope's current pose, velocities 0.
  void ResetParticles();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RopeSolver;
  void TryJoin();
  void LeaveSolver();
  void Detached();  // the solver let go of this rope

  std::shared_ptr<const RopeBlueprint> blueprint_;
  RopeSolver* solver_ = nullptr;
  std::vector<int> solverIndices_;
  std::vector<RopeElement> elements_;
  Event<Rope&, float> onSubstep_;
  bool placePending_ = false;  // set-up moves count: placed again at the head of the first step
  bool noSolverLogged_ = false;
  bool nonFiniteLogged_ = false;
  bool throwLogged_ = false;
};

}  // namespace engine
