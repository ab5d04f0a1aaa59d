// Every level played through the level flow: the reference player's baskets pay 5 coins each on the
// bonus panel, the claim moves the game on, and a round with no throw still ends on the panel.
#include "engine/core/storage/Prefs.h"
#include "minigames/aimed/Mod17/mod17_test_support.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace mod17_test {
namespace {

// Active levels run from 0 to 4. The level choice sends an index past the last one back to level
// one, so a larger count would replay that level instead of adding a new one.
constexpr int kLevels = 5;

TEST(Mod17Play, TheReferencePlayerScoresOnEveryLevelAndTheRewardIsFiveCoinsABasket) {
  for (int level = 0; level < kLevels; ++level) {
    SCOPED_TRACE(level + 1);
    Mod17Game game(AtLevel(level));
    EXPECT_EQ(GameMaster::LevelLabel(), "BONUS LEVEL");
    const int64_t start = game.Balance();
    const int completed = GameMaster::CompletedLevelCount();
    const int balls = static_cast<int>(game.Balls().size());
    EXPECT_EQ(game.PlayReferenceRound(), balls);
    // Steps are frames at 60 a second, so this allows 20 s, enough for the default round of 15 s.
    ASSERT_TRUE(game.StepUntilEnded(60 * 20));
    ASSERT_TRUE(game.BonusReward());
    const int reward = game.Controller().totalFanCount;
    EXPECT_EQ(reward % 5, 0);
    // Each basket pays 5, so reward / 5 counts baskets. Levels 0 to 2 need one per ball, while
    // levels 3 and 4 forgive one miss. It is a lower bound because a ball that enters twice pays
    // twice.
    EXPECT_GE(reward / 5, level < 3 ? balls : balls - 1);
    EXPECT_EQ(Playframe::UI()->BonusLevelRewardAmount(), reward);
    game.Game().StepSeconds(1.7);
    // The coins must be in the balance before the continue button is tapped.
    EXPECT_EQ(game.Balance(), start + reward);
    // Either panel variant may be up; the second button is tried when the first tap fails.
    const bool claimed = game.Ui().Tap("BonusLevelRewardV1ContinueButton") || game.Ui().Tap("BonusLevelRewardV2ContinueButton");
    ASSERT_TRUE(claimed);
    ASSERT_TRUE(game.Game().StepUntil([&] { return game.Completed(); }, 120));
    game.ClickNext();
    ASSERT_TRUE(game.Game().StepUntil([&] { return Prefs::GetInt("CompletedLvlCount", -1) != completed; }, 300));
    EXPECT_EQ(Prefs::GetInt("Mod17LevelManager", -1), level + 1);
    EXPECT_EQ(Prefs::GetInt("CompletedLvlCount", -1), completed + 1);
  }
}

TEST(Mod17Play, APressOnNoBallStartsTheCountdownAndTheRoundEndsWithNoReward) {
  for (int level = 0; level < kLevels; ++level) {
    SCOPED_TRACE(level + 1);
    Mod17Game game(AtLevel(level));
    const int64_t start = game.Balance();
    game.Game().StepSeconds(1);
    // A second without input leaves the clock stopped.
    EXPECT_FALSE(game.Manager().CanCountDown);
    game.Game().Tap(game.OnScreen({0, 8, 9}));  // the sky
    EXPECT_TRUE(game.Manager().CanCountDown);
    for (Ball* ball : game.Balls()) EXPECT_FALSE(ball->isMoving);
    ASSERT_TRUE(game.StepUntilEnded(60 * 20));
    EXPECT_TRUE(game.BonusReward());
    EXPECT_EQ(game.Controller().totalFanCount, 0);
    EXPECT_EQ(Playframe::UI()->BonusLevelRewardAmount(), 0);
    EXPECT_EQ(game.Balance(), start);
  }
}

}  // namespace
}  // namespace mod17_test
