// Every course played through the level flow by the reference player: a timed full-power shot
// wins on the bonus panel and its claim moves the game on; the wide lane loses with no coin.
#include <string>

#include "engine/core/storage/Prefs.h"
#include "minigames/aimed/Mod15/mod15_test_support.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace mod15_test {
namespace {

constexpr int kCourses = 5;

TEST(Mod15Play, TheReferencePlayerWinsEveryCourseAndClaimsTheReward) {
  for (int course = 0; course < kCourses; ++course) {
    SCOPED_TRACE(course + 1);
    Mod15Game game(OnCourse(course));
    EXPECT_EQ(GameMaster::LevelLabel(), "BONUS LEVEL");
    const int completed = GameMaster::CompletedLevelCount();
    ASSERT_TRUE(game.ReferenceShot(0, true));
    const RunRecord run = FollowRun(game);
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(std::count(run.hoopTriggers.begin(), run.hoopTriggers.end(), "HoopTrigger") >= 1, true);
    ASSERT_GE(run.score, 1) << "hoop 1 scores";
    ASSERT_TRUE(game.StepUntilEnded(240));
    ASSERT_TRUE(game.BonusReward());
    EXPECT_EQ(Playframe::UI()->BonusLevelRewardAmount(), run.score * 15);

    // The panel's continue unlocks after 1.5 s of real time; then the completed panel follows.
    game.Game().StepSeconds(1.7);
    const bool claimed = game.Ui().Tap("BonusLevelRewardV1ContinueButton") || game.Ui().Tap("BonusLevelRewardV2ContinueButton");
    ASSERT_TRUE(claimed);
    ASSERT_TRUE(game.Game().StepUntil([&] { return game.Completed(); }, 120));
    // The completed panel moves on by itself (or by its Next button).
    game.Ui().Tap("NextLevelButton");
    ASSERT_TRUE(game.Game().StepUntil([&] { return Prefs::GetInt("CompletedLvlCount", -1) != completed; }, 300));
    EXPECT_EQ(Prefs::GetInt("Mod15LevelManager", -1), course + 1);
    EXPECT_EQ(Prefs::GetInt("CompletedLvlCount", -1), completed + 1);
  }
}

TEST(Mod15Play, TheWideLaneLosesEveryCourseWithTheBalanceUnchanged) {
  for (int course = 0; course < kCourses; ++course) {
    SCOPED_TRACE(course + 1);
    Mod15Game game(OnCourse(course));
    const int64_t balance = game.Balance();
    const Vector2 from = game.BallOnScreen();
    game.PressAndDrag(from, from + Vector2{261, -420});
    EXPECT_NEAR(game.Ball().Position().x, 1.7f, 0.01f);
    game.Release();
    ASSERT_TRUE(game.Controller().ballLaunched);
    ASSERT_TRUE(game.StepUntilEnded(60 * 40));
    EXPECT_TRUE(game.Failed());
    EXPECT_FALSE(game.BonusReward());
    EXPECT_EQ(game.Controller().score, 0);
    game.Game().StepSeconds(1);
    EXPECT_EQ(game.Balance(), balance);
  }
}

}  // namespace
}  // namespace mod15_test
