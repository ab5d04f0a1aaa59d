/*
 * Steps the listed solvers in order during a fixed step and, late in the frame, has the listed
 * renderers write their meshes.
 */
#include "engine/rope/RopeSystem.h"

#include "engine/rope/RopeRenderer.h"
#include "engine/rope/RopeSolver.h"

namespace engine {

void RopeSystem::OnFixedStep(float dt) {
  // By index: a substep listener may switch a solver off.
  for (size_t i = 0; i < solvers_.size(); ++i) {
    RopeSolver* solver = solvers_[i];
    solver->Step(dt);
    if (i < solvers_.size() && solvers_[i] != solver) {
      auto it = std::find(solvers_.begin(), solvers_.end(), solver);
      // A solver removed at index 0 wraps i to its maximum, and ++i returns it to 0.
      i = it == solvers_.end() ? i - 1 : static_cast<size_t>(it - solvers_.begin());
    }
  }
}

void RopeSystem::OnLateFrame() {
  for (RopeRenderer* renderer : renderers_) renderer->WriteMesh();
}

}  // namespace engine
