/*
 * Checks the curve and frames that a path draws through a rope's particles. A coil in a turned and
 * moved setting serves the tests of smooth frames, end points, even arc length and rebuilding;
 * since sections are compared directly with blueprint positions, they must come in the rope
 * object's own space. The last test collapses a rope into one point to reach the fallback frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/rope/RopePath.h"
#include "engine/rope/testing/RopeRig.h"

using namespace engine;
using namespace engine::testing;

namespace {

// A coil of two and a half turns, 40 particles, in a rope object turned and moved inside a moved solver.
struct Coil {
  RopeWorld w;
  Rope* rope = nullptr;
  RopePath* path = nullptr;
  std::shared_ptr<const RopeBlueprint> blueprint;

  Coil() {
    w.Root()->SetPosition({0.5f, -1, 2});
    w.Root()->SetRotation(Quaternion::Euler({0, 20, 0}));
    std::vector<Vector3> points;
    // 201 points on a helix of radius 0.3 that drops 0.6; Through then spreads 40 particles along
    // it by arc length.
    for (int i = 0; i <= 200; ++i) {
      const float a = static_cast<float>(i) / 200 * 2.5f * 6.2831853f;
      points.emplace_back(0.3f * std::cos(a), -0.6f * static_cast<float>(i) / 200, 0.3f * std::sin(a));
    }
    rope = HangRope(w.Root(), {1, 2, 3}, RopeBlueprint::Through(points, 40, 0.02f, 0.1f), "Coil", false);
    rope->GetTransform()->SetRotation(Quaternion::Euler({10, 30, 0}));
    // The object was turned after the rope was hung, so the particles are placed again to match
    // the rest shape in its new pose.
    rope->ResetParticles();
    blueprint = rope->Blueprint();
    path = rope->GetGameObject()->AddComponent<RopePath>();
  }
};

TEST(RopePathFrames, AreOrthonormalAndTurnSmoothlyAlongACoil) {
  Coil coil;
  Vector3 lastNormal;
  for (int i = 0; i <= 100; ++i) {
    const RopeFrame f = coil.path->Section(static_cast<float>(i) / 100);
    EXPECT_NEAR(f.tangent.Magnitude(), 1, 1e-4f);
    EXPECT_NEAR(f.normal.Magnitude(), 1, 1e-4f);
    EXPECT_NEAR(f.binormal.Magnitude(), 1, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(f.tangent, f.normal), 0, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(f.tangent, f.binormal), 0, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(f.normal, f.binormal), 0, 1e-4f);
    if (i > 0) {
      // The coil turns 900 degrees over 100 sections, about 9 a section. A limit of 30 leaves room
      // for that and still catches a normal that flips or jumps.
      EXPECT_LT(Vector3::Angle(lastNormal, f.normal), 30.0f) << "section " << i;
    }
    lastNormal = f.normal;
  }
}

TEST(RopePathFrames, EndsAreTheEndParticlesAndEqualStepsAreEqualArcs) {
  Coil coil;
  const auto& rest = coil.blueprint->positions;
  EXPECT_LT(Vector3::Distance(coil.path->Section(0).position, rest.front()), 1e-4f);
  EXPECT_LT(Vector3::Distance(coil.path->Section(1).position, rest.back()), 1e-4f);
  // Parameters outside 0 to 1 stop at the nearer end.
  EXPECT_LT(Vector3::Distance(coil.path->Section(-3).position, rest.front()), 1e-4f) << "clamped";
  EXPECT_LT(Vector3::Distance(coil.path->Section(std::numeric_limits<float>::quiet_NaN()).position, rest.front()), 1e-4f)
      << "NaN reads 0";
  // Arc length by fine chords, for each of 20 equal steps of mu.
  std::vector<float> arcs;
  for (int i = 0; i < 20; ++i) {
    float arc = 0;
    for (int k = 0; k < 50; ++k) {
      // Chord k of step i: with i = 3 and k = 25, mu0 is 3.5 / 20 = 0.175. The 50 chords together
      // span 1/20 of the range.
      const float mu0 = (static_cast<float>(i) + static_cast<float>(k) / 50) / 20;
      const float mu1 = (static_cast<float>(i) + static_cast<float>(k + 1) / 50) / 20;
      arc += Vector3::Distance(coil.path->Section(mu0).position, coil.path->Section(mu1).position);
    }
    arcs.push_back(arc);
  }
  const float mean = coil.path->Length() / 20;
  // A curve sampled by its raw parameter would give uneven arcs; here each must be within 2% of
  // the mean.
  for (float arc : arcs) EXPECT_NEAR(arc, mean, 0.02f * mean);
}

TEST(RopePathFrames, IsRebuiltOncePerSolverStep) {
  Coil coil;
  coil.w.Steps(1);  // the first step places the rest shape again; later writes stay
  const Vector3 before = coil.path->Section(0.5f).position;
  RopeSolver& solver = coil.w.Solver();
  // Written straight into the solver, which leaves the step count as it was, so the path has no
  // sign of a change.
  for (int i : coil.rope->SolverIndices()) solver.Positions()[static_cast<size_t>(i)].x += 1;
  EXPECT_EQ(coil.path->Section(0.5f).position, before) << "no step yet: the kept curve";
  coil.w.Steps(1);
  // The particles moved by 1; half of that is asked, because the step moves them as well.
  EXPECT_GT(Vector3::Distance(coil.path->Section(0.5f).position, before), 0.5f);
}

TEST(RopePathFrames, CoincidentParticlesGiveFiniteFramesHangingDown) {
  RopeWorld w;
  Rope* rope = HangRope(w.Root(), {0, 3, 0}, RopeBlueprint::Straight({0, 0, 0}, {0, -1, 0}, 6, 0.02f, 0.1f), "Rope", false);
  // With the object turned, a fallback normal taken in world space would not read as Forward
  // below.
  rope->GetTransform()->SetRotation(Quaternion::Euler({0, 90, 0}));
  auto* path = rope->GetGameObject()->AddComponent<RopePath>();
  // Puts every particle on one point in each substep and pins it, so that the solver cannot spread
  // them again before the path is read.
  rope->OnSubstep().Add([&](Rope& r, float) {
    for (int i : r.SolverIndices()) {
      w.Solver().Positions()[static_cast<size_t>(i)] = Vector4(1, 1, 1, 0);
      w.Solver().InvMasses()[static_cast<size_t>(i)] = 0;
    }
  });
  w.Steps(1);
  for (float mu : {0.0f, 0.3f, 1.0f}) {
    const RopeFrame f = path->Section(mu);
    EXPECT_EQ(f.tangent, Vector3::Down());
    EXPECT_EQ(f.normal, Vector3::Forward());
    EXPECT_NEAR(f.binormal.Magnitude(), 1, 1e-5f);
    // (1, 1, 1) is in solver space, so it goes through the root to world and from there into the
    // rope's space.
    EXPECT_LT(Vector3::Distance(f.position, rope->GetTransform()->InverseTransformPoint(w.Root()->TransformPoint({1, 1, 1}))), 1e-4f);
  }
}

}  // namespace
