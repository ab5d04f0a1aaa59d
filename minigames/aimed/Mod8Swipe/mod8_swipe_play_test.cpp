// Mod8Swipe played headless with real physics: on every level the reference player swipes at each
// hoop in turn (300 px for the bottom row, 900 px for the top), again at most three times while it
// stays unturned, until the level is completed.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/storage/Prefs.h"
#include "minigames/aimed/Mod8Swipe/mod8_swipe_test_support.h"

namespace mod8_swipe_test {
namespace {

struct LevelCase {
  int level;
  int hoops;
  int coins;
};

class Mod8SwipePlay : public ::testing::TestWithParam<LevelCase> {};

TEST_P(Mod8SwipePlay, TheReferencePlayerTurnsEveryHoopAndCompletesTheLevel) {
  const LevelCase c = GetParam();
  SwipeGame game({c.level});
  auto& manager = game.Manager();
  const int64_t startBalance = game.Balance();
  const int startLevel = Prefs::GetInt("Mod8SwipeLevelManager", 0);
  const int startCompleted = Prefs::GetInt("CompletedLvlCount", 0);
  ASSERT_EQ(static_cast<int>(manager.hoops.size()), c.hoops);

  for (auto& hoopObject : manager.hoops) {
    Hoop* hoop = hoopObject->GetComponent<Hoop>();
    const bool top = std::any_of(manager._topRowhoops.begin(), manager._topRowhoops.end(),
                                 [&](const Ref<Hoop>& h) { return h.Get() == hoop; });
    for (int attempt = 0; attempt < 3 && !hoop->isTurned; ++attempt) {
      ASSERT_TRUE(game.WaitForBall()) << hoopObject->Name();
      game.SwipeAt(*hoop, top ? kTopSwipe : kBottomSwipe);
      // The throw, its flight and the turn that follows a basket.
      game.Game().StepSeconds(2.2);
    }
    EXPECT_TRUE(hoop->isTurned) << hoopObject->Name() << " on level " << c.level;
  }
  ASSERT_TRUE(game.StepUntilEnded(400));
  EXPECT_TRUE(game.Completed());
  game.Game().StepSeconds(2.0);
  EXPECT_EQ(game.Balance() - startBalance, c.coins);
  // The completed panel's default animation moves on to the next level by itself.
  game.Game().StepSeconds(2.0);
  EXPECT_EQ(Prefs::GetInt("Mod8SwipeLevelManager", 0), startLevel + 1);
  EXPECT_EQ(Prefs::GetInt("CompletedLvlCount", 0), startCompleted + 1);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, Mod8SwipePlay,
                         ::testing::Values(LevelCase{0, 3, 15}, LevelCase{1, 4, 20}, LevelCase{2, 6, 30}, LevelCase{3, 6, 30},
                                           LevelCase{4, 6, 30}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
}  // namespace mod8_swipe_test
