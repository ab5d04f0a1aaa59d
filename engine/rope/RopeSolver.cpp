/*
 * Simulates the ropes that have joined it, as particles moved by gravity and then corrected by
 * position. The particle arrays run in parallel and are in the solver's local space; Join gives a
 * rope one contiguous block of indices and Leave gives it back. Step repairs bad values, splits
 * the time into substeps and repairs again. Each substep lets listeners and attachments write
 * first, then integrates, corrects link lengths and contacts in turns, and derives the velocities
 * from the movement that results.
 */
#include "engine/rope/RopeSolver.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/World.h"
#include "engine/rope/Rope.h"
#include "engine/rope/RopeAttachment.h"
#include "engine/rope/RopeSystem.h"

namespace engine {

namespace {

// Looks at x, y and z only; w is ignored.
bool Finite(const Vector4& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void Error(const Component& c, const std::string& message) {
  if (World* world = World::TryCurrent()) world->Log().Error("RopeSolver '" + c.Name() + "': " + message);
}

}  // namespace

RopeSolver::~RopeSolver() {
  DetachAll();
  // OnDisable clears the flag, so a solver that was disabled first, or never enabled, has nothing
  // to remove here.
  if (registered_) {
    if (World* world = World::TryCurrent()) {
      if (auto* system = world->TryGet<RopeSystem>()) RopeSystem::Remove(system->solvers_, this);
    }
  }
}

// Like the other setters, it checks before it writes: a refused value is logged, false is returned
// and the old setting stays. At least one substep is needed because Step divides by the count.
bool RopeSolver::SetSubsteps(int substeps) {
  if (substeps < 1) {
    Error(*this, "substeps must be at least 1; " + std::to_string(substeps) + " refused");
    return false;
  }
  substeps_ = substeps;
  return true;
}

bool RopeSolver::SetIterations(int iterations) {
  if (iterations < 1) {
    Error(*this, "iterations must be at least 1; " + std::to_string(iterations) + " refused");
    return false;
  }
  iterations_ = iterations;
  return true;
}

bool RopeSolver::SetGravity(const Vector3& gravity) {
  if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y) || !std::isfinite(gravity.z)) {
    Error(*this, "non-finite gravity refused");
    return false;
  }
  gravity_ = gravity;
  return true;
}

bool RopeSolver::SetDamping(float damping) {
  // The negated comparison also refuses NaN, which would pass a plain test for damping < 0.
  if (!(damping >= 0) || !std::isfinite(damping)) {
    Error(*this, "damping must be finite and not negative; " + std::to_string(damping) + " refused");
    return false;
  }
  damping_ = damping;
  return true;
}

// Gives the particle's last recorded finite position when the current one is not finite, so
// readers between steps get usable numbers. The index must lie within the arrays, as it is not
// checked.
Vector3 RopeSolver::SafePosition(int index) const {
  const Vector4& p = positions_[static_cast<size_t>(index)];
  return Finite(p) ? p.XYZ() : lastFinite_[static_cast<size_t>(index)].XYZ();
}

void RopeSolver::OnEnable() {
  RopeSystem::Add(World::Current().Get<RopeSystem>().solvers_, this);
  registered_ = true;
  // Ropes enabled before their solver join now (each still takes its nearest solver).
  for (Rope* rope : GetGameObject()->GetComponentsInChildren<Rope>()) {
    if (!rope->Solver()) rope->TryJoin();
  }
}

void RopeSolver::OnDisable() {
  DetachAll();
  if (auto* system = World::Current().TryGet<RopeSystem>()) RopeSystem::Remove(system->solvers_, this);
  registered_ = false;
}

void RopeSolver::DetachAll() {
  // Detached runs inside a loop over ropes_, so it must not change that list.
  for (Rope* rope : ropes_) rope->Detached();
  ropes_.clear();
  Resize(0);
}

// All seven arrays change size together because one index addresses the same particle in each.
// Existing entries keep their places, so the indices held by other ropes stay valid.
void RopeSolver::Resize(size_t count) {
  positions_.resize(count);
  velocities_.resize(count);
  invMasses_.resize(count);
  phases_.resize(count);
  radii_.resize(count);
  previous_.resize(count);
  lastFinite_.resize(count);
}

// Needs a blueprint with at least one particle, since the search for space reads the first and
// last index of each joined rope. The block must be contiguous: Tether finds particles by adding
// to the first index.
bool RopeSolver::Join(Rope& rope) {
  const RopeBlueprint& bp = *rope.Blueprint();
  // A sorted copy is used because ropes_ itself has to stay in join order, the order in which the
  // listeners are called.
  const int count = bp.ParticleCount();
  // The first free range large enough, else the end of the arrays.
  byFirstIndex_.assign(ropes_.begin(), ropes_.end());
  std::sort(byFirstIndex_.begin(), byFirstIndex_.end(),
            [](const Rope* a, const Rope* b) { return a->solverIndices_.front() < b->solverIndices_.front(); });
  int first = 0;
  for (const Rope* other : byFirstIndex_) {
    // With blocks 0-9 and 20-29 taken and count = 10, `first` moves from 0 to 10, the gap 20 - 10
    // is large enough, and the rope gets 10-19.
    if (other->solverIndices_.front() - first >= count) break;
    first = other->solverIndices_.back() + 1;
  }
  if (static_cast<size_t>(first + count) > positions_.size()) Resize(static_cast<size_t>(first + count));

  rope.solver_ = this;
  rope.solverIndices_.resize(static_cast<size_t>(count));
  rope.elements_.resize(bp.elements.size());
  for (int k = 0; k < count; ++k) {
    const size_t i = static_cast<size_t>(first + k);
    rope.solverIndices_[static_cast<size_t>(k)] = first + k;
    velocities_[i] = Vector4::Zero();
    invMasses_[i] = bp.invMasses[static_cast<size_t>(k)];
    phases_[i] = bp.phases[static_cast<size_t>(k)];
    radii_[i] = bp.radii[static_cast<size_t>(k)];
  }
  for (size_t e = 0; e < bp.elements.size(); ++e) {
    // Blueprint elements count from the rope's own start: with first = 10, a link between 3 and 4
    // becomes one between 13 and 14.
    rope.elements_[e] = {bp.elements[e].particle1 + first, bp.elements[e].particle2 + first, bp.elements[e].restLength};
  }
  ropes_.push_back(&rope);
  PlaceRestShape(rope);
  // The pose may still change before the first step, so Step places the rope once more.
  rope.placePending_ = true;
  return true;
}

// Frees the rope's block; a rope that is not in this solver is left alone. Other ropes are never
// moved to close the gap, because their indices are in use.
void RopeSolver::Leave(Rope& rope) {
  auto it = std::find(ropes_.begin(), ropes_.end(), &rope);
  if (it == ropes_.end()) return;
  ropes_.erase(it);
  for (int i : rope.solverIndices_) {
    const size_t k = static_cast<size_t>(i);
    velocities_[k] = Vector4::Zero();
    // An inverse mass of zero keeps the integration from moving the unused entries, which stay in
    // the arrays until a rope takes the gap or the end is cut.
    invMasses_[k] = 0;
    radii_[k] = 0;
    phases_[k] = 0;
  }
  int end = 0;
  // Only the unused tail is cut: of blocks 0-9, 10-19 and 20-29, dropping the middle one leaves 30
  // entries, dropping the last leaves 20.
  for (const Rope* other : ropes_) end = std::max(end, other->solverIndices_.back() + 1);
  Resize(static_cast<size_t>(end));
  rope.Detached();
}

// Takes over phases, radii and rest lengths from the blueprint while the rope keeps moving;
// positions, velocities and inverse masses are untouched. The loops use the counts from Join, so
// the blueprint must still have at least that many particles and elements.
void RopeSolver::Refresh(Rope& rope) {
  const RopeBlueprint& bp = *rope.Blueprint();
  for (size_t k = 0; k < rope.solverIndices_.size(); ++k) {
    const size_t i = static_cast<size_t>(rope.solverIndices_[k]);
    phases_[i] = bp.phases[k];
    radii_[i] = bp.radii[k];
  }
  for (size_t e = 0; e < rope.elements_.size(); ++e) rope.elements_[e].restLength = bp.elements[e].restLength;
}

void RopeSolver::PlaceRestShape(const Rope& rope) {
  const RopeBlueprint& bp = *rope.Blueprint();
  const Transform* ropeSpace = rope.GetTransform();
  const Transform* solverSpace = GetTransform();
  for (size_t k = 0; k < rope.solverIndices_.size(); ++k) {
    const size_t i = static_cast<size_t>(rope.solverIndices_[k]);
    // From the rope's space to world, then into the solver's space.
    const Vector3 local = solverSpace->InverseTransformPoint(ropeSpace->TransformPoint(bp.positions[k]));
    positions_[i] = Vector4(local, 0);
    previous_[i] = positions_[i];
    // Gives SafePosition and RepairNonFinite something to fall back on before a first step has
    // finished.
    lastFinite_[i] = positions_[i];
  }
}

void RopeSolver::RepairNonFinite(bool atStart) {
  for (Rope* rope : ropes_) {
    for (int index : rope->solverIndices_) {
      const size_t i = static_cast<size_t>(index);
      // A bad velocity alone is enough to put the particle back, since the next integration would
      // carry it into the position.
      if (Finite(positions_[i]) && Finite(velocities_[i])) {
        // Only the end of a step records positions. What was written between steps is not taken as
        // a fallback until a whole step has run with it.
        if (!atStart) lastFinite_[i] = positions_[i];
        continue;
      }
      positions_[i] = lastFinite_[i];
      velocities_[i] = Vector4::Zero();
      if (!rope->nonFiniteLogged_) {
        rope->nonFiniteLogged_ = true;
        Error(*this, "rope '" + rope->Name() + "' had a non-finite particle; put back at its last finite position");
      }
    }
  }
}

void RopeSolver::Step(float dt) {
  // Zero, negative, NaN and infinite times do nothing, and the step count stays the same.
  if (!(dt > 0) || !std::isfinite(dt)) return;
  for (Rope* rope : ropes_) {
    if (rope->placePending_) {
      // Set-up moves count: the rest shape at the pose the rope has now, keeping what was written
      // into the other arrays meanwhile.
      PlaceRestShape(*rope);
      rope->placePending_ = false;
    }
  }
  // Runs before the substeps so that one bad value cannot spread through the constraints to the
  // rest of the rope.
  RepairNonFinite(true);
  // The particles are in solver space, so gravity is brought there too, once for all substeps.
  const Vector3 gravity = GetTransform()->InverseTransformVector(gravity_);
  const float h = dt / static_cast<float>(substeps_);
  for (int s = 0; s < substeps_; ++s) Substep(h, gravity);
  RepairNonFinite(false);
  // RopePath compares this count to decide on a rebuild, so it goes up after the final repair,
  // when the positions are settled.
  ++stepCount_;
}

void RopeSolver::Substep(float h, const Vector3& gravity) {
  // 1. Listeners, ropes in join order; a listener may make a rope leave.
  for (size_t r = 0; r < ropes_.size(); ++r) {
    Rope* rope = ropes_[r];
    rope->onSubstep_.InvokeGuarded(
        [&](const std::exception* error) {
          // Once per rope: a listener that throws does so on every substep.
          if (rope->throwLogged_) return;
          rope->throwLogged_ = true;
          Error(*this, "a substep listener of rope '" + rope->Name() + "' threw: " +
                           (error ? error->what() : "unknown exception"));
        },
        *rope, h);
    // Nothing has shifted if the rope is still at r, and the search below is skipped.
    if (r < ropes_.size() && ropes_[r] == rope) continue;
    // It left: the next rope now sits at r.
    auto it = std::find(ropes_.begin(), ropes_.end(), rope);
    // Sets r so that the loop's increment lands on the next rope. With A, B, C and B leaving at r
    // = 1, r becomes 0 and then 1, where C now is. If r is 0, the unsigned subtraction wraps and
    // the increment brings it back to 0.
    r = it == ropes_.end() ? r - 1 : static_cast<size_t>(it - ropes_.begin());
  }
  // 2. Attachments.
  if (auto* system = World::Current().TryGet<RopeSystem>()) {
    // The list belongs to the whole system, so each attachment is told which solver is stepping.
    // Doing this before integration lets the masses and positions it leaves count in this substep.
    for (RopeAttachment* attachment : system->attachments_) attachment->PinIn(*this);
  }
  // 3. Integrate the movable particles.
  const float keep = std::max(0.0f, 1.0f - damping_ * h);
  // Read only now, because a listener that made a rope leave may have shortened the arrays.
  const size_t n = positions_.size();
  for (size_t i = 0; i < n; ++i) {
    // Stored for pinned particles too, since the contacts read the start positions of whole
    // segments.
    previous_[i] = positions_[i];
    if (!(invMasses_[i] > 0)) continue;
    Vector4& v = velocities_[i];
    v.x = (v.x + gravity.x * h) * keep;
    v.y = (v.y + gravity.y * h) * keep;
    v.z = (v.z + gravity.z * h) * keep;
    Vector4& p = positions_[i];
    p.x += v.x * h;
    p.y += v.y * h;
    p.z += v.z * h;
  }
  // 4. Distance constraints, then contacts, `iterations` times.
  contacts_.Gather(ropes_, positions_, radii_, phases_);
  for (int pass = 0; pass < iterations_; ++pass) {
    // Alternating sweeps carry a correction along the whole rope in both directions.
    SolveDistances(pass % 2 == 0);
    // Contacts come second in each pass, so the substep ends on a contact correction, and the next
    // pass mends the link lengths it disturbed.
    contacts_.Solve(positions_, previous_, invMasses_, radii_);
  }
  // 5. Velocities from the change of position.
  const float inv = 1.0f / h;
  for (size_t i = 0; i < n; ++i) {
    if (!(invMasses_[i] > 0)) continue;
    // The corrections thereby become part of the velocity: a particle that ends 0.01 from its
    // start with h = 0.005 leaves with speed 2, whatever it was integrated with. Pinned particles
    // keep the velocity they had.
    velocities_[i].x = (positions_[i].x - previous_[i].x) * inv;
    velocities_[i].y = (positions_[i].y - previous_[i].y) * inv;
    velocities_[i].z = (positions_[i].z - previous_[i].z) * inv;
  }
}

void RopeSolver::SolveDistances(bool forward) {
  for (Rope* rope : ropes_) {
    // The chain solve comes first and spreads the error over all links; Tether then cuts back what
    // is still too far from a pin.
    SolveChain(*rope);
    Tether(*rope, forward);
  }
}

void RopeSolver::SolveChain(const Rope& rope) {
  // The distance constraints of a chain couple only neighbours, so one linearised solve of all of
  // them at once is a tridiagonal system (Thomas algorithm): a rope keeps its length in the few
  // passes of a substep, where one constraint at a time would let it stretch under its own weight.
  const auto& elements = rope.elements_;
  const size_t m = elements.size();
  // The scratch arrays only grow and are shared by all ropes, so the loops must run to m, not to
  // the arrays' size.
  if (chainNormal_.size() < m) {
    chainNormal_.resize(m);
    chainDiag_.resize(m);
    chainUpper_.resize(m);
    chainRhs_.resize(m);
  }
  for (size_t k = 0; k < m; ++k) {
    const RopeElement& e = elements[k];
    const Vector4& a = positions_[static_cast<size_t>(e.particle1)];
    const Vector4& b = positions_[static_cast<size_t>(e.particle2)];
    const Vector3 d(b.x - a.x, b.y - a.y, b.z - a.z);
    const float length = d.Magnitude();
    const float wa = invMasses_[static_cast<size_t>(e.particle1)];
    const float wb = invMasses_[static_cast<size_t>(e.particle2)];
    if (length < 1e-9f || !(wa + wb > 0)) {
      // A link of no length has no direction, and one between two pinned ends cannot move. A zero
      // normal with diagonal 1 and right side 0 makes its multiplier zero and cuts the coupling to
      // both neighbours.
      chainNormal_[k] = Vector3::Zero();
      chainDiag_[k] = 1;
      chainRhs_[k] = 0;
    } else {
      chainNormal_[k] = d / length;
      chainDiag_[k] = wa + wb;
      chainRhs_[k] = -(length - e.restLength);
    }
  }
  for (size_t k = 0; k + 1 < m; ++k) {
    const float w = invMasses_[static_cast<size_t>(elements[k].particle2)];
    // Neighbouring links affect each other through the particle they share, so this relies on
    // particle2 of element k being particle1 of element k + 1. The matrix is symmetric, and the
    // one off-diagonal serves both sides.
    chainUpper_[k] = -w * Vector3::Dot(chainNormal_[k], chainNormal_[k + 1]);
  }
  // Forward elimination, then back substitution; the multipliers end up in chainRhs_.
  for (size_t k = 1; k < m; ++k) {
    // Three particles on a line at 0 (pinned), 1.2 and 2.3, with rest lengths 1 and free inverse
    // masses 1: the diagonal is 1 and 2, the coupling -1, the right side -0.2 and -0.1.
    // Elimination gives 1 and -0.3 in the second row, and substitution gives -0.5 in the first.
    const float factor = chainUpper_[k - 1] / chainDiag_[k - 1];
    chainDiag_[k] -= factor * chainUpper_[k - 1];
    if (!(chainDiag_[k] > 1e-12f)) chainDiag_[k] = 1e-12f;
    chainRhs_[k] -= factor * chainRhs_[k - 1];
  }
  chainRhs_[m - 1] /= chainDiag_[m - 1];
  for (size_t k = m - 1; k-- > 0;) chainRhs_[k] = (chainRhs_[k] - chainUpper_[k] * chainRhs_[k + 1]) / chainDiag_[k];
  for (size_t k = 0; k < m; ++k) {
    const RopeElement& e = elements[k];
    // In the example above, the middle particle moves by -0.5 + 0.3 to 1.0 and the last by -0.3 to
    // 2.0, so both links reach length 1 in one go. On a bent rope the result is approximate,
    // because the normals are those from before the move, hence the repeated passes.
    const Vector3 push = chainNormal_[k] * chainRhs_[k];
    Vector4& a = positions_[static_cast<size_t>(e.particle1)];
    Vector4& b = positions_[static_cast<size_t>(e.particle2)];
    const float wa = invMasses_[static_cast<size_t>(e.particle1)];
    const float wb = invMasses_[static_cast<size_t>(e.particle2)];
    if (wa > 0) {
      a.x -= push.x * wa;
      a.y -= push.y * wa;
      a.z -= push.z * wa;
    }
    if (wb > 0) {
      b.x += push.x * wb;
      b.y += push.y * wb;
      b.z += push.z * wb;
    }
  }
}

void RopeSolver::Tether(const Rope& rope, bool forward) {
  // No particle is further from a pinned one than the rope between them is long. A hanging chain
  // solved a few passes per substep would otherwise stretch by its weight.
  const auto& elements = rope.elements_;
  const int count = static_cast<int>(rope.solverIndices_.size());
  const int first = rope.solverIndices_.front();
  // Particles met before the first pin of a sweep have nothing to be measured from and are
  // skipped; a sweep from the other end reaches them.
  int pin = -1;
  float arcAtPin = 0, arc = 0;
  for (int j = 0; j < count; ++j) {
    const int k = forward ? j : count - 1 - j;
    // Element k joins particles k and k + 1, so the link just crossed is k - 1 going forward and k
    // going backward.
    if (j > 0) arc += elements[static_cast<size_t>(forward ? k - 1 : k)].restLength;
    const size_t i = static_cast<size_t>(first + k);
    if (invMasses_[i] == 0) {
      pin = static_cast<int>(i);
      // Each pin restarts the measurement, so a particle is held to the pin last passed in this
      // sweep.
      arcAtPin = arc;
      continue;
    }
    if (pin < 0 || !(invMasses_[i] > 0)) continue;
    const Vector4& anchor = positions_[static_cast<size_t>(pin)];
    Vector4& p = positions_[i];
    const float dx = p.x - anchor.x, dy = p.y - anchor.y, dz = p.z - anchor.z;
    const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
    const float limit = arc - arcAtPin;
    // It only ever pulls inwards: a slack rope, nearer than its length allows, is left alone.
    if (length <= limit || length < 1e-9f) continue;
    // With two links of rest length 1 behind the pin, the limit is 2; a particle found 2.5 away is
    // scaled by 0.8 towards the pin, keeping its direction.
    const float k2 = limit / length;
    p.x = anchor.x + dx * k2;
    p.y = anchor.y + dy * k2;
    p.z = anchor.z + dz * k2;
  }
}

}  // namespace engine
