// Steady hold-mode play after the first shot cycle: a whole shot cycle (hold, release, the shot's
// clip, launch, flight, the next take and the rack's roll) allocates nothing in this mode's code.
#include "engine/testing/AllocationCounter.h"
#include "minigames/aimed/ThreePointContest/contest_test_support.h"

namespace {

using namespace contest_test;

TEST(ContestSteady, AShotCycleAfterTheFirstAllocatesNothing) {
  for (bool v2 : {false, true}) {
    SCOPED_TRACE(v2 ? "V2" : "classic");
    ContestOptions options;
    options.v2 = v2;
    ContestGame contest(options);
    ASSERT_TRUE(contest.Shoot(true));  // the first shot cycle warms the pools
    ASSERT_TRUE(contest.WaitReady());
    // The second ball of the first rack: from the press to the third ball in the hand. The test
    // driver's log capture (a list that grows with every line, here the haptic pulses) is off, as
    // in the game.
    contest.Game().Log().StopCapture();
    uint64_t total = 0;
    {
      engine::testing::CountAllocations count;
      contest.Game().Press(ContestGame::Centre());
      contest.Game().StepSeconds(0.27);
      contest.Game().Release();
      contest.Game().Step(1);
      ASSERT_TRUE(contest.Game().StepUntil([&] { return contest.Ready(); }, 400));
      total = count.Count();
    }
    contest.Game().Log().StartCapture();
    EXPECT_EQ(total, 0u);
  }
}

}  // namespace
