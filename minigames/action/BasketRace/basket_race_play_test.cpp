// BasketRace played headless through the test driver on every level with a fixed seed: the
// reference player swipes straight at the hoop whenever it may and wins; swiping at 90° after one
// basket it loses to a bot and the balance is back at start.
#include "minigames/action/BasketRace/basket_race_test_support.h"

namespace {

using namespace basket_race_test;

// A seed under which none of the wide swipes scores by luck (about 2 % of them would).
constexpr uint64_t kLossSeed = 3;

TEST(BasketRacePlay, TheReferencePlayerWinsEveryLevel) {
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    BasketRaceGame g(AtLevel(level));
    std::vector<int> grants;
    g.Level().incrementFanCount = [&](int delta, std::optional<Vector2>, float, float) {
      grants.push_back(delta);
      GameMaster::IncrementFanCount(delta, std::nullopt, 1, 0);
    };
    const int64_t start = g.Balance();
    const int counter = Prefs::GetInt("BasketRaceLevelManager");
    const int completed = Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY);
    const int spots = g.Spots().StateCount();
    int swipes = 0;
    while (g.WaitReady()) {
      ASSERT_TRUE(g.Shoot(0));
      ++swipes;
      ASSERT_LE(swipes, spots) << "a straight swipe missed";
    }
    EXPECT_EQ(swipes, spots);
    ASSERT_TRUE(g.StepUntilEnded(900));
    EXPECT_TRUE(g.Completed());
    EXPECT_FALSE(g.Failed());
    EXPECT_EQ(g.ShowCount(UIElementType::LevelFailedMenu), 0);
    for (size_t b = 0; b < g.Bots()._aiBots.size(); ++b) EXPECT_LT(g.Bot(b).CurrentStateIndex, spots);
    // 1–4 coins for each spot cleared before the last, then the 5–9 bonus.
    ASSERT_EQ(static_cast<int>(grants.size()), spots);
    int granted = 0;
    for (int i = 0; i < spots; ++i) {
      EXPECT_GE(grants[i], i + 1 < spots ? 1 : 5);
      EXPECT_LE(grants[i], i + 1 < spots ? 4 : 9);
      granted += grants[i];
    }
    EXPECT_EQ(g.Balance(), start + granted);
    g.Game().StepSeconds(1.0);
    Playframe::UI()->OnLevelCompletedNextClicked();
    g.Game().Step(3);
    EXPECT_EQ(Prefs::GetInt("BasketRaceLevelManager"), counter + 1);
    EXPECT_EQ(Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY), completed + 1);
  }
}

TEST(BasketRacePlay, OneBasketThenWideSwipesLoseEveryLevel) {
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    BasketRaceGame g(AtLevel(level, {}, kLossSeed));
    const int64_t start = g.Balance();
    ASSERT_TRUE(g.WaitReady());
    ASSERT_TRUE(g.Shoot(0));
    ASSERT_TRUE(g.WaitReady());
    EXPECT_EQ(g.Player()._currentStateIndex, 1);
    int swipes = 0;
    while (g.WaitReady(3000)) {
      ASSERT_TRUE(g.Shoot(90));
      ++swipes;
      ASSERT_EQ(g.Player()._currentStateIndex, 1) << "a wide swipe scored";
    }
    EXPECT_GT(swipes, 0);
    ASSERT_TRUE(g.StepUntilEnded(900));
    EXPECT_TRUE(g.Failed());
    EXPECT_FALSE(g.Completed());
    EXPECT_EQ(g.Balance(), start);
  }
}

}  // namespace
