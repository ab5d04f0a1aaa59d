// Mod8 played headless with real physics: the timed round won by a reference player, and the
// round that ends before any tap.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random/Random.h"
#include "minigames/aimed/Mod8/mod8_test_support.h"
#include "template/core/Playframe.h"

namespace mod8_test {
namespace {

// Seconds from a tap to the ball's arrival at the aim point, measured on the first throw.
double MeasureArrival(Mod8Game& game) {
  auto& manager = game.Manager();
  const double tapped = Time::TimeSinceStart();
  game.Tap();
  game.Game().Step(1);
  ThrowScriptTest* ball = manager.prevBall.Get();
  if (!ball) return -1;
  const float aimZ = manager.target->Position().z;
  game.Game().StepUntil([&] { return ball->GetTransform()->Position().z >= aimZ; }, 200);
  return Time::TimeSinceStart() - tapped;
}

// The top-row hoop nearest the aim point, `after` seconds from now, by the rows' prediction.
float NearestTopHoop(Mod8Game& game, double rowsStarted, double after) {
  const Mod8Layout& layout = game.Layout();
  const double t = Time::TimeSinceStart() + after - rowsStarted;
  const float rowX = layout.topRow.root.x + game.RowOffset(GameManager::TOP_ROW_TRAVEL, t);
  const float aimX = layout.target.x;
  float best = 1e9f;
  for (size_t k = 0; k < layout.topRow.colours.size(); ++k) {
    const float x = rowX + layout.firstHoopX + layout.hoopSpacing * static_cast<float>(k);
    best = std::min(best, std::fabs(x - aimX));
  }
  return best;
}

TEST(Mod8Play, TheReferencePlayerScoresTheTimedRoundAndTheBonusPanelPaysIt) {
  Mod8Game game({std::string("15")});
  auto& manager = game.Manager();
  const int64_t startBalance = game.Balance();
  const int startLevel = Prefs::GetInt("Mod8LevelManager", 0);
  // Every basket, from the hoops' own events.
  int baskets = 0;
  int recorded = 0;
  for (ScoreManager* scorer : manager.topRow->GetGameObject()->GetComponentsInChildren<ScoreManager>()) {
    scorer->score.Add([&, scorer] { ++baskets, recorded += scorer->Points(); });
  }
  for (ScoreManager* scorer : manager.bottomRow->GetGameObject()->GetComponentsInChildren<ScoreManager>()) {
    scorer->score.Add([&, scorer] { ++baskets, recorded += scorer->Points(); });
  }

  ASSERT_TRUE(game.WaitForBall());
  const double rowsStarted = Time::TimeSinceStart() + 1.0 / 60;
  const double arrival = MeasureArrival(game);
  ASSERT_GT(arrival, 1.2);
  ASSERT_LT(arrival, 1.6);

  int throws = 1;
  while (!manager.isGameOver && throws < 10) {
    if (!game.WaitForBall(200)) break;
    if (!game.Game().StepUntil([&] { return manager.isGameOver || NearestTopHoop(game, rowsStarted, arrival) < 0.1f; }, 600)) break;
    if (manager.isGameOver) break;
    game.Tap();
    game.Game().Step(1);
    ++throws;
  }
  ASSERT_TRUE(game.StepUntilEnded(1200));
  ASSERT_TRUE(game.BonusReward());
  EXPECT_GE(throws, 8);
  EXPECT_GE(baskets, 5) << "in " << throws << " throws";
  EXPECT_EQ(manager.score, recorded);
  EXPECT_EQ(Playframe::UI()->BonusLevelRewardAmount(), recorded);
  game.Game().StepSeconds(2.0);
  EXPECT_EQ(game.Balance() - startBalance, recorded);

  // Continue gives the completed panel, which moves the level counter on.
  game.Game().StepSeconds(1.6);
  ASSERT_TRUE(game.Ui().Tap("BonusLevelRewardV1ContinueButton"));
  ASSERT_TRUE(game.Game().StepUntil([&] { return game.Completed(); }, 200));
  // The completed panel's default animation moves on to the next level by itself.
  game.Game().StepSeconds(2.0);
  EXPECT_EQ(Prefs::GetInt("Mod8LevelManager", 0), startLevel + 1);
}

TEST(Mod8Play, TheEmptyRoundEndsOnItsFirstFrameWithRewardZero) {
  Mod8Game game({std::string("0")});
  const int64_t startBalance = game.Balance();
  EXPECT_TRUE(game.Manager().isGameOver);
  EXPECT_FALSE(game.Manager().gameStarted);
  ASSERT_TRUE(game.StepUntilEnded(200));
  EXPECT_TRUE(game.BonusReward());
  EXPECT_EQ(Playframe::UI()->BonusLevelRewardAmount(), 0);
  EXPECT_EQ(game.Balance(), startBalance);
}

}  // namespace
}  // namespace mod8_test
