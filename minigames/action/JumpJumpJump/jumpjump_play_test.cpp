// Both rule sets played headless through the test driver on every level, by the reference player
// (taps at the screen centre timed by the bounce) and by a player who never taps.
#include "engine/core/storage/Prefs.h"
#include "minigames/action/JumpJumpJump/jumpjump_test_support.h"

namespace {

using namespace jumpjump_test;

struct RuleSet {
  bool v2;
  int levels;
  const char* counterKey;
};
constexpr RuleSet kRuleSets[] = {{false, 5, "JumpJumpJumpLevelManager"}, {true, 4, "JumpJumpJumpv2LevelManager"}};

TEST(JumpJumpPlay, EveryLevelIsWonByTheReferencePlayer) {
  for (const RuleSet& rules : kRuleSets) {
    for (int level = 0; level < rules.levels; ++level) {
      SCOPED_TRACE(std::string(rules.v2 ? "v2" : "classic") + " level index " + std::to_string(level));
      RaceGame g(RaceOptions{rules.v2, level, {}, {}});
      const int64_t start = g.Balance();
      const int counter = Prefs::GetInt(rules.counterKey);
      const int completed = Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY);
      ASSERT_TRUE(g.Play());
      EXPECT_TRUE(g.Completed());
      EXPECT_TRUE(g.Manager().gameWon);
      EXPECT_EQ(g.Balance(), start + 7 * g.Player().Score() + 15);
      // Classic: one basket per trampoline and one more from the last; V2: three.
      EXPECT_EQ(g.Player().Score(), rules.v2 ? 3 : 4);
      EXPECT_EQ(g.Manager().finishedCharacters, 3);
      const Vector3 podium = g.Manager().gameOverCharacterPositions[0]->Position();
      EXPECT_NEAR((g.Player().GetTransform()->Position() - podium).Magnitude(), 0, 1e-3f);
      EXPECT_TRUE(g.Player().crown->ActiveSelf());
      g.Game().StepSeconds(1.0);
      Playframe::UI()->OnLevelCompletedNextClicked();
      g.Game().Step(3);
      EXPECT_EQ(Prefs::GetInt(rules.counterKey), counter + 1);
      EXPECT_EQ(Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY), completed + 1);
    }
  }
}

TEST(JumpJumpPlay, EveryLevelIsLostByNeverTapping) {
  for (const RuleSet& rules : kRuleSets) {
    for (int level = 0; level < rules.levels; ++level) {
      SCOPED_TRACE(std::string(rules.v2 ? "v2" : "classic") + " level index " + std::to_string(level));
      RaceGame g(RaceOptions{rules.v2, level, {}, {}});
      const int64_t start = g.Balance();
      ASSERT_TRUE(g.Play(/*baskets*/ 0));
      EXPECT_TRUE(g.Failed());
      EXPECT_FALSE(g.Manager().gameWon);
      EXPECT_EQ(g.Balance(), start);
      EXPECT_EQ(g.Player().Score(), 0);
    }
  }
}

TEST(JumpJumpPlay, TwoBasketsThenNoMoreTapsLoseWithFourteenCoins) {
  RaceGame g(Classic(0));
  const int64_t start = g.Balance();
  ASSERT_TRUE(g.Play(/*baskets*/ 2));
  EXPECT_TRUE(g.Failed());
  EXPECT_EQ(g.Player().Score(), 2);
  EXPECT_EQ(g.Balance(), start + 14);
}

}  // namespace
