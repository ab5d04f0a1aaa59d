#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"
#include "engine/core/object/Component.h"
#include "engine/rope/RopeContacts.h"

namespace engine {

class Rope;
struct RopeBlueprint;

// The particles of every rope below it, stepped together so that ropes of different phases collide.
// Its object's transform is solver space. It steps inside every fixed step, after the fixed-step
// handlers; Step(dt) steps it by hand.
//   auto* solver = root->AddComponent<RopeSolver>();
//   rope->SetBlueprint(std::make_shared<const RopeBlueprint>(RopeBlueprint::Straight(...)));
//   Vector4 tip = solver->Positions()[rope->SolverIndices().back()];
// The spans stay valid until a rope joins or leaves.
class RopeSolver final : public Component {
 public:
  ~RopeSolver() override;

  // --- per-particle arrays, by solver index ---
  std::span<Vector4> Positions() { return positions_; }  // xyz in solver space; w is never read
  std::span<Vector4> Velocities() { return velocities_; }  // per second, solver space
  std::span<float> InvMasses() { return invMasses_; }  // 0 pins the particle
  std::span<const Vector4> Positions() const { return positions_; }
  std::span<const Vector4> Velocities() const { return velocities_; }
  std::span<const float> InvMasses() const { return invMasses_; }
  std::span<const int> Phases() const { return phases_; }
  std::span<const float> Radii() const { return radii_; }
  // The length of the arrays; a gap a rope left behind holds still particles of radius 0.
  int ParticleCount() const { return static_cast<int>(positions_.size()); }
  // In the order they joined.
  std::span<Rope* const> Ropes() const { return ropes_; }

  // --- settings: a value out of range is refused with a logged error ---
  int Substeps() const { return substeps_; }
  bool SetSubsteps(int substeps);
  int Iterations() const { return iterations_; }  // constraint passes per substep
  bool SetIterations(int iterations);
  const Vector3& Gravity() const { return gravity_; }  // world space; not the rigid bodies' gravity
  bool SetGravity(const Vector3& gravity);
  float Damping() const { return damping_; }  // of velocity, per second
  bool SetDamping(float damping);

  // One step of dt seconds in `Substeps()` substeps.
  void Step(float dt);
  // Steps taken so far: caches of the particles (paths) compare it.
  uint64_t StepCount() const { return stepCount_; }

  // The last finite position of a particle (what a non-finite one is put back to).
  Vector3 SafePosition(int index) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Rope;
  bool Join(Rope& rope);
  void Leave(Rope& rope);
  void Refresh(Rope& rope);  // the rope's blueprint changed with its particle count kept
  void DetachAll();
  void Resize(size_t count);
  void PlaceRestShape(const Rope& rope);
  void RepairNonFinite(bool atStart);
  void Substep(float h, const Vector3& gravity);
  void SolveDistances(bool forward);
  void SolveChain(const Rope& rope);
  void Tether(const Rope& rope, bool forward);

  int substeps_ = 4;
  int iterations_ = 2;
  Vector3 gravity_{0, -9.81f, 0};
  float damping_ = 0.1f;
  uint64_t stepCount_ = 0;

  std::vector<Vector4> positions_;
  std::vector<Vector4> velocities_;
  std::vector<float> invMasses_;
  std::vector<int> phases_;
  std::vector<float> radii_;
  std::vector<Vector4> previous_;     // at the start of the substep
  std::vector<Vector4> lastFinite_;   // at the end of the last step
  std::vector<Rope*> ropes_;
  std::vector<Rope*> byFirstIndex_;  // scratch for finding a free range
  std::vector<Vector3> chainNormal_;  // scratch of the chain solve, one per element
  std::vector<float> chainDiag_;
  std::vector<float> chainUpper_;
  std::vector<float> chainRhs_;
  RopeContacts contacts_;
  bool registered_ = false;
};

}  // namespace engine
