// FlappyDunk played headless through the test driver, after the opening fade, with the fixed seed:
// the reference player wins every level; one tap loses to the floor; flying high loses by misses.
#include <algorithm>

#include "minigames/aimed/FlappyDunk/flappy_test_support.h"

namespace {

using namespace flappy_test;

TEST(FlappyDunkPlay, TheReferencePlayerWinsEveryLevelWithinOnePassOfItsPool) {
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE("level index " + std::to_string(level));
    FlappyGame game(AtLevel(level));
    const int required = game.Layout().basketsRequired[static_cast<size_t>(level)];
    const int pool = game.Layout().hoopsPerLevel[static_cast<size_t>(level)];
    const int64_t start = game.Boot().Balance();
    const int counter = Prefs::GetInt("FlappyDunkLevelManager");
    const int completed = Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY);
    ReferencePlayer player(game.Game(), game.Layout());
    ASSERT_TRUE(player.PlayToEnd());
    EXPECT_EQ(game.Manager().Score(), required);
    EXPECT_EQ(game.Levels().amountOfMisses, 0);
    EXPECT_LE(static_cast<int>(player.placements.size()), pool) << "decided within one pass of the pool";
    // Layout rule 1: each basket 2.2–3.4 s after its hoop's placement, one per hoop.
    ASSERT_EQ(static_cast<int>(player.baskets.size()), required);
    for (size_t k = 0; k < player.baskets.size(); ++k) {
      EXPECT_EQ(player.baskets[k].hoop, player.placements[k].hoop) << k;
      EXPECT_GE(player.baskets[k].afterPlacement, 2.2) << k;
      EXPECT_LE(player.baskets[k].afterPlacement, 3.4) << k;
    }
    EXPECT_FALSE(game.Boot().Failed());
    ASSERT_TRUE(game.Game().StepUntil([&] { return game.Boot().Completed(); }, 120));
    EXPECT_EQ(game.Boot().Balance(), start + 5 * required);
    // The completed panel presses Next by itself, once.
    game.Game().StepSeconds(1.0);
    EXPECT_EQ(Prefs::GetInt("FlappyDunkLevelManager"), counter + 1);
    EXPECT_EQ(Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY), completed + 1);
  }
}

TEST(FlappyDunkPlay, OneTapThenNoneLosesToTheFloorWithTheFailedPanelAtOnce) {
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE("level index " + std::to_string(level));
    FlappyGame game(AtLevel(level));
    game.Tap();
    ASSERT_TRUE(game.Game().StepUntil([&] { return game.Ended(); }, 300));
    EXPECT_TRUE(game.Boot().Failed()) << "in the frame of the touch";
    EXPECT_FALSE(game.Boot().Completed());
    EXPECT_EQ(game.LastPulse(), HapticKind::Failure);
    EXPECT_EQ(game.Manager().Score(), 0);
  }
}

TEST(FlappyDunkPlay, FlyingHighClearsEveryHoopAndLosesAtTheLastAllowedMiss) {
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE("level index " + std::to_string(level));
    FlappyGame game(AtLevel(level));
    const int allowed = game.Levels().maxAmountOfMisses;
    game.Tap();
    float lowest = 100;
    int missesAtFailure = -1;
    for (int frame = 0; frame < 60 * 40 && !game.Ended(); ++frame) {
      game.FlyFrame(4.3f);
      if (game.Levels().LatestHoop() >= 0) lowest = std::min(lowest, game.BallPosition().y);
      if (game.Boot().Failed() && missesAtFailure < 0) missesAtFailure = game.Levels().amountOfMisses;
    }
    ASSERT_TRUE(game.Ended());
    EXPECT_TRUE(game.Boot().Failed());
    EXPECT_EQ(missesAtFailure, allowed);
    EXPECT_EQ(game.Manager().Score(), 0);
    // Layout rule 3: kept at about 4.3 m and up, the ball's bottom passes over every hoop part.
    EXPECT_GE(lowest - game.Layout().ballRadius, game.Levels().hoopMax + game.Layout().BoardTop()) << lowest;
  }
}

}  // namespace
