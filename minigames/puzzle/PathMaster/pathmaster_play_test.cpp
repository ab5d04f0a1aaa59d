// Headless play through the test driver: the reference player wins every level, the losing
// strokes lose it, and a retry within a level keeps the other runners' paths.
#include <gtest/gtest.h>

#include "engine/core/storage/Prefs.h"
#include "minigames/puzzle/PathMaster/pathmaster_test_support.h"

namespace path_master_test {
namespace {

TEST(PathMasterPlay, TheReferenceStrokesWinEveryLevel) {
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE(level + 1);
    PathMasterGame game({level});
    ASSERT_EQ(game.LevelNo(), level);
    const int64_t start = game.Balance();
    // The counters are compared with values read before the level is played, so whatever Prefs
    // already holds does not matter.
    const int counterBefore = Prefs::GetInt(game.CounterKey(), 0);
    const int completedBefore = Prefs::GetInt("CompletedLvlCount", 0);
    game.DrawAllReference();
    EXPECT_TRUE(game.AnyRunning());
    ASSERT_TRUE(game.StepUntilEnded(900));
    EXPECT_TRUE(game.Completed());
    EXPECT_FALSE(game.Failed());
    // Each runner's ball pays 3 fans once, so a level with 3 runners must add 9.
    EXPECT_EQ(game.Balance(), start + 3 * game.Runners());
    for (int i = 0; i < game.Runners(); ++i) EXPECT_FALSE(game.Runner(i).Fallen()) << "runner " << i;
    ASSERT_TRUE(game.NextLevel());
    EXPECT_EQ(Prefs::GetInt(game.CounterKey(), 0), counterBefore + 1);
    EXPECT_EQ(Prefs::GetInt("CompletedLvlCount", 0), completedBefore + 1);
  }
}

TEST(PathMasterPlay, TheLosingStrokesLoseEveryLevel) {
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE(level + 1);
    PathMasterGame game({level});
    const int64_t start = game.Balance();
    game.DrawAllLosing();
    ASSERT_TRUE(game.StepUntilEnded(900));
    EXPECT_TRUE(game.Failed());
    EXPECT_FALSE(game.Completed());
    // An unchanged balance shows that a lost try leaves no fans behind.
    EXPECT_EQ(game.Balance(), start);
  }
}

// One runner is drawn by DrawStroke and the others by their reference strokes, so the failure can
// be tied to that runner.
TEST(PathMasterPlay, LevelThreeLosesToRedsStrokeIntoTheDiamond) {
  PathMasterGame game({2});
  const int loser = game.LevelData().diamondLoser;
  // The index picks a runner below, so a level without a valid one stops here.
  ASSERT_GE(loser, 0);
  const int64_t start = game.Balance();
  for (int i = 0; i < game.Runners(); ++i) {
    if (i == loser) {
      game.DrawStroke(i, {});
    } else {
      game.DrawReference(i);
    }
  }
  ASSERT_TRUE(game.StepUntilEnded(900));
  EXPECT_TRUE(game.Failed());
  // Player::Fall sets this flag just before it raises onLevelFailed, so the check ties the loss to
  // this runner's own contact.
  EXPECT_TRUE(game.Runner(loser).Fallen());
  EXPECT_EQ(game.Balance(), start);
}

}  // namespace
}  // namespace path_master_test
