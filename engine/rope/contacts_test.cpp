#include <gtest/gtest.h>

#include <cmath>

#include "engine/rope/testing/RopeRig.h"

using namespace engine;
using namespace engine::testing;

namespace {

struct WhirlCase {
  int ropes;
};

class Whirl : public ::testing::TestWithParam<WhirlCase> {};

TEST_P(Whirl, KnotsHoldTheirCrossingsAndKeepTheRopesApart) {
  WhirlRig rig(GetParam().ropes);
  RopeSolver& solver = rig.Solver();
  const auto& ropes = rig.Ropes();
  for (int i = 0; i < 100; ++i) rig.Frame(WhirlRig::kStep);  // the plugs take hold

  float closestWhirl = INFINITY;
  for (int i = 0; i < rig.WhirlSteps(); ++i) {
    rig.TurnPlugs();
    rig.Frame(WhirlRig::kStep);
    ASSERT_TRUE(AllFinite(solver)) << "whirl step " << i;
    closestWhirl = std::min(closestWhirl, ClosestContactRatio(solver));
  }
  EXPECT_GE(closestWhirl, 0.5f);
  std::vector<std::pair<size_t, size_t>> crossed;
  for (size_t a = 0; a < ropes.size(); ++a) {
    for (size_t b = a + 1; b < ropes.size(); ++b) {
      if (CrossingsXY(solver, *ropes[a], *ropes[b]) > 0) crossed.emplace_back(a, b);
    }
  }
  EXPECT_FALSE(crossed.empty()) << "the whirl knots the ropes";
  const int braid = CrossingsXY(solver, *ropes[0], *ropes[1]);

  for (int i = 0; i < 100; ++i) rig.Frame(WhirlRig::kStep);  // still for 0.5 s
  float closestHold = INFINITY;
  for (int i = 0; i < 1500; ++i) {  // a 30 s hold
    rig.Frame(0.02f);
    ASSERT_TRUE(AllFinite(solver)) << "hold step " << i;
    closestHold = std::min(closestHold, ClosestContactRatio(solver));
  }
  EXPECT_GE(closestHold, 0.9f);
  // The plug holds its five particles 0.05 apart, so only the rest of the rope keeps its length.
  for (const Rope* rope : ropes) {
    const auto [length, rest] = FreeLength(solver, *rope);
    EXPECT_NEAR(length, rest, 0.02f * rest) << rope->Name();
  }
  for (const auto& [a, b] : crossed) {
    EXPECT_GT(CrossingsXY(solver, *ropes[a], *ropes[b]), 0) << "ropes " << a << " and " << b << " still cross";
  }
  if (ropes.size() == 2) {
    EXPECT_GE(braid, 6) << "at the end of the whirl";
    EXPECT_GE(CrossingsXY(solver, *ropes[0], *ropes[1]), 6) << "after the hold";
  }
}

INSTANTIATE_TEST_SUITE_P(Ropes, Whirl, ::testing::Values(WhirlCase{2}, WhirlCase{3}, WhirlCase{4}),
                         [](const auto& info) { return std::to_string(info.param.ropes) + "Ropes"; });

}  // namespace
