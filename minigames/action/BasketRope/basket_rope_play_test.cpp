// BasketRope played headless through the test driver on every level: the reference player's
// release at the layout's reference cut wins and moves the run on; a release at a losing moment
// (just after the input opens) fails and leaves the balance where it was.
#include "minigames/action/BasketRope/basket_rope_test_support.h"

namespace {

using namespace basket_rope_test;

TEST(BasketRopePlay, TheReferenceCutWinsEveryLevelAndMovesTheRunOn) {
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    const BasketRopeLevelRow row = BasketRopeLayout{}.levels[level];
    BasketRopeGame g(AtLevel(level));
    const int64_t start = g.Balance();
    const int counter = Prefs::GetInt("BasketRopeLevelManager");
    const int completed = Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY);
    ASSERT_TRUE(g.ReleaseAtCut(row.cutAngle, row.cutDirection));
    EXPECT_EQ(g.Settle(), Outcome::Won);
    ASSERT_TRUE(g.StepUntilEnded(900));
    EXPECT_TRUE(g.Completed());
    EXPECT_FALSE(g.Failed());
    EXPECT_GE(g.Balance(), start + 5);
    EXPECT_LE(g.Balance(), start + 9);
    g.Game().StepSeconds(1.0);
    Playframe::UI()->OnLevelCompletedNextClicked();
    g.Game().Step(3);
    EXPECT_EQ(Prefs::GetInt("BasketRopeLevelManager"), counter + 1);
    EXPECT_EQ(Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY), completed + 1);
  }
}

TEST(BasketRopePlay, ALosingReleaseFailsEveryLevelAndKeepsTheBalance) {
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    BasketRopeGame g(AtLevel(level));
    const int64_t start = g.Balance();
    // Every level's sweep loses on its first frames after the input opens.
    g.HoldDown();
    g.Game().Step(13);
    g.ReleaseNow();
    ASSERT_TRUE(g.Controller().IsCut());
    EXPECT_EQ(g.Settle(), Outcome::Lost);
    ASSERT_TRUE(g.StepUntilEnded(900));
    EXPECT_TRUE(g.Failed());
    EXPECT_FALSE(g.Completed());
    EXPECT_EQ(g.Balance(), start);
  }
}

}  // namespace
