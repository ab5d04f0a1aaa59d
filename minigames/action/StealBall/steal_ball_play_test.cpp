// StealBall loaded by its name and played headless by the reference players: one win, one loss.
#include "minigames/action/StealBall/steal_ball_test_support.h"

namespace {

using namespace steal_ball_test;

TEST(StealBallPlay, ATimelyTapWinsAndALateOneLosesEachWithItsPanel) {
  for (bool win : {true, false}) {
    SCOPED_TRACE(win ? "win" : "loss");
    StealBallGame g;
    EXPECT_EQ(g.SceneName(), "StealBall");
    const int64_t start = g.Balance();
    ASSERT_TRUE(g.TapWhen(win));
    ASSERT_TRUE(g.StepUntilEnded(400));
    EXPECT_EQ(g.Completed(), win);
    EXPECT_EQ(g.Failed(), !win);
    EXPECT_EQ(g.Balance(), start) << "no coins either way";
  }
}

}  // namespace
