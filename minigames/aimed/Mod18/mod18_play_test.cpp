// Every level played headless through the test driver with the reference player: won with three
// baskets (the winning shot followed), and lost by three shots at the range end away from the hoop.
#include "minigames/aimed/Mod18/mod18_test_support.h"

namespace {

using namespace mod18_test;

struct WinCase {
  int level;
  int missesFirst;  // 2: the fifth shot is the winner, followed without a prediction
};

TEST(Mod18Play, TheReferencePlayerWinsEveryLevel) {
  const WinCase cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 2}, {3, 2}};
  for (const WinCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level + 1 << ", misses first " << c.missesFirst);
    Mod18Game game(Mod18Options{c.level});
    game.Game().StepSeconds(kOpening);
    Mod18& m = game.Controller();
    const int counter = Prefs::GetInt("Mod18LevelManager");
    const int completed = Prefs::GetInt("CompletedLvlCount");
    const int64_t coins = game.Balance();
    for (int k = 0; k < c.missesFirst; ++k) ASSERT_TRUE(game.WideShot()) << "miss " << k;
    for (int k = 0; k < 3; ++k) {
      const bool winner = k == 2;
      if (winner) game.ParkPredictionBall();
      ASSERT_TRUE(game.ReferenceShot()) << "basket " << k;
      if (winner) {
        EXPECT_TRUE(m.cameraFollow) << "the winning shot is followed";
        const bool shotsLeft = m.shotsMade < m.numberOfShots;
        EXPECT_EQ(game.PredictionRan(), shotsLeft) << "predicted in when shots remain, unpredicted when it is the fifth";
        if (shotsLeft) EXPECT_TRUE(m.fakeBall->Basket);
      } else {
        const int score = m.score;
        ASSERT_TRUE(game.Game().StepUntil([&] { return m.score > score; }, 60 * 3)) << "basket " << k;
      }
    }
    ASSERT_TRUE(game.StepUntilEnded(60 * 5));
    EXPECT_TRUE(game.Completed());
    EXPECT_EQ(m.score, 3);
    EXPECT_EQ(game.Balance(), coins + 15);
    // Next: pressed, or taken by the panel's own continue, whichever comes first; counted once.
    game.ClickNext();
    game.Game().StepSeconds(2.0);
    EXPECT_EQ(Prefs::GetInt("Mod18LevelManager"), counter + 1);
    EXPECT_EQ(Prefs::GetInt("CompletedLvlCount"), completed + 1);
  }
}

TEST(Mod18Play, ThreeShotsAwayFromTheHoopLoseEveryLevelWithShotsLeft) {
  for (int level = 0; level < 4; ++level) {
    SCOPED_TRACE(level + 1);
    Mod18Game game(Mod18Options{level});
    game.Game().StepSeconds(kOpening);
    Mod18& m = game.Controller();
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(game.WideShot()) << "shot " << k;
    EXPECT_FALSE(m.gameOver) << "not before the third miss ends";
    ASSERT_TRUE(game.Game().StepUntil([&] { return m.gameOver; }, 60 * 3));
    EXPECT_EQ(m.finishedBalls, 3);
    EXPECT_EQ(m.shotsMade, 3) << "shots left";
    EXPECT_EQ(m.score, 0);
    ASSERT_TRUE(game.StepUntilEnded(60 * 3));
    EXPECT_TRUE(game.Failed());
  }
}

}  // namespace
