/*
 * Ties a rope component to the solver that simulates it. A rope joins when it has a blueprint, is
 * enabled and finds an enabled solver on its object or an ancestor; enabling it and setting a
 * blueprint both try this, so either may come first. While joined, the rope reads and resets its
 * particles in the solver's arrays through its own list of indices. Disabling or destroying it
 * makes it leave.
 */
#include "engine/rope/Rope.h"

#include <cmath>
#include <utility>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/World.h"
#include "engine/rope/RopeSolver.h"

namespace engine {

namespace {

void Error(const Component& c, const std::string& message) {
  // The world may already be gone, for instance during shutdown, and then the message is dropped.
  if (World* world = World::TryCurrent()) world->Log().Error("Rope '" + c.Name() + "': " + message);
}

// The nearest enabled solver on this object or above it.
RopeSolver* FindSolver(const GameObject& object) {
  for (const Transform* t = object.GetTransform(); t; t = t->Parent()) {
    for (const auto& component : t->GetGameObject()->Components()) {
      // A disabled solver does not end the search, so one further up can still take the rope.
      auto* solver = dynamic_cast<RopeSolver*>(component.get());
      if (solver && solver->IsActiveAndEnabled()) return solver;
    }
  }
  return nullptr;
}

}  // namespace

Rope::~Rope() { LeaveSolver(); }

bool Rope::SetBlueprint(std::shared_ptr<const RopeBlueprint> blueprint) {
  if (!blueprint) {
    Error(*this, "SetBlueprint with no blueprint refused");
    return false;
  }
  if (std::string fault = blueprint->Validate(); !fault.empty()) {
    Error(*this, "blueprint refused: " + fault);
    return false;
  }
  if (blueprint_ && blueprint->ParticleCount() != blueprint_->ParticleCount()) {
    Error(*this, "blueprint of " + std::to_string(blueprint->ParticleCount()) + " particles refused; the rope has " +
                     std::to_string(blueprint_->ParticleCount()));
    return false;
  }
  // Stored before joining, because TryJoin returns at once while there is no blueprint.
  blueprint_ = std::move(blueprint);
  if (solver_) {
    solver_->Refresh(*this);
  } else {
    TryJoin();
  }
  return true;
}

float Rope::Length() const {
  if (!solver_) return 0;
  const auto positions = std::as_const(*solver_).Positions();
  float sum = 0;
  for (const RopeElement& e : elements_) {
    // Uses the present particle positions, so a stretched rope reports more than its rest length.
    sum += (positions[static_cast<size_t>(e.particle2)].XYZ() - positions[static_cast<size_t>(e.particle1)].XYZ())
               .Magnitude();
  }
  return sum;
}

void Rope::ResetParticles() {
  if (!solver_) return;
  solver_->PlaceRestShape(*this);
  for (int i : solverIndices_) solver_->velocities_[static_cast<size_t>(i)] = Vector4::Zero();
}

void Rope::OnEnable() { TryJoin(); }

void Rope::OnDisable() { LeaveSolver(); }

void Rope::TryJoin() {
  if (solver_ || !blueprint_ || !IsActiveAndEnabled()) return;
  RopeSolver* solver = FindSolver(*GetGameObject());
  if (!solver) {
    // The flag stays set after this, so repeated enabling does not fill the log with the same
    // message.
    if (!noSolverLogged_) Error(*this, "no enabled RopeSolver on it or above it; the rope does nothing");
    noSolverLogged_ = true;
    return;
  }
  solver->Join(*this);
}

void Rope::LeaveSolver() {
  if (solver_) solver_->Leave(*this);
}

// Drops everything that refers to the solver's arrays, since those indices mean nothing once the
// rope is out. The blueprint stays, so the rope can join again later.
void Rope::Detached() {
  solver_ = nullptr;
  solverIndices_.clear();
  elements_.clear();
  placePending_ = false;
}

}  // namespace engine
