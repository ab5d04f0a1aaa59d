// The tip-off played headless through the test driver on each of the five level counters, by the
// reference players: taps at the screen centre timed by the needle, and no tap at all.
#include "minigames/action/JumpBall/jump_ball_test_support.h"

#include "engine/core/storage/Prefs.h"

namespace {

using namespace jump_ball_test;

TEST(JumpBallPlay, EveryLevelIsWonByATimelyTapAndMovesTheRunOn) {
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE("level index " + std::to_string(level));
    JumpBallGame g(AtLevel(level));
    const int64_t start = g.Balance();
    const int counter = Prefs::GetInt("JumpBallLevelManager");
    const int completed = Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY);
    ASSERT_TRUE(g.TapWhen(/*win*/ true));
    ASSERT_TRUE(g.StepUntilEnded(600));
    EXPECT_TRUE(g.Completed());
    EXPECT_EQ(g.Balance(), start + 20);
    g.Game().StepSeconds(1.0);
    Playframe::UI()->OnLevelCompletedNextClicked();
    g.Game().Step(3);
    EXPECT_EQ(Prefs::GetInt("JumpBallLevelManager"), counter + 1);
    EXPECT_EQ(Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY), completed + 1);
  }
}

TEST(JumpBallPlay, EveryLevelIsLostByALateTapAndByNoTap) {
  for (int level = 0; level < 5; ++level) {
    for (bool tap : {true, false}) {
      SCOPED_TRACE("level index " + std::to_string(level) + (tap ? ", late tap" : ", no tap"));
      JumpBallGame g(AtLevel(level));
      const int64_t start = g.Balance();
      if (tap) ASSERT_TRUE(g.TapWhen(/*win*/ false));
      ASSERT_TRUE(g.StepUntilEnded(900));
      EXPECT_TRUE(g.Failed());
      EXPECT_FALSE(g.Completed());
      EXPECT_EQ(g.Balance(), start);
    }
  }
}

}  // namespace
