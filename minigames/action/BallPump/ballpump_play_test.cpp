// The pump game played headless through the test driver on every level: the reference hand wins by
// the bar's band (and once by the ball's size), and loses by holding until the ball bursts.
#include "ballpump_test_support.h"

namespace {

using namespace ballpump_test;

TEST(BallPumpPlay, ReleasingInTheBandWinsEveryLevelAfterTheSequence) {
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE("level index " + std::to_string(level));
    // The first level runs with the hint still unseen, the others with its key already set.
    BallPumpGame g(AtLevel(level, {}, /*tutorialSeen*/ level != 0));
    const int64_t start = g.Balance();
    const int counter = Prefs::GetInt("BallPumpLevelManager");
    const int completed = Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY);
    // 0.55 lies inside the winning band of 0.5 to 0.75, clear of its excluded lower edge.
    ASSERT_TRUE(g.HoldUntil([&] { return g.BarValue() > 0.55f; }));
    g.Release();
    g.Game().Step(1);
    const float releasedAt = Time::UnscaledTime();
    ASSERT_TRUE(g.Game().StepUntil([&] { return !g.FinishPending(); }, 60));
    // Read on the frame the finish fires, since the clock runs on after the coins are paid.
    const float timeAtFinish = g.Manager().TotalTime;
    ASSERT_TRUE(g.StepUntilEnded(400));
    ASSERT_TRUE(g.Completed());
    // Half a second of pending finish, then the completion routine's waits of 0.25 s and 2 s.
    EXPECT_NEAR(g.Shows().back().unscaledTime - releasedAt, 2.75f, 0.05f);
    EXPECT_EQ(g.Balance(), start + GameManager::CoinsFor(timeAtFinish));
    // 85 to 115 coins means about 0.87 to 1.18 s of play.
    EXPECT_NEAR(static_cast<float>(g.Balance() - start), 100.0f, 15.0f);
    g.Game().StepSeconds(1.0);
    Playframe::UI()->OnLevelCompletedNextClicked();
    g.Game().Step(3);
    EXPECT_EQ(Prefs::GetInt("BallPumpLevelManager"), counter + 1);
    EXPECT_EQ(Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY), completed + 1);
  }
}

TEST(BallPumpPlay, ReleasingOnceTheBallIsFullWinsBySize) {
  BallPumpGame g(AtLevel(3));
  const int64_t start = g.Balance();
  ASSERT_TRUE(g.HoldUntil([&] { return g.Blend() == 0; }));
  EXPECT_LT(g.Scale(), 1.1f);
  // The bar is at or past the band's end, so only the full ball can win here.
  EXPECT_GE(g.BarValue(), 0.75f);
  g.Release();
  g.Game().Step(1);
  ASSERT_TRUE(g.FinishPending());
  ASSERT_TRUE(g.Game().StepUntil([&] { return !g.FinishPending(); }, 60));
  const float timeAtFinish = g.Manager().TotalTime;
  ASSERT_TRUE(g.StepUntilEnded(400));
  EXPECT_TRUE(g.Completed());
  EXPECT_EQ(g.Balance(), start + GameManager::CoinsFor(timeAtFinish));
  // 24 to 36 coins, so roughly 2.8 to 4.2 s: filling the ball pays less than stopping in the band.
  EXPECT_NEAR(static_cast<float>(g.Balance() - start), 30.0f, 6.0f);
}

TEST(BallPumpPlay, HoldingUntilTheBallBurstsFailsEveryLevelWithNoCoins) {
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE("level index " + std::to_string(level));
    BallPumpGame g(AtLevel(level));
    const int64_t start = g.Balance();
    ASSERT_TRUE(g.HoldUntil([&] { return g.TheBall().Fragments() != nullptr; }));
    ASSERT_TRUE(g.StepUntilEnded(120));
    EXPECT_TRUE(g.Failed());
    EXPECT_FALSE(g.Completed());
    g.Release();
    // A late finish would need half a second, so two seconds are enough to show that this release
    // pays nothing.
    g.Game().StepSeconds(2);
    EXPECT_EQ(g.Balance(), start);
    EXPECT_FALSE(g.Completed());
  }
}

}  // namespace
