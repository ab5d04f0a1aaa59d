// The lanes game played headless through the test driver on every level: the reference swipes win
// it and no swipe loses it.
#include "runrun_test_support.h"

namespace {

using namespace runrun_test;

// Each level gets a fresh game and its own swipe list. The payout and both saved counters are
// compared as differences from values read before the first swipe, so what earlier levels left in
// the preferences does not matter.
TEST(RunRunPlay, ReferenceSwipesWinEveryLevelAndMoveTheRunOn) {
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE("level index " + std::to_string(level));
    RunRunGame g(AtLevel(level));
    const int64_t start = g.Balance();
    const int counter = Prefs::GetInt("RunRunLevelManager");
    const int completed = Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY);
    ASSERT_TRUE(g.PlaySwipes(ReferenceSwipes()[static_cast<size_t>(level)]));
    ASSERT_TRUE(g.StepUntilEnded(1800));
    EXPECT_TRUE(g.Completed());
    EXPECT_FALSE(g.Failed());
    bool dunked = false;
    // The swipes decide who carries the ball at the end, so a dunk from whichever lane counts.
    for (Lane lane : {Lane::Left, Lane::Middle, Lane::Right}) dunked = dunked || g.Runner(lane).HadDunk;
    EXPECT_TRUE(dunked);
    EXPECT_GE(g.Balance(), start + 10);
    EXPECT_LE(g.Balance(), start + 20);
    g.Game().StepSeconds(1.0);
    Playframe::UI()->OnLevelCompletedNextClicked();
    g.Game().Step(3);
    EXPECT_EQ(Prefs::GetInt("RunRunLevelManager"), counter + 1);
    EXPECT_EQ(Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY), completed + 1);
  }
}

TEST(RunRunPlay, NoSwipeLosesEveryLevelToTheMiddleDefender) {
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE("level index " + std::to_string(level));
    RunRunGame g(AtLevel(level));
    const int64_t start = g.Balance();
    // 1800 frames only bound the wait; the time check below demands a failure within 5 s of the
    // scene load. The balance must stay exactly as it was.
    ASSERT_TRUE(g.StepUntilEnded(1800));
    EXPECT_TRUE(g.Failed());
    EXPECT_FALSE(g.Completed());
    EXPECT_LT(Time::TimeSinceSceneLoad(), 5.0f);
    EXPECT_EQ(g.Balance(), start);
  }
}

}  // namespace
