// The shipped levels, solved on a plain shelf model that drops through ResolveDrop: every level
// reaches exactly 3 complete shelves, no state ever counts 4, and the layout rules hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "minigames/puzzle/SortIt/SortItLayout.h"
#include "minigames/puzzle/SortIt/sort_it_solver.h"

namespace {

using namespace sort_it_test;
using Basketball::SortIt::SortItLayout;

TEST(SortItLevels, EveryShippedLevelKeepsTheLayoutRules) {
  const SortItLayout layout;
  ASSERT_EQ(layout.levels.size(), 5u);
  for (size_t i = 0; i < layout.levels.size(); ++i) {
    SCOPED_TRACE("level " + std::to_string(i + 1));
    const Shelves& shelves = layout.levels[i].shelves;
    ASSERT_EQ(shelves.size(), layout.shelfY.size());
    size_t smallest = 100, balls = 0, holes = 0;
    std::map<char, int> count;
    for (const std::string& s : shelves) {
      smallest = std::min(smallest, s.size());
      for (char c : s) {
        if (c == '.') {
          ++holes;
        } else {
          ++balls, ++count[c];
          Basketball::SortIt::BallType type;
          EXPECT_TRUE(SortItLayout::ColourOf(c, type)) << c;
        }
      }
    }
    // Four complete shelves need at least 4 × smallest balls, and a move never adds one. With
    // 3-slot shelves that is 12, so such a level may hold 11 at most.
    EXPECT_LT(balls, 4 * smallest) << "4 complete shelves must be out of reach";
    EXPECT_GT(holes, 0u);
    EXPECT_EQ(CompleteShelves(shelves), 0) << "no shelf starts complete";
    // An absent colour counts as 0 and fails here too.
    for (char c : {'R', 'G', 'B'}) EXPECT_EQ(count[c], static_cast<int>(smallest)) << c << " fills one shelf exactly";
  }
}

TEST(SortItLevels, SlotBoxesLieInsideTheirBallsAndTheRaysMeetWhatTheRulesNeed) {
  const SortItLayout layout;
  // Half the box's diagonal. Below the ball's radius, no corner sticks out of a ball on the same
  // centre, so a ray from outside meets the ball before the slot.
  const float corner = std::sqrt(std::pow(layout.slotBox.x / 2, 2.0f) + std::pow(layout.slotBox.y / 2, 2.0f) +
                                 std::pow(layout.slotBox.z / 2, 2.0f));
  EXPECT_LT(corner, layout.ballRadius);
  EXPECT_GT(std::abs(-0.343f - layout.shelfZ), layout.ballRadius) << "the dragged ball's ray starts outside every ball";
  // A side ray meets the neighbour's ball, the neighbour's slot or the blocker, past its own ball.
  EXPECT_GT(layout.slotSpacing - layout.ballRadius, layout.ballRadius);
  // The neighbour's box begins half its width before its centre; that near face has to lie beyond
  // the edge of the ball the ray starts from.
  EXPECT_GT(layout.slotSpacing - layout.slotBox.x / 2, layout.ballRadius);
  EXPECT_GT(layout.blockerBeyond - layout.blockerSize.x / 2, layout.ballRadius);
}

TEST(SortItSolver, EveryLevelReachesExactlyThreeShelvesAndNeverFour) {
  const SortItLayout layout;
  // 0 means no exact count is claimed: the hole-filling search does not promise the fewest moves,
  // so those levels get an upper bound instead.
  const size_t fewest[] = {3, 3, 0, 0, 0};
  for (size_t i = 0; i < layout.levels.size(); ++i) {
    SCOPED_TRACE("level " + std::to_string(i + 1));
    const Shelves start = layout.levels[i].shelves;
    const SolveResult result = SolveLevel(start);
    ASSERT_TRUE(result.solved) << result.visited << " states";
    // Covers the states generated before the search stopped; the ball count in the layout test
    // rules out a fourth shelf for the rest.
    EXPECT_LE(result.maxCompleteSeen, 3);
    if (fewest[i]) {
      EXPECT_EQ(result.moves.size(), fewest[i]);
    } else {
      EXPECT_LE(result.moves.size(), 14u);
    }
    // Replays the plan from the start, so the result does not rest on the solver's own report.
    // ApplyMove returns none for a move that changes nothing.
    Shelves s = start;
    for (const ShelfMove& m : result.moves) {
      auto next = ApplyMove(s, m);
      ASSERT_TRUE(next.has_value());
      s = *next;
    }
    EXPECT_EQ(CompleteShelves(s), 3);
  }
}

}  // namespace
