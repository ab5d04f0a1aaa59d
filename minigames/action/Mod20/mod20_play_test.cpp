// The spin ball played headless through the test driver on each level: brisk swipes complete it,
// slow ones never do (the game has no failure).
#include "mod20_test_support.h"

namespace {

using namespace mod20_test;

TEST(Mod20Play, BriskSwipesFillTheMeterOnEveryLevelAndMoveTheRunOn) {
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE("level index " + std::to_string(level));
    Mod20Game g(AtLevel(level));
    const int64_t start = g.Balance();
    const int counter = Prefs::GetInt("Mod20LevelManager");
    const int completed = Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY);
    bool shown = false;
    for (int i = 0; i < 50 && !shown; ++i) {  // a swipe every 0.5 s for 25 s
      g.ReferenceSwipe();
      g.Game().Step(24);
      shown = g.Completed();
    }
    ASSERT_TRUE(shown);
    EXPECT_GE(g.Balance(), start + 10);
    EXPECT_LE(g.Balance(), start + 20);
    g.Game().StepSeconds(1.0);
    Playframe::UI()->OnLevelCompletedNextClicked();
    g.Game().Step(3);
    EXPECT_EQ(Prefs::GetInt("Mod20LevelManager"), counter + 1);
    EXPECT_EQ(Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY), completed + 1);
  }
}

TEST(Mod20Play, SwipesEveryTwoSecondsNeverEndTheLevel) {
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE("level index " + std::to_string(level));
    Mod20Game g(AtLevel(level));
    for (int i = 0; i < 30; ++i) {
      g.ReferenceSwipe();
      g.Game().Step(114);
      EXPECT_LT(g.Meter().barFillAmount, 0.79f);
    }
    EXPECT_FALSE(g.Manager().GameEnded);
    EXPECT_FALSE(g.Completed());
    EXPECT_FALSE(g.Failed());
  }
}

}  // namespace
