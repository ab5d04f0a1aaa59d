/*
 * Checks how blueprints are built, refused and shared. The first two tests need no world: they
 * compare built particles with hand-worked positions and spoil a good blueprint in one place at a
 * time to read the fault that Validate returns. The last one hangs two ropes on one shared
 * blueprint and gives one of them an altered copy, which must reach that rope's solver data and
 * nothing else.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/rope/testing/RopeRig.h"

using namespace engine;
using namespace engine::testing;

namespace {

TEST(RopeBlueprintBuild, StraightAndThroughSpaceParticlesEvenlyByArcLength) {
  // Five particles over one unit make four elements of 0.25, with particle 2 halfway at -0.5; a
  // mass of 0.5 gives an inverse mass of 2.
  const RopeBlueprint straight = RopeBlueprint::Straight({0, 0, 0}, {0, -1, 0}, 5, 0.05f, 0.5f);
  EXPECT_EQ(straight.Validate(), "");
  ASSERT_EQ(straight.ParticleCount(), 5);
  EXPECT_EQ(straight.positions[2], Vector3(0, -0.5f, 0));
  EXPECT_EQ(straight.elements.size(), 4u);
  for (const RopeElement& e : straight.elements) EXPECT_FLOAT_EQ(e.restLength, 0.25f);
  EXPECT_FLOAT_EQ(straight.invMasses[0], 2.0f);
  EXPECT_FLOAT_EQ(straight.radii[4], 0.05f);
  EXPECT_EQ(straight.phases[3], 0);

  // The two legs are 1 and 2 long, so seven particles lie 3 / 6 = 0.5 apart and particle 2 falls
  // exactly on the corner.
  const Vector3 corner[] = {{0, 0, 0}, {1, 0, 0}, {1, 2, 0}};
  const RopeBlueprint through = RopeBlueprint::Through(corner, 7, 0.05f, 0.5f);
  EXPECT_EQ(through.Validate(), "");
  const Vector3 expected[] = {{0, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}, {1, 0.5f, 0}, {1, 1, 0}, {1, 1.5f, 0}, {1, 2, 0}};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(through.positions[static_cast<size_t>(k)], expected[k]) << k;
  EXPECT_FLOAT_EQ(through.RestLength(), 3.0f);
}

TEST(RopeBlueprintBuild, ValidateNamesTheFirstFault) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    std::function<void(RopeBlueprint&)> spoil;
    const char* fault;
  };
  // Coincidence is tried from both sides: two points that meet while the rest length is kept, and
  // a rest length of 0 while the points stay apart. An empty string from Validate means no fault,
  // so it matches none of these texts.
  const Case cases[] = {
      {"one particle", [](RopeBlueprint& b) { b = RopeBlueprint::Straight({0, 0, 0}, {0, -1, 0}, 1, 0.05f, 1); }, "at least 2"},
      {"non-finite point", [&](RopeBlueprint& b) { b.positions[2].y = nan; }, "non-finite position at particle 2"},
      {"coincident neighbours", [](RopeBlueprint& b) { b.positions[3] = b.positions[2]; }, "coincident"},
      {"zero rest length", [](RopeBlueprint& b) { b.elements[1].restLength = 0; }, "coincident"},
      {"negative radius", [](RopeBlueprint& b) { b.radii[1] = -0.1f; }, "radius at particle 1"},
      {"negative mass", [](RopeBlueprint& b) { b = RopeBlueprint::Straight({0, 0, 0}, {0, -1, 0}, 5, 0.05f, -1); }, "mass"},
      {"short array", [](RopeBlueprint& b) { b.phases.pop_back(); }, "per-particle arrays"},
      {"unlinked elements", [](RopeBlueprint& b) { b.elements[2].particle2 = 0; }, "consecutive"},
      {"missing element", [](RopeBlueprint& b) { b.elements.pop_back(); }, "elements"},
  };
  for (const Case& c : cases) {
    // Built anew for each case, since a spoiler changes it in place.
    RopeBlueprint bp = RopeBlueprint::Straight({0, 0, 0}, {0, -1, 0}, 5, 0.05f, 1);
    c.spoil(bp);
    EXPECT_NE(bp.Validate().find(c.fault), std::string::npos) << c.name << ": " << bp.Validate();
  }
}

TEST(RopeBlueprintShare, ACopyAssignedToOneRopeChangesOnlyThatRope) {
  RopeWorld w;
  auto shared = std::make_shared<const RopeBlueprint>(RopeBlueprint::Straight({0, 0, 0}, {0, -1, 0}, 11, 0.05f, 0.1f));
  Rope* a = HangRope(w.Root(), {-1, 3, 0}, *shared, "A");
  Rope* b = HangRope(w.Root(), {1, 3, 0}, *shared, "B");
  // HangRope was given the blueprint by value, so both ropes are now handed the same pointer; the
  // identity checks on b further down depend on it.
  a->SetBlueprint(shared);
  b->SetBlueprint(shared);
  w.Steps(5);
  RopeSolver& solver = w.Solver();
  const size_t probe = static_cast<size_t>(a->SolverIndices()[6]);
  // Values the blueprint does not hold (its inverse mass is 10), so a reassignment that reset the
  // live particle state would show.
  solver.Velocities()[probe] = Vector4(0.5f, 0, 0, 0);
  solver.InvMasses()[probe] = 3;
  // Copied out, because the spans look into the live arrays and would follow any change.
  const std::vector<Vector4> before(solver.Positions().begin(), solver.Positions().end());
  const std::vector<int> indicesBefore(a->SolverIndices().begin(), a->SolverIndices().end());

  // The copy is altered before it is assigned and keeps its 11 particles; another count would be
  // refused, as at the end of this test.
  auto copy = std::make_shared<RopeBlueprint>(*shared);
  std::fill(copy->phases.begin(), copy->phases.end(), 7);
  std::fill(copy->radii.begin(), copy->radii.end(), 0.03f);
  for (RopeElement& e : copy->elements) e.restLength = 0.09f;
  ASSERT_TRUE(a->SetBlueprint(copy));

  for (int i : a->SolverIndices()) {
    EXPECT_EQ(solver.Phases()[static_cast<size_t>(i)], 7);
    EXPECT_EQ(solver.Radii()[static_cast<size_t>(i)], 0.03f);
  }
  for (const RopeElement& e : a->Elements()) EXPECT_EQ(e.restLength, 0.09f);
  for (int i : b->SolverIndices()) EXPECT_EQ(solver.Phases()[static_cast<size_t>(i)], 0);
  for (const RopeElement& e : b->Elements()) EXPECT_NEAR(e.restLength, 0.1f, 1e-6f);
  EXPECT_EQ(shared->phases[0], 0) << "the shared blueprint is never changed";
  EXPECT_EQ(std::vector<int>(a->SolverIndices().begin(), a->SolverIndices().end()), indicesBefore);
  // Exact equality is fair: no step lies between the copy and this line, so the assignment alone
  // could have moved a particle.
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(solver.Positions()[i].y, before[i].y);
  EXPECT_EQ(solver.Velocities()[probe].x, 0.5f);
  EXPECT_EQ(solver.InvMasses()[probe], 3);
  EXPECT_EQ(b->Blueprint(), shared);

  // One particle more than the rope has: refused, and the rope keeps the shared blueprint.
  auto longer = std::make_shared<const RopeBlueprint>(RopeBlueprint::Straight({0, 0, 0}, {0, -1, 0}, 12, 0.05f, 0.1f));
  EXPECT_FALSE(b->SetBlueprint(longer));
  EXPECT_TRUE(w.Game().Log().Contains(LogLevel::Error, "12 particles refused"));
  EXPECT_EQ(b->Blueprint(), shared);
  EXPECT_EQ(b->ParticleCount(), 11);
}

}  // namespace
