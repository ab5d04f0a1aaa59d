/*
 * Holds one rope particle at a target transform by overwriting its entries in the solver's arrays.
 * Enabling registers the attachment with the rope system, and PinIn then does the work for a given
 * solver. What is currently pinned is remembered separately from the public fields, so when those
 * change, Unpin can still restore the particle that was held before.
 */
#include "engine/rope/RopeAttachment.h"

#include "engine/core/object/Transform.h"
#include "engine/core/world/World.h"
#include "engine/rope/Rope.h"
#include "engine/rope/RopeSolver.h"
#include "engine/rope/RopeSystem.h"

namespace engine {

void RopeAttachment::OnEnable() {
  RopeSystem::Add(World::Current().Get<RopeSystem>().attachments_, this);
  // Its fields are usually set after it is added, so faults are found at the first substep.
  faultLogged_ = false;
}

void RopeAttachment::OnDisable() {
  Unpin();
  if (auto* system = World::Current().TryGet<RopeSystem>()) RopeSystem::Remove(system->attachments_, this);
}

RopeAttachment::~RopeAttachment() {
  if (World* world = World::TryCurrent()) {
    if (auto* system = world->TryGet<RopeSystem>()) RopeSystem::Remove(system->attachments_, this);
  }
}

// Logs one message until the next successful pin or the next enabling clears the flag, since PinIn
// may meet the same fault on every substep.
void RopeAttachment::Fault(const std::string& message) {
  if (faultLogged_) return;
  faultLogged_ = true;
  if (World* world = World::TryCurrent()) world->Log().Error("RopeAttachment '" + Name() + "': " + message);
}

void RopeAttachment::Unpin() {
  Rope* pinned = pinnedRope_.Get();
  // The rope may have been destroyed or have left its solver since it was pinned. Then there is no
  // inverse mass to restore, and the pin is just forgotten.
  if (pinned && pinned->Solver() && pinnedParticle_ >= 0 && pinnedParticle_ < pinned->ParticleCount()) {
    const size_t i = static_cast<size_t>(pinned->SolverIndices()[static_cast<size_t>(pinnedParticle_)]);
    // The solver array takes the solver index, while the blueprint takes the index in rope order.
    pinned->Solver()->InvMasses()[i] = pinned->Blueprint()->invMasses[static_cast<size_t>(pinnedParticle_)];
  }
  pinnedRope_.Reset();
  pinnedParticle_ = -1;
}

void RopeAttachment::PinIn(RopeSolver& solver) {
  Rope* r = rope.Get();
  Transform* t = target.Get();
  if (!r || !t) {
    Fault(r ? "no target; nothing is pinned" : "no rope; nothing is pinned");
    if (pinnedRope_) Unpin();
    return;
  }
  // A rope outside this solver is no fault, so nothing is logged.
  if (r->Solver() != &solver) return;
  const int count = r->ParticleCount();
  // On a rope of 20 particles, -1 becomes 19. Any other negative index stays negative and is
  // reported below.
  const int k = particleIndex == -1 ? count - 1 : particleIndex;
  if (k < 0 || k >= count) {
    Fault("particle " + std::to_string(particleIndex) + " is outside the rope's " + std::to_string(count) +
          " particles; nothing is pinned");
    if (pinnedRope_) Unpin();
    return;
  }
  if (pinnedRope_.Get() != r || pinnedParticle_ != k) {
    Unpin();
    pinnedRope_ = r;
    pinnedParticle_ = k;
  }
  faultLogged_ = false;
  const size_t i = static_cast<size_t>(r->SolverIndices()[static_cast<size_t>(k)]);
  solver.InvMasses()[i] = 0;
  // Solver positions are in the solver's local space, so the target's world position has to be
  // converted first.
  solver.Positions()[i] = Vector4(solver.GetTransform()->InverseTransformPoint(t->Position()), 0);
  solver.Velocities()[i] = Vector4::Zero();
}

}  // namespace engine
