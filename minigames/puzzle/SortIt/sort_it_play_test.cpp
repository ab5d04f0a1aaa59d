// SortIt played headless through the test driver by the reference player: the solver's moves as
// presses, 8-frame drags and releases on every shipped level.
#include "engine/core/storage/Prefs.h"
#include "minigames/puzzle/SortIt/sort_it_solver.h"
#include "minigames/puzzle/SortIt/sort_it_test_support.h"
#include "shell/flow/GameMaster.h"
#include "template/ui/UIModule.h"

namespace {

using namespace sort_it_test;

TEST(SortItPlay, TheReferencePlayerWinsEveryLevel) {
  const SortItLayout layout;
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    SortItOptions options;
    options.activeLevel = level;
    SortItGame game(options);
    ASSERT_EQ(game.Letters(), layout.levels[static_cast<size_t>(level)].shelves);
    const SolveResult plan = SolveLevel(layout.levels[static_cast<size_t>(level)].shelves);
    ASSERT_TRUE(plan.solved);
    const int64_t start = game.Balance();
    const int counter = Prefs::GetInt("SortItLevelManager");
    const int completed = Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY);
    Shelves model = game.Letters();
    for (const ShelfMove& m : plan.moves) {
      model = *ApplyMove(model, m);
      game.DragBall(m.fromShelf, m.fromSlot, game.SlotPosition(m.toShelf, m.toSlot));
      game.Game().StepSeconds(0.2);
      ASSERT_EQ(game.Letters(), model) << "the scene follows the model";
      game.ExpectBallsAtTheirSlots();
    }
    ASSERT_TRUE(game.StepUntilEnded(240));
    EXPECT_TRUE(game.Completed());
    EXPECT_EQ(game.Balance(), start + 15);
    // The completed panel moves on to the next level (by itself, or at Next in its text variant).
    ASSERT_TRUE(game.NextLevel());
    EXPECT_EQ(Prefs::GetInt("SortItLevelManager"), counter + 1);
    EXPECT_EQ(Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY), completed + 1);
  }
}

TEST(SortItPlay, NoLossExistsMovingOneBallBackAndForthShowsNoPanel) {
  SortItOptions options;
  options.activeLevel = 4;
  SortItGame game(options);
  const int64_t start = game.Balance();
  // Level 5's one hole is slot 4-5; its neighbour 4-4 moves in and out for a minute.
  for (double t = 0; t < 60.0;) {
    game.DragBall(3, 3, game.SlotPosition(3, 4));
    game.Game().StepSeconds(0.2);
    game.DragBall(3, 4, game.SlotPosition(3, 3));
    game.Game().StepSeconds(0.2);
    t += 2 * (0.2 + 10.0 / 60.0);
  }
  EXPECT_FALSE(game.Ended());
  EXPECT_EQ(game.Balance(), start);
}

}  // namespace
