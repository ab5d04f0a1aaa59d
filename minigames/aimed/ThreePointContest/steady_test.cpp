// Steady hold-mode play: frames of flight and of the rack roll allocate nothing; only the frames
// of the shot's events (launch, take) do.
#include "engine/testing/AllocationCounter.h"
#include "minigames/aimed/ThreePointContest/contest_test_support.h"

namespace {

using namespace contest_test;

TEST(ContestSteady, OnlyTheShotEventFramesAllocate) {
  for (bool v2 : {false, true}) {
    ContestOptions options;
    options.v2 = v2;
    ContestGame contest(options);
    ASSERT_TRUE(contest.Shoot(true));  // the first shot cycle warms the pools
    contest.Game().StepSeconds(2.0);
    ASSERT_TRUE(contest.Shoot(true));
    // The ball flies, the next one is taken 0.2 s later and the rack rolls: frames in between.
    uint64_t total = 0;
    int frames = 0;
    int allocating = 0;
    for (int i = 0; i < 64; ++i) {
      engine::testing::CountAllocations count;
      contest.Game().Step(1);
      total += count.Count();
      allocating += count.Count() > 0 ? 1 : 0;
      ++frames;
    }
    std::printf("%s: %llu allocations over %d frames (take, roll and flight)\n", v2 ? "V2" : "classic",
                static_cast<unsigned long long>(total), frames);
    EXPECT_LE(allocating, 4);
    EXPECT_LE(total, 64u);
  }
}

}  // namespace
