// Every level played headless through the level flow by the reference player: it wins, and a tap
// into a bar after the table's baskets loses with the coins taken back.
#include "minigames/aimed/Mod16/mod16_test_support.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace mod16_test {
namespace {

struct Shape {
  const char* name;
  int width, height;
};
constexpr Shape k9_19{"9:19", 1080, 2340};
constexpr Shape k9_16{"9:16", 1080, 1920};
constexpr Shape k3_5{"3:5", 1200, 1920};

// Plays one level to its win with reference shots alone, then checks the payout and the stored
// counters. A failed ASSERT_ returns from this function but not from its caller, so the loop over
// levels goes on and the trace tells which level and shape failed.
void WinLevel(int level, Shape shape) {
  SCOPED_TRACE(std::string("level ") + std::to_string(level + 1) + " at " + shape.name);
  Mod16Game game(AtLevel(level, shape.width, shape.height));
  ASSERT_EQ(LevelManager::Instance()->levelNo, level + 1);
  // The balance and both counters are read before the first shot, so the checks below compare
  // differences and do not depend on what was stored earlier.
  const int64_t start = game.Balance();
  const int counter = Prefs::GetInt("Mod16LevelManager", 0);
  const int completed = Prefs::GetInt("CompletedLvlCount", 0);
  const int baskets = game.Baskets();
  for (int k = 0; k < baskets; ++k) ASSERT_TRUE(game.ReferenceShot()) << "basket " << k + 1;
  ASSERT_TRUE(game.StepUntilEnded(300));
  EXPECT_TRUE(game.Completed());
  EXPECT_FALSE(game.Failed());
  game.Game().StepSeconds(2.0);
  EXPECT_EQ(game.Balance(), start + game.Layout().LevelCoins(level));
  Playframe::UI()->OnLevelCompletedNextClicked();
  game.Game().Step(3);
  EXPECT_EQ(Prefs::GetInt("Mod16LevelManager", 0), counter + 1);
  EXPECT_EQ(Prefs::GetInt("CompletedLvlCount", 0), completed + 1);
}

TEST(Mod16Play, TheReferencePlayerWinsEveryLevelAt9x16) {
  for (int level = 0; level < 5; ++level) WinLevel(level, k9_16);
}

TEST(Mod16Play, TheReferencePlayerWinsTheFirstAndLastLevelsAtTheOtherShapes) {
  for (Shape shape : {k9_19, k3_5}) {
    WinLevel(0, shape);
    WinLevel(4, shape);
  }
}

TEST(Mod16Play, ATapIntoABarAfterTheTablesBasketsLosesOnceWithTheCoinsBack) {
  // Baskets to sink before the losing tap, indexed by level from 0: on level 1 two go in first.
  // After that many turns a spinner has to stand in the lane, so a change to the shipped spinner
  // slots may need a change here.
  const int lossAfter[5] = {2, 1, 1, 2, 1};
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    Mod16Game game(AtLevel(level));
    const int64_t start = game.Balance();
    for (int k = 0; k < lossAfter[level]; ++k) ASSERT_TRUE(game.ReferenceShot()) << "basket " << k + 1;
    ASSERT_TRUE(game.WaitReady());
    ASSERT_NE(game.LaneSpinner(), nullptr);
    ASSERT_TRUE(game.BlockedShot());
    ASSERT_TRUE(game.StepUntilEnded(300));
    EXPECT_TRUE(game.Failed());
    EXPECT_FALSE(game.Completed());
    game.Game().StepSeconds(2.0);
    // The earlier baskets had already paid, so a balance equal to the start shows that their coins
    // were taken back.
    EXPECT_EQ(game.Balance(), start);
    EXPECT_TRUE(game.Manager().Ended());
  }
}

}  // namespace
}  // namespace mod16_test
