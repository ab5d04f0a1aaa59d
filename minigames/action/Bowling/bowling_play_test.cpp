// Bowling played headless through the test driver: the reference player's straight roll on every
// level, the arrow's whole range, and the blocked-lane fixture that nothing ends.
#include "minigames/action/Bowling/bowling_test_support.h"

namespace {

using namespace bowling_test;

TEST(BowlingPlay, EveryLevelIsWonByAStraightRollAndMovesTheRunOn) {
  for (int level = 0; level < 3; ++level) {
    SCOPED_TRACE("level index " + std::to_string(level));
    BowlingGame g(AtLevel(level));
    const int64_t start = g.Balance();
    // Read after the boot, so the checks below measure only what this level adds.
    const int counter = Prefs::GetInt("BowlingLevelManager");
    const int completed = Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY);
    ASSERT_TRUE(g.TapWhenStraight());
    ASSERT_TRUE(g.StepUntilEnded(900));
    EXPECT_TRUE(g.Completed());
    EXPECT_FALSE(g.Failed());
    // One win pays 5 to 9 coins, both ends included.
    EXPECT_GE(g.Balance(), start + 5);
    EXPECT_LE(g.Balance(), start + 9);
    EXPECT_GE(g.HitPins(), 1);
    // Leaves a second after the end before Next is clicked; the counters are checked only after
    // that click.
    g.Game().StepSeconds(1.0);
    Playframe::UI()->OnLevelCompletedNextClicked();
    g.Game().Step(3);
    EXPECT_EQ(Prefs::GetInt("BowlingLevelManager"), counter + 1);
    EXPECT_EQ(Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY), completed + 1);
  }
}

TEST(BowlingPlay, EveryArrowAngleReachesTheBackWallWithinSixSecondsOnEveryLevel) {
  for (int level = 0; level < 3; ++level) {
    for (int k = 0; k < 9; ++k) {
      // Nine angles in steps of 5: k = 0 gives -20, k = 4 gives 0 and k = 8 gives 20.
      const float theta = -20 + 5.0f * static_cast<float>(k);
      SCOPED_TRACE("level " + std::to_string(level + 1) + ", arrow " + std::to_string(theta));
      BowlingGame g(AtLevel(level));
      g.RollAt(theta);
      // 360 steps are six seconds at 60 a second. It waits for the win to start, not for the end
      // panel.
      EXPECT_TRUE(g.Game().StepUntil([&] { return g.WinStarted(); }, 360));
    }
  }
}

TEST(BowlingPlay, ABlockedLaneLeavesTheLevelRunningWithNoPanel) {
  BowlingLayout layout;
  layout.blockedLane = true;
  BowlingGame g(AtLevel(0, layout));
  ASSERT_TRUE(g.TapWhenStraight());
  // Longer than the 900 steps (15 s) a normal win is allowed, so a late ending would show.
  g.Game().StepSeconds(20);
  EXPECT_FALSE(g.Ended());
  EXPECT_FALSE(g.WinStarted());
  EXPECT_EQ(g.HitPins(), 0);
}

}  // namespace
