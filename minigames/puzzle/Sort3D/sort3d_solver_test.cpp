// The shipped levels on a plain tube model that moves through TubeRules: every level is won, the
// fewest moves of the small levels are found, the tutorial order wins level 0 and the layout rules hold.
#include <gtest/gtest.h>

#include <map>

#include "minigames/puzzle/Sort3D/Sort3DLayout.h"
#include "minigames/puzzle/Sort3D/sort3d_solver.h"

namespace {

using namespace sort3d_test;
using Basketball::BasketballSort3D::Sort3DLayout;

// Checks the data that the other tests lean on. Each colour has exactly capacity balls and the
// goal equals the number of colours, so reaching the goal means the whole board is sorted.
TEST(Sort3DLevels, EveryShippedLevelKeepsTheLayoutRules) {
  const Sort3DLayout layout;
  ASSERT_EQ(layout.levels.size(), 5u);
  EXPECT_TRUE(layout.levels[0].tutorial);
  for (size_t i = 0; i < layout.levels.size(); ++i) {
    SCOPED_TRACE("level " + std::to_string(i));
    const auto& level = layout.levels[i];
    if (i > 0) {
      EXPECT_FALSE(level.tutorial);
    }
    std::map<char, int> count;
    for (const std::string& tube : level.tubes) {
      EXPECT_LE(static_cast<int>(tube.size()), layout.capacity);
      for (char c : tube) {
        Basketball::BasketballSort3D::BallColor colour;
        EXPECT_TRUE(Sort3DLayout::ColourOf(c, colour)) << c;
        ++count[c];
      }
    }
    for (const auto& [c, n] : count) EXPECT_EQ(n, layout.capacity) << c;
    EXPECT_EQ(level.goal, static_cast<int>(count.size())) << "the goal is the number of colours";
    // A tube full at the start would count in CompletedTubes but not in the game, so the model and
    // the game would disagree about the win.
    EXPECT_EQ(CompletedTubes(level.tubes, layout.capacity), 0) << "no tube starts full of one colour";
  }
  EXPECT_EQ(layout.capacity, static_cast<int>(layout.slotY.size()));
  // −4096 is ~4095 in two's complement: bits 0 to 11 are clear, which makes 12 the lowest layer in
  // the mask.
  EXPECT_TRUE(Basketball::BasketballSort3D::Sort3DLayout{}.dragPlaceLayer >= 12) << "inside the tap mask -4096";
}

TEST(Sort3DSolver, WinsEveryLevelWithTheFewestMovesWhereTheSearchIsSmall) {
  const Sort3DLayout layout;
  // Indexed by level. Levels 0 to 2 are searched with weight 0, which is breadth-first, so these
  // counts are exact; later levels use weight 2 and are only checked for a win.
  const size_t fewest[] = {3, 10, 13};
  for (size_t i = 0; i < layout.levels.size(); ++i) {
    SCOPED_TRACE("level " + std::to_string(i));
    const auto& level = layout.levels[i];
    const TubeSolve plan = SolveTubes(level.tubes, layout.capacity, level.goal, i < 3 ? 0 : 2);
    ASSERT_TRUE(plan.solved);
    if (i < 3) {
      EXPECT_EQ(plan.moves.size(), fewest[i]);
    }
    Tubes t = level.tubes;
    // Replays the plan from the start, so the result doesn't rest on the solver's own bookkeeping.
    for (const TubeMove& m : plan.moves) ASSERT_TRUE(ApplyTubeMove(t, m, layout.capacity));
    EXPECT_EQ(CompletedTubes(t, layout.capacity), level.goal);
  }
}

// Two taps make one move, so the order must have an even length, and each pair must really move a
// ball.
TEST(Sort3DSolver, TheTutorialOrderIsAWinningTapSequence) {
  const Sort3DLayout layout;
  const auto& level = layout.levels[0];
  ASSERT_EQ(level.tutorialTubeOrder.size() % 2, 0u);
  Tubes t = level.tubes;
  for (size_t i = 0; i < level.tutorialTubeOrder.size(); i += 2) {
    ASSERT_TRUE(ApplyTubeMove(t, {level.tutorialTubeOrder[i], level.tutorialTubeOrder[i + 1]}, layout.capacity));
  }
  EXPECT_EQ(CompletedTubes(t, layout.capacity), level.goal);
}

}  // namespace
