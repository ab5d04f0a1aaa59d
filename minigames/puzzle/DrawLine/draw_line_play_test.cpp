// DrawLine played headless through the test driver: the reference stroke wins every level, a short
// stroke away from the flight loses to "Finish", and a V under level 1's ball loses at rest.
#include <cmath>

#include "engine/core/storage/Prefs.h"
#include "minigames/puzzle/DrawLine/draw_line_test_support.h"
#include "shell/flow/GameMaster.h"

namespace {

using namespace draw_line_test;

TEST(DrawLinePlay, TheReferenceStrokeWinsEveryLevel) {
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    DrawLineOptions options;
    options.activeLevel = level;
    DrawLineGame game(options);
    const int64_t start = game.Balance();
    const std::string counterKey = game.CounterKey();
    const int counter = Prefs::GetInt(counterKey);
    const int completed = Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY);
    game.DrawReferenceStroke();
    ASSERT_TRUE(game.StepUntilEnded(900));
    EXPECT_TRUE(game.Completed());
    // Won inside the cup, above its floor.
    const Vector2 cup = game.LevelData().cupFloorCentre;
    EXPECT_LT(std::fabs(game.BallPosition().x - cup.x), 0.6f);
    EXPECT_GT(game.BallPosition().y, cup.y);
    EXPECT_EQ(game.Balance(), start + 15);
    ASSERT_TRUE(game.NextLevel());
    EXPECT_EQ(Prefs::GetInt(counterKey), counter + 1);
    EXPECT_EQ(Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY), completed + 1);
  }
}

TEST(DrawLinePlay, AShortStrokeAwayFromTheFlightLosesToFinish) {
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    DrawLineOptions options;
    options.activeLevel = level;
    DrawLineGame game(options);
    const int64_t start = game.Balance();
    ASSERT_TRUE(game.StepUntilLaunched());
    // High on the ball's side, below the template's bar, where no flight passes.
    const float side = game.LevelData().ballLaunchPoint.x < 0 ? -1.0f : 1.0f;
    game.Stroke({side * 3.0f, 4.2f}, {side * 2.6f, 4.2f}, 4);
    ASSERT_TRUE(game.StepUntilEnded(900));
    EXPECT_TRUE(game.Failed());
    EXPECT_FALSE(game.Completed());
    EXPECT_EQ(game.Balance(), start);
    EXPECT_EQ(game.Haptics().back(), HapticKind::Failure);
  }
}

TEST(DrawLinePlay, AVUnderLevelOnesBallLosesAtRest) {
  DrawLineGame game;
  ASSERT_TRUE(game.StepUntilLaunched());
  game.Polyline({{-3.0f, 1.3f}, {-2.0f, 0.0f}, {-1.0f, 1.3f}});
  ASSERT_TRUE(game.StepUntilEnded(900));
  EXPECT_TRUE(game.Failed());
  EXPECT_GT(game.Ball().ballStuckTime, DrawLineBall::STUCK_SECONDS);
  EXPECT_NEAR(game.BallPosition().x, -2.0f, 0.3f);
}

TEST(DrawLinePlay, FreeFlightMissesTheCupOnEveryLevel) {
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    DrawLineOptions options;
    options.activeLevel = level;
    DrawLineGame game(options);
    ASSERT_TRUE(game.StepUntilLaunched());
    // A tap far from everything ends the frozen start without a line on the flight.
    game.Stroke({-3.2f, 4.2f}, {-3.1f, 4.2f}, 1);
    ASSERT_TRUE(game.StepUntilEnded(900));
    EXPECT_TRUE(game.Failed());
    EXPECT_GT(std::fabs(game.BallPosition().x - game.LevelData().cupFloorCentre.x), 0.6f);
  }
}

}  // namespace
