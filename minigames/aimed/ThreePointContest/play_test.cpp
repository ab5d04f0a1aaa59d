// Both scenes played headless through the test driver with real physics and the fixed seed.
#include "minigames/aimed/ThreePointContest/contest_test_support.h"

namespace {

using namespace contest_test;

struct PlayCase {
  bool v2;
  const char* swipe;
  // Counts from 0; Name adds 1 for the trace, so 4 is shown as level 5.
  int level;
};

std::string Name(const PlayCase& c) {
  return std::string(c.v2 ? "V2" : "classic") + (std::string(c.swipe) == "1" ? " swipe" : " hold") + " level " +
         std::to_string(c.level + 1);
}

// Both scenes in both touch modes, each at the first and the fifth level.
const PlayCase kCases[] = {
    {false, "0", 0}, {false, "0", 4}, {false, "1", 0}, {false, "1", 4},
    {true, "0", 0},  {true, "0", 4},  {true, "1", 0},  {true, "1", 4},
};

TEST(ContestPlay, ReferenceShotsScoreEveryBallAndWinTheLevel) {
  for (const PlayCase& c : kCases) {
    SCOPED_TRACE(Name(c));
    ContestGame contest({c.v2, c.level, true, std::string(c.swipe)});
    ASSERT_EQ(contest.Swipe(), std::string(c.swipe) == "1");
    // The balance and both counters are read before the first shot, and later checks compare
    // against these, so earlier stored values do not matter.
    const int64_t start = contest.Balance();
    const int counter = Prefs::GetInt(CounterKey(c.v2));
    const int completed = Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY);
    const int balls = static_cast<int>(contest.Balls().size());
    ASSERT_EQ(balls, contest.Layout().levels[static_cast<size_t>(c.level)].BallCount());
    for (int k = 0; k < balls; ++k) {
      // The outcome is fixed when the last ball leaves the hand, and level 5 holds goal + 1 balls:
      // the earlier baskets must be in by then.
      if (k + 1 == balls) {
        // Here k is the number of balls already shot, so every one of them must have scored before
        // the last is launched.
        ASSERT_TRUE(contest.Game().StepUntil([&] { return contest.Manager()._scoreCount == k; }, 64 * 4));
      }
      ASSERT_TRUE(contest.Shoot(true)) << "shot " << k;
    }
    ASSERT_TRUE(contest.Game().StepUntil([&] { return contest.Shown(UIElementType::LevelCompletedMenu); }, 64 * 8));
    EXPECT_EQ(contest.Manager()._scoreCount, balls);
    // Every ball scored, so the gain equals the sum of all their coins.
    EXPECT_EQ(contest.Balance(), start + contest.CoinsOfLevel());
    EXPECT_FALSE(contest.Shown(UIElementType::LevelFailedMenu));
    contest.Game().StepSeconds(1.0);
    // Calls the handler of the Next button directly, then steps three frames before the counters
    // are read; each must have gone up by exactly one.
    Playframe::UI()->OnLevelCompletedNextClicked();
    contest.Game().Step(3);
    EXPECT_EQ(Prefs::GetInt(CounterKey(c.v2)), counter + 1);
    EXPECT_EQ(Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY), completed + 1);
  }
}

TEST(ContestPlay, OneBasketShortOfTheGoalLosesTheLevelAndTakesTheCoinsBack) {
  for (const PlayCase& c : kCases) {
    SCOPED_TRACE(Name(c));
    ContestGame contest({c.v2, c.level, true, std::string(c.swipe)});
    const int64_t start = contest.Balance();
    const int balls = static_cast<int>(contest.Balls().size());
    const int goal = contest.Layout().goal;
    // The first goal - 1 shots score and the rest are weak. In the classic scene's level 5, with 6
    // balls and a goal of 5, shots 0 to 3 go in and shots 4 and 5 miss.
    for (int k = 0; k < balls; ++k) ASSERT_TRUE(contest.Shoot(k < goal - 1)) << "shot " << k;
    ASSERT_TRUE(contest.Game().StepUntil([&] { return contest.Shown(UIElementType::LevelFailedMenu); }, 64 * 8));
    EXPECT_EQ(contest.Manager()._scoreCount, goal - 1);
    // The baskets did earn coins during play, so an unchanged balance means the failure took all
    // of them back.
    EXPECT_EQ(contest.Balance(), start);
    EXPECT_FALSE(contest.Shown(UIElementType::LevelCompletedMenu));
  }
}

}  // namespace
