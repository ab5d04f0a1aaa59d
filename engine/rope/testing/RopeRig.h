#pragma once
// Test and benchmark rigs for ropes: a solver with hanging ropes, the plug of the knot puzzle (five
// particles pulled towards a transform by a substep listener) and the whirl that knots the ropes.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/math/Quaternion.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/World.h"
#include "engine/rope/Rope.h"
#include "engine/rope/RopeAttachment.h"
#include "engine/rope/RopeSolver.h"
#include "engine/testing/TestGame.h"

namespace engine::testing {

// Closest distance between segments p1-p2 and q1-q2.
inline float SegmentDistance(const Vector3& p1, const Vector3& p2, const Vector3& q1, const Vector3& q2) {
  const Vector3 d1 = p2 - p1, d2 = q2 - q1, r = p1 - q1;
  const float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
  auto clamp = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
  float s = 0, t = 0;
  if (a <= 1e-12f && e <= 1e-12f) return r.Magnitude();
  if (a <= 1e-12f) {
    t = clamp(f / e);
  } else {
    const float c = Vector3::Dot(d1, r);
    if (e <= 1e-12f) {
      s = clamp(-c / a);
    } else {
      const float b = Vector3::Dot(d1, d2), denom = a * e - b * b;
      s = denom > 1e-12f ? clamp((b * f - c * e) / denom) : 0;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = clamp(-c / a);
      } else if (t > 1) {
        t = 1;
        s = clamp((b - c) / a);
      }
    }
  }
  return ((p1 + d1 * s) - (q1 + d2 * t)).Magnitude();
}

// The smallest distance between elements of different ropes (of different phases unless
// `anyPhase`), as a fraction of their radii sum.
inline float ClosestContactRatio(const RopeSolver& solver, bool anyPhase = false) {
  const auto pos = solver.Positions();
  const auto radii = solver.Radii();
  const auto phases = solver.Phases();
  float best = INFINITY;
  const auto ropes = solver.Ropes();
  for (size_t a = 0; a < ropes.size(); ++a) {
    for (size_t b = a + 1; b < ropes.size(); ++b) {
      for (const RopeElement& ea : ropes[a]->Elements()) {
        for (const RopeElement& eb : ropes[b]->Elements()) {
          const size_t a1 = static_cast<size_t>(ea.particle1), a2 = static_cast<size_t>(ea.particle2);
          const size_t b1 = static_cast<size_t>(eb.particle1), b2 = static_cast<size_t>(eb.particle2);
          if (!anyPhase && phases[a1] == phases[b1]) continue;
          const float d = SegmentDistance(pos[a1].XYZ(), pos[a2].XYZ(), pos[b1].XYZ(), pos[b2].XYZ());
          const float reach = 0.5f * (radii[a1] + radii[a2]) + 0.5f * (radii[b1] + radii[b2]);
          best = std::min(best, d / reach);
        }
      }
    }
  }
  return best;
}

// Crossings of two ropes in the x-y projection of solver space: segment pairs that intersect.
inline int CrossingsXY(const RopeSolver& solver, const Rope& a, const Rope& b) {
  const auto pos = solver.Positions();
  auto cross = [](float ax, float ay, float bx, float by) { return ax * by - ay * bx; };
  int count = 0;
  for (const RopeElement& ea : a.Elements()) {
    const Vector4 p = pos[static_cast<size_t>(ea.particle1)], p2 = pos[static_cast<size_t>(ea.particle2)];
    for (const RopeElement& eb : b.Elements()) {
      const Vector4 q = pos[static_cast<size_t>(eb.particle1)], q2 = pos[static_cast<size_t>(eb.particle2)];
      const float rx = p2.x - p.x, ry = p2.y - p.y, sx = q2.x - q.x, sy = q2.y - q.y;
      const float denom = cross(rx, ry, sx, sy);
      if (std::fabs(denom) < 1e-12f) continue;
      const float t = cross(q.x - p.x, q.y - p.y, sx, sy) / denom;
      const float u = cross(q.x - p.x, q.y - p.y, rx, ry) / denom;
      if (t >= 0 && t < 1 && u >= 0 && u < 1) ++count;
    }
  }
  return count;
}

// The current and rest length of the elements not held by pins at both ends.
inline std::pair<float, float> FreeLength(const RopeSolver& solver, const Rope& rope) {
  const auto pos = solver.Positions();
  const auto w = solver.InvMasses();
  float length = 0, rest = 0;
  for (const RopeElement& e : rope.Elements()) {
    const size_t a = static_cast<size_t>(e.particle1), b = static_cast<size_t>(e.particle2);
    if (w[a] == 0 && w[b] == 0) continue;
    length += (pos[b].XYZ() - pos[a].XYZ()).Magnitude();
    rest += e.restLength;
  }
  return {length, rest};
}

inline bool AllFinite(const RopeSolver& solver) {
  for (const Vector4& p : solver.Positions()) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
  }
  for (const Vector4& v : solver.Velocities()) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return false;
  }
  return true;
}

// The knot puzzle's plug: pins a rope's last five particles and, on every substep, moves particle
// last - i towards the plug + (0, 0.05 i, 0) by the substep's length x 20, with velocity 0.
class Plug {
 public:
  static constexpr int kPinned = 5;
  Plug(Rope& rope, Transform& plug) : rope_(&rope), plug_(&plug) {
    RopeSolver& solver = *rope.Solver();
    const int last = rope.Elements().back().particle2;
    for (int i = 0; i < kPinned; ++i) solver.InvMasses()[static_cast<size_t>(last - i)] = 0;
    id_ = rope.OnSubstep().Add([this](Rope& r, float dt) { Pull(r, dt); });
  }
  ~Plug() {
    if (IsAlive(rope_)) rope_->OnSubstep().Remove(id_);
  }
  Plug(const Plug&) = delete;
  Plug& operator=(const Plug&) = delete;
  Transform& Target() const { return *plug_; }

 private:
  void Pull(Rope& rope, float dt) {
    RopeSolver& solver = *rope.Solver();
    const int last = rope.Elements().back().particle2;
    const float k = std::min(1.0f, dt * 20);
    for (int i = 0; i < kPinned; ++i) {
      const size_t p = static_cast<size_t>(last - i);
      const Vector3 target =
          solver.GetTransform()->InverseTransformPoint(plug_->Position() + Vector3(0, 0.05f * static_cast<float>(i), 0));
      Vector4& at = solver.Positions()[p];
      at = at + (Vector4(target, 0) - at) * k;
      solver.Velocities()[p] = Vector4::Zero();
    }
  }
  Rope* rope_;
  Transform* plug_;
  ListenerId id_;
};

// A rope object under `parent` at `position`, with the blueprint and its first particle fixed to the
// rope's own object.
inline Rope* HangRope(Transform* parent, const Vector3& position, const RopeBlueprint& blueprint,
                      const char* name = "Rope", bool fixTop = true) {
  GameObject* object = GameObject::Create(name, parent);
  object->GetTransform()->SetPosition(position);
  Rope* rope = object->AddComponent<Rope>();
  rope->SetBlueprint(std::make_shared<const RopeBlueprint>(blueprint));
  if (fixTop) {
    auto* top = object->AddComponent<RopeAttachment>();
    top->rope = rope;
    top->target = object->GetTransform();
    top->particleIndex = 0;
  }
  return rope;
}

// A booted world with one solver at the root, stepped one fixed step per frame.
class RopeWorld {
 public:
  explicit RopeWorld(float step = 0.02f) : step_(step) {
    game_.Boot();
    root_ = GameObject::Create("Solver");
    solver_ = root_->AddComponent<RopeSolver>();
  }
  TestGame& Game() { return game_; }
  World& GetWorld() { return game_.GetWorld(); }
  RopeSolver& Solver() { return *solver_; }
  Transform* Root() { return root_->GetTransform(); }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) {
      GetWorld().TimeData().fixedDeltaTime = step_;
      GetWorld().Frame(step_);
    }
  }
  // Solver-space particle k of a rope, in world space.
  Vector3 WorldPoint(const Rope& rope, int k) {
    return root_->GetTransform()->TransformPoint(
        solver_->Positions()[static_cast<size_t>(rope.SolverIndices()[static_cast<size_t>(k)])].XYZ());
  }

 private:
  TestGame game_;
  GameObject* root_ = nullptr;
  RopeSolver* solver_ = nullptr;
  float step_;
};

// The knot puzzle's ropes and their shuffle: 30 particles 0.12 apart, radius 0.06, a phase per rope,
// tops at y 3, plugs 2.8 m below, turned about the vertical through their centre by 12.5° a step.
class WhirlRig {
 public:
  static constexpr int kParticles = 30;
  // 0.22 rather than the game's first guess of 0.12: a braid of seven crossings between tops and plugs
  // 2 m apart needs more than 4.3 m of free rope, and 25 elements of 0.12 give 3 m.
  static constexpr float kSpacing = 0.22f;
  static constexpr float kRadius = 0.06f;
  static constexpr float kTopY = 3.0f;
  static constexpr float kDrop = 2.8f;
  static constexpr float kStep = 0.005f;
  static constexpr float kTurnPerStep = 12.5f;

  explicit WhirlRig(int ropeCount) {
    game_.Boot();
    GameObject* root = GameObject::Create("Solver");
    solver_ = root->AddComponent<RopeSolver>();
    const std::vector<float> xs = ropeCount == 2   ? std::vector<float>{-1, 1}
                                  : ropeCount == 3 ? std::vector<float>{-1.5f, 0, 1.5f}
                                                   : std::vector<float>{-2, -0.67f, 0.67f, 2};
    for (size_t k = 0; k < xs.size(); ++k) {
      // Slightly forward of plumb, so that the slack buckles forward when the plug takes the end.
      const float length = kSpacing * (kParticles - 1);
      const float forward = 0.13f * length;
      const Vector3 end(0, -std::sqrt(length * length - forward * forward), forward);
      RopeBlueprint bp = RopeBlueprint::Straight({0, 0, 0}, end, kParticles, kRadius, 0.1f);
      std::fill(bp.phases.begin(), bp.phases.end(), static_cast<int>(k) + 1);
      ropes_.push_back(HangRope(root->GetTransform(), {xs[k], kTopY, 0}, bp));
      GameObject* plug = GameObject::Create("Plug");
      plug->GetTransform()->SetPosition({xs[k], kTopY - kDrop, 0});
      plugs_.push_back(std::make_unique<Plug>(*ropes_.back(), *plug->GetTransform()));
    }
  }

  World& GetWorld() { return game_.GetWorld(); }
  RopeSolver& Solver() { return *solver_; }
  const std::vector<Rope*>& Ropes() const { return ropes_; }
  int WhirlSteps() const { return ropes_.size() == 2 ? 100 : (ropes_.size() == 3 ? 70 : 45); }

  // One frame of exactly one fixed step of `dt`.
  void Frame(float dt) {
    GetWorld().TimeData().fixedDeltaTime = dt;
    GetWorld().Frame(dt);
  }
  // The plugs' turn of one whirl step (the other way for -1).
  void TurnPlugs(float direction = 1) {
    Vector3 centre = Vector3::Zero();
    for (const auto& plug : plugs_) centre += plug->Target().Position();
    centre /= static_cast<float>(plugs_.size());
    for (const auto& plug : plugs_) plug->Target().RotateAround(centre, Vector3::Up(), kTurnPerStep * direction);
  }

 private:
  TestGame game_;
  RopeSolver* solver_ = nullptr;
  std::vector<Rope*> ropes_;
  std::vector<std::unique_ptr<Plug>> plugs_;
};

}  // namespace engine::testing
