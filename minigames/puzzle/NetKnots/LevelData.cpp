/*
 * Copies rope shapes between the solver's particle arrays and a stored layout. ReadFrom captures
 * and ApplyTo writes back, and both pair entries with plugs by position, so the plugs must come in
 * the same order each time.
 */
#include "minigames/puzzle/NetKnots/LevelData.h"

#include <algorithm>
#include <string>

#include "engine/core/log/Logger.h"
#include "engine/core/object/Transform.h"
#include "engine/rope/Rope.h"
#include "engine/rope/RopeSolver.h"
#include "minigames/puzzle/NetKnots/CableHandle.h"

namespace Brisko::NetKnotsGame {

using namespace engine;

void LevelData::ApplyTo(std::span<CableHandle* const> plugs) const {
  // Plugs beyond the stored entries keep their place and rope.
  const size_t count = std::min(cablePositions.size(), plugs.size());
  for (size_t i = 0; i < count; ++i) {
    const CablePositionHolder& stored = cablePositions[i];
    CableHandle* plug = plugs[i];
    Rope* rope = plug ? plug->Cable() : nullptr;
    RopeSolver* solver = rope ? rope->Solver() : nullptr;
    if (!solver) continue;
    if (stored.positions.size() < 2) {
      Log::Error("NetKnots: stored rope " + std::to_string(i) + " has fewer than 2 points; left as it is");
      continue;
    }
    const auto list = rope->SolverIndices();
    const auto positions = solver->Positions();
    const auto velocities = solver->Velocities();
    // Stored points beyond the rope's own particle count are dropped.
    const size_t j = std::min(list.size(), stored.positions.size());
    for (size_t k = 0; k < j; ++k) {
      positions[static_cast<size_t>(list[k])] = Vector4(stored.positions[k], 0);
      // Clears old motion, which would otherwise carry the rope out of the stored shape.
      velocities[static_cast<size_t>(list[k])] = Vector4::Zero();
    }
    // If the last two stored points are at y = 1.0 and 0.8, the remaining particles go to 0.6, 0.4
    // and so on.
    const Vector3 step = j >= 2 ? stored.positions[j - 1] - stored.positions[j - 2] : Vector3::Zero();
    for (size_t k = std::max<size_t>(j, 1); k < list.size(); ++k) {
      const Vector4 previous = positions[static_cast<size_t>(list[k - 1])];
      positions[static_cast<size_t>(list[k])] = Vector4(previous.XYZ() + step, 0);
      velocities[static_cast<size_t>(list[k])] = Vector4::Zero();
    }
    plug->GetTransform()->SetPosition(stored.handlePosition);
  }
}

void LevelData::ReadFrom(std::span<CableHandle* const> plugs) {
  cablePositions.assign(plugs.size(), {});
  for (size_t i = 0; i < plugs.size(); ++i) {
    CableHandle* plug = plugs[i];
    // A null plug keeps its empty entry, so later entries still line up with their plugs.
    if (!plug) continue;
    CablePositionHolder& out = cablePositions[i];
    out.handlePosition = plug->GetTransform()->Position();
    Rope* rope = plug->Cable();
    RopeSolver* solver = rope ? rope->Solver() : nullptr;
    if (!solver) continue;
    for (int index : rope->SolverIndices()) out.positions.push_back(solver->Positions()[static_cast<size_t>(index)].XYZ());
  }
}

}  // namespace Brisko::NetKnotsGame
