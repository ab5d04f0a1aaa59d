// CatchTheBall played headless with real physics on every level: a reference player who drags the
// hoop under each lob's landing point wins; one who drags it to the farthest landing point loses.
#include <gtest/gtest.h>

#include <cmath>

#include "minigames/aimed/CatchTheBall/catch_test_support.h"
#include "template/core/Playframe.h"

namespace catch_test {
namespace {

// Plays until the level ends: after the first press, each new lob gets one drag of the hoop to the
// x that `choose` gives for the lob's landing point.
template <class Choose>
void Play(CatchGame& game, Choose choose) {
  game.Press();
  GameObject* handled = nullptr;
  int lobs = 0;
  game.Game().StepUntil(
      [&] {
        if (game.Ended()) return true;
        GameObject* ball = game.BallInFlight();
        if (ball && (ball != handled || game.Shots().ballShotAmount + game.Shots().ballScored != lobs)) {
          handled = ball;
          lobs = game.Shots().ballShotAmount + game.Shots().ballScored;
          const int point = game.Shots().lastRandomNumber;
          game.DragHoopTo(choose(game.Layout().targetPositions[point].x));
        }
        return false;
      },
      60 * 60);
}

TEST(CatchTheBallPlay, TheReferencePlayerCatchesTenOnEveryLevel) {
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE(level);
    CatchGame game({level});
    const int64_t balance = game.Balance();
    const int counter = Prefs::GetInt("CatchTheBallLevelManager", 0);
    Play(game, [](float landing) { return landing; });
    ASSERT_TRUE(game.StepUntilEnded(300));
    EXPECT_TRUE(game.Completed()) << game.Shots().ballScored << " caught of " << game.Shots().ballShotAmount;
    EXPECT_EQ(game.Shots().ballScored, 10);
    game.Game().StepSeconds(1.5);
    EXPECT_EQ(game.Balance() - balance, 50);
    game.Game().StepSeconds(2.0);
    EXPECT_EQ(Prefs::GetInt("CatchTheBallLevelManager", 0), counter + 1);
  }
}

TEST(CatchTheBallPlay, DraggingToTheFarthestLandingPointLosesEveryLevel) {
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE(level);
    CatchGame game({level});
    Play(game, [&](float landing) {
      float far = landing;
      for (const Vector3& p : game.Layout().targetPositions) {
        if (std::fabs(p.x - landing) > std::fabs(far - landing)) far = p.x;
      }
      return far;
    });
    ASSERT_TRUE(game.StepUntilEnded(300));
    EXPECT_TRUE(game.Failed());
    EXPECT_EQ(game.Shots().ballShotAmount, game.Shots().maxBallShotAmount);
    EXPECT_LT(game.Shots().ballScored, 10);
  }
}

}  // namespace
}  // namespace catch_test
