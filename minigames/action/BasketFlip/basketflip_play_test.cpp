// The trampoline dunk played headless through the test driver on every level: the reference
// player's flips land the legs on every mat and dunk; holding from the tap through the first
// landing turns the body upside down onto the mat and fails.
#include "basketflip_test_support.h"

namespace {

using namespace basketflip_test;

TEST(BasketFlipPlay, ReferenceFlipsWinEveryLevelAndMoveTheRunOn) {
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE("level index " + std::to_string(level));
    BasketFlipGame g(AtLevel(level));
    const int64_t start = g.Balance();
    const int counter = Prefs::GetInt("BasketFlipLevelManager");
    const int completed = Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY);
    std::vector<JumpHandler*> mats;
    for (auto& t : g.Level()._targets) mats.push_back(t.Get());
    ASSERT_TRUE(g.PlayToWin());
    ASSERT_TRUE(g.Completed());
    for (JumpHandler* mat : mats) EXPECT_TRUE(mat->IsDetected);
    // The awards (one per flip) stay, and the win bonus is 5 to 9.
    const int64_t bonus = g.Balance() - start - g.Manager().TotalFan();
    EXPECT_GE(g.Manager().TotalFan(), static_cast<int>(mats.size()));
    EXPECT_GE(bonus, 5);
    EXPECT_LE(bonus, 9);
    g.Game().StepSeconds(1.0);
    Playframe::UI()->OnLevelCompletedNextClicked();
    g.Game().Step(3);
    EXPECT_EQ(Prefs::GetInt("BasketFlipLevelManager"), counter + 1);
    EXPECT_EQ(Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY), completed + 1);
  }
}

TEST(BasketFlipPlay, HoldingThroughTheFirstLandingFailsEveryLevel) {
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE("level index " + std::to_string(level));
    BasketFlipGame g(AtLevel(level));
    const int64_t start = g.Balance();
    JumpHandler* first = g.Level()._targets.front().Get();
    ASSERT_TRUE(g.PlayToLose());
    EXPECT_TRUE(g.Failed());
    EXPECT_FALSE(g.Completed());
    EXPECT_FALSE(first->IsDetected);
    EXPECT_EQ(g.Balance(), start);
  }
}

}  // namespace
