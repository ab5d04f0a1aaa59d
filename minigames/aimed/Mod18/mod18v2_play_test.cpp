// The rail scene played headless through the test driver with the reference player: every level
// won with three baskets and lost by three shots away from the hoop, and a basket by the rail.
#include <cmath>

#include "minigames/aimed/Mod18/BallMod18v2.h"
#include "minigames/aimed/Mod18/mod18_test_support.h"

namespace {

using namespace mod18_test;

// The range end away from the hoop. The centre slingshot's right end reaches the rail, whose throw
// always lands on the ring's centre line: that shot waits until the hoop will be well aside then.
bool LossShot(Mod18Game& game) {
  return game.Shoot([&] { return game.WideAim(); },
                    [&] { return game.WideAim() < 1.9f || std::fabs(game.HoopXIn(3.0f)) > 0.6f; });
}

TEST(Mod18v2Play, TheReferencePlayerWinsEveryLevel) {
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE(::testing::Message() << "level " << level + 1);
    Mod18Game game(Mod18v2Options(level));
    game.Game().StepSeconds(kOpening);
    Mod18& m = game.Controller();
    const int counter = Prefs::GetInt("Mod18v2LevelManager");
    const int completed = Prefs::GetInt("CompletedLvlCount");
    for (int k = 0; k < 3; ++k) {
      const bool winner = k == 2;
      if (winner) game.ParkPredictionBall();
      ASSERT_TRUE(game.ReferenceShot()) << "basket " << k;
      if (winner) {
        EXPECT_TRUE(m.cameraFollow) << "the winning shot is predicted in and followed";
        EXPECT_TRUE(game.PredictionRan());
      } else {
        const int score = m.score;
        ASSERT_TRUE(game.Game().StepUntil([&] { return m.score > score; }, 60 * 3)) << "basket " << k;
      }
    }
    ASSERT_TRUE(game.StepUntilEnded(60 * 5));
    EXPECT_TRUE(game.Completed());
    EXPECT_EQ(m.score, 3);
    game.ClickNext();
    game.Game().StepSeconds(2.0);
    EXPECT_EQ(Prefs::GetInt("Mod18v2LevelManager"), counter + 1);
    EXPECT_EQ(Prefs::GetInt("CompletedLvlCount"), completed + 1);
  }
}

TEST(Mod18v2Play, ThreeShotsAwayFromTheHoopLoseEveryLevel) {
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE(level + 1);
    Mod18Game game(Mod18v2Options(level));
    game.Game().StepSeconds(kOpening);
    Mod18& m = game.Controller();
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(LossShot(game)) << "shot " << k;
    EXPECT_FALSE(m.gameOver) << "not before the third miss ends";
    // A ball on the rail lasts about 3.5 s.
    ASSERT_TRUE(game.Game().StepUntil([&] { return m.gameOver; }, 60 * 5));
    EXPECT_EQ(m.finishedBalls, 3);
    EXPECT_EQ(m.score, 0);
    ASSERT_TRUE(game.StepUntilEnded(60 * 3));
    EXPECT_TRUE(game.Failed());
  }
}

TEST(Mod18v2Play, TheRailShotTimedForTheHoopRidesAndScores) {
  Mod18Game game(Mod18v2Options(0));
  game.Game().StepSeconds(kOpening);
  Mod18& m = game.Controller();
  ASSERT_TRUE(game.WaitReady());
  auto* ball = game.CurrentBall()->GetGameObject()->GetComponent<BallMod18v2>();
  game.ParkPredictionBall();
  ASSERT_TRUE(game.Shoot([] { return 1.55f; }, [&] { return std::fabs(game.HoopXIn(3.0f)) < 0.15f; }));
  EXPECT_FALSE(m.cameraFollow) << "not the winning shot: not followed";
  EXPECT_FALSE(game.PredictionRan());
  bool rode = false;
  ASSERT_TRUE(game.Game().StepUntil(
      [&] {
        rode = rode || ball->animLocomotion;
        return m.score > 0;
      },
      60 * 4));
  EXPECT_TRUE(rode);
  EXPECT_TRUE(ball->Scored());
}

TEST(Mod18v2Play, ARailShotAsTheLastShotIsFollowedAndWinsOnItsOwnBasket) {
  Mod18Game game(Mod18v2Options(0));
  game.Game().StepSeconds(kOpening);
  Mod18& m = game.Controller();
  // Two baskets, two misses: the fifth shot is the winner, followed without a prediction.
  for (int k = 0; k < 2; ++k) {
    const int score = m.score;
    ASSERT_TRUE(game.ReferenceShot());
    ASSERT_TRUE(game.Game().StepUntil([&] { return m.score > score; }, 60 * 3));
  }
  for (int k = 0; k < 2; ++k) ASSERT_TRUE(LossShot(game));
  ASSERT_TRUE(game.WaitReady());
  auto* ball = game.CurrentBall()->GetGameObject()->GetComponent<BallMod18v2>();
  ASSERT_TRUE(game.Shoot([] { return 1.55f; }, [&] { return std::fabs(game.HoopXIn(3.0f)) < 0.15f; }));
  EXPECT_TRUE(m.cameraFollow);
  bool rode = false;
  ASSERT_TRUE(game.Game().StepUntil(
      [&] {
        rode = rode || ball->animLocomotion;
        return m.score == 3;
      },
      60 * 4));
  EXPECT_TRUE(rode);
  ASSERT_TRUE(game.StepUntilEnded(60 * 6));
  EXPECT_TRUE(game.Completed());
  EXPECT_EQ(m.score, 3);
}


}  // namespace
