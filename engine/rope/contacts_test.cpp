/*
 * Checks rope contacts by running whole scenes and keeping the worst contact ratio seen on the
 * way. The whirl knots two to four ropes by turning their plugs, then holds them still and checks
 * that crossings, distances and lengths last. The drag pulls one rope through another, with
 * different phases, which must collide, and with the same phase, which must not. A last test runs
 * the whirl twice and compares the results exactly.
 */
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
    // The minimum over all steps is kept, as an overlap that lasts one step would be gone from the
    // final state.
    closestWhirl = std::min(closestWhirl, ClosestContactRatio(solver));
  }
  // Looser than the 0.9 asked of the hold, since the plugs are still dragging the ropes here.
  EXPECT_GE(closestWhirl, 0.5f);
  // Pairs that cross when the whirl ends; the same pairs must still cross after the hold, or a
  // rope has slipped through another.
  std::vector<std::pair<size_t, size_t>> crossed;
  for (size_t a = 0; a < ropes.size(); ++a) {
    for (size_t b = a + 1; b < ropes.size(); ++b) {
      if (CrossingsXY(solver, *ropes[a], *ropes[b]) > 0) crossed.emplace_back(a, b);
    }
  }
  EXPECT_FALSE(crossed.empty()) << "the whirl knots the ropes";
  // Taken before the hold begins, but judged only in the run with two ropes.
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
    // The rest length is that of the same free part, and 2% of it is the stretch allowed after the
    // hold.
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

namespace {

// A hanging rope at x = 0 and a second rope whose end is dragged through its middle at 20 m/s,
// 3 cm in front of it (exactly in one plane the hanging rope could not slip round the end).
struct Drag {
  RopeWorld w;
  Rope* hanging = nullptr;
  Rope* dragged = nullptr;
  Transform* hand = nullptr;
  float closest = INFINITY;
  float hangingMaxX = 0;

  // The hanging rope has phase 1; the dragged one gets 1 or 2, and that is the only difference
  // between the two drag tests.
  explicit Drag(bool samePhase) {
    RopeBlueprint down = RopeBlueprint::Straight({0, 0, 0}, {0, -2, 0}, 21, 0.05f, 0.1f);
    std::fill(down.phases.begin(), down.phases.end(), 1);
    hanging = HangRope(w.Root(), {0, 3, 0}, down, "Hanging");
    RopeBlueprint across = RopeBlueprint::Straight({0, 0, 0}, {1, 0, 0}, 11, 0.05f, 0.1f);
    std::fill(across.phases.begin(), across.phases.end(), samePhase ? 1 : 2);
    // Starts at x = -2 and is one unit long, so its last particle lies at (-1, 2, 0.03), just
    // where the hand is put. The grip therefore starts without a jerk.
    dragged = HangRope(w.Root(), {-2, 2, 0.03f}, across, "Dragged", false);
    GameObject* handObject = GameObject::Create("Hand");
    hand = handObject->GetTransform();
    hand->SetPosition({-1, 2, 0.03f});
    auto* grip = handObject->AddComponent<RopeAttachment>();
    grip->rope = dragged;
    grip->target = hand;
    // Counts from the end: the last particle is held.
    grip->particleIndex = -1;
  }
  void Run() {
    // 2.8 m at 20 m/s, then 0.6 s still.
    for (int i = 0; i < 37; ++i) {
      // 0.4 a step takes the hand from x = -1 to 1.8 in seven steps; it passes the hanging rope at
      // x = 0 during the third.
      if (i < 7) hand->SetPosition(hand->Position() + Vector3(20 * 0.02f, 0, 0));
      w.Steps(1);
      closest = std::min(closest, ClosestContactRatio(w.Solver(), true));
      // The furthest any hanging particle was pushed along the drag, at any time; it tells a
      // caught rope from one that felt nothing.
      for (int k = 0; k < hanging->ParticleCount(); ++k) hangingMaxX = std::max(hangingMaxX, w.WorldPoint(*hanging, k).x);
    }
  }
};

TEST(RopeContacts, ARopeDraggedThroughAnotherPhaseCatchesOnItAndNeverOverlaps) {
  Drag drag(false);
  drag.Run();
  EXPECT_GE(drag.closest, 0.9f);
  EXPECT_GT(drag.hangingMaxX, 0.3f) << "the hanging rope was carried along";
  EXPECT_TRUE(AllFinite(drag.w.Solver()));
}

TEST(RopeContacts, RopesOfOnePhasePassThroughEachOther) {
  Drag drag(true);
  drag.Run();
  EXPECT_LT(drag.closest, 0.5f) << "they overlapped on the way";
  EXPECT_LT(drag.hangingMaxX, 1e-3f) << "the hanging rope never felt it";
  // The whole dragged rope has to end beyond the hanging one, so it went through and did not stay
  // behind.
  for (int k = 0; k < drag.dragged->ParticleCount(); ++k) EXPECT_GT(drag.w.WorldPoint(*drag.dragged, k).x, 0.1f);
}

// Both runs build their own rig, so any difference must come from the stepping itself; the floats
// are compared without tolerance.
TEST(RopeContacts, TheWhirlIsDeterministic) {
  auto run = [] {
    WhirlRig rig(3);
    for (int i = 0; i < rig.WhirlSteps(); ++i) {
      rig.TurnPlugs();
      rig.Frame(WhirlRig::kStep);
    }
    for (int i = 0; i < 50; ++i) rig.Frame(0.02f);
    const auto p = rig.Solver().Positions();
    // Copied before returning, because the span looks into a solver that dies with the rig.
    return std::vector<Vector4>(p.begin(), p.end());
  };
  const auto first = run();
  const auto second = run();
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].x, second[i].x);
    EXPECT_EQ(first[i].y, second[i].y);
    EXPECT_EQ(first[i].z, second[i].z);
  }
}

}  // namespace
