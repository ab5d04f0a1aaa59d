// The claw-drop level played headless through the test driver on every level: a player who keeps
// the hoop under each ball gets multipliers 2, 3 and 4; one who parks it on the far wall gets the
// bases alone. The level has no failure; both end on the bonus reward panel.
#include "dropball_test_support.h"

#include <cstdio>

namespace {

using namespace dropball_test;

struct Outcome {
  std::vector<float> multipliers;  // in release order
  int expectedReward = 0;
  bool ended = false;
  float seconds = 0;
};

// Plays one level: `follow` keeps the hoop under the ball, otherwise it goes to the far wall.
Outcome Play(DropBallGame& g, bool follow) {
  Outcome out;
  Dragger hand(g);
  hand.Press();
  int frames = 0;
  while (!g.BonusReward() && frames < 60 * 25) {
    float target = 0;
    Ball* falling = nullptr;
    for (int i = 0; i < 3; ++i) {
      if (g.Falling(g.BallNo(i))) falling = g.BallNo(i);
    }
    if (falling) {
      const float x = falling->GetTransform()->Position().x;
      target = follow ? x : (x >= 0 ? -3.5f : 3.5f);
    } else if (follow && g.Claw().Ball) {
      target = g.Claw().Ball->GetTransform()->Position().x;
    } else {
      target = g.HoopX();
    }
    hand.Towards(target);
    g.Game().Step(1);
    ++frames;
  }
  hand.Release();
  out.ended = g.BonusReward();
  out.seconds = static_cast<float>(frames) / 60;
  const std::vector<Pods*> pods = g.ActivePods();
  for (int i = 0; i < 3; ++i) {
    Ball* b = g.BallNo(i);
    out.multipliers.push_back(b ? b->Ball_ScoreMultiplier : -1);
    if (!b || pods.size() != 5) continue;
    // The pod under the ball's resting place pays base × m.
    const int pod = static_cast<int>(std::lround(b->GetTransform()->Position().x / 1.12f)) + 2;
    out.expectedReward += pods[static_cast<size_t>(pod)]->CalculateScore(b->Ball_ScoreMultiplier);
  }
  return out;
}

TEST(DropBallPlay, FollowingEachBallScoresTwoThreeAndFourOnEveryLevel) {
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE("level index " + std::to_string(level));
    DropBallGame g(AtLevel(level));
    const int64_t start = g.Balance();
    const int counter = Prefs::GetInt("DropBallLevelManager");
    const int completed = Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY);
    const Outcome out = Play(g, true);
    ASSERT_TRUE(out.ended);
    EXPECT_EQ(out.multipliers, (std::vector<float>{2, 3, 4}));
    std::printf("level %d: good play %d in %.1f s\n", level, out.expectedReward, out.seconds);
    EXPECT_EQ(g.Manager().TotalScore, out.expectedReward);
    EXPECT_EQ(Playframe::UI()->BonusLevelRewardAmount(), out.expectedReward);
    EXPECT_EQ(g.ShowCount(UIElementType::BonusLevelRewardMenu), 1);
    EXPECT_GT(out.seconds, 9);
    EXPECT_LT(out.seconds, 16);
    g.Game().StepSeconds(2.0);
    EXPECT_EQ(g.Balance() - start, g.Manager().TotalScore);
    g.Game().StepSeconds(1.6);
    ASSERT_TRUE(g.Ui().Tap("BonusLevelRewardV1ContinueButton"));
    ASSERT_TRUE(g.Game().StepUntil([&] { return g.Completed(); }, 200));
    g.Game().StepSeconds(2.0);
    EXPECT_EQ(Prefs::GetInt("DropBallLevelManager"), counter + 1);
    EXPECT_EQ(Prefs::GetInt(GameMaster::COMPLETED_LEVEL_COUNT_KEY), completed + 1);
  }
}

TEST(DropBallPlay, ParkingTheHoopOnTheFarWallPaysTheBasesAlone) {
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE("level index " + std::to_string(level));
    DropBallGame g(AtLevel(level));
    const Outcome out = Play(g, false);
    ASSERT_TRUE(out.ended);
    EXPECT_EQ(out.multipliers, (std::vector<float>{1, 1, 1}));
    EXPECT_EQ(g.Manager().TotalScore, out.expectedReward);
    EXPECT_EQ(Playframe::UI()->BonusLevelRewardAmount(), out.expectedReward);
    std::printf("level %d: poor play %d in %.1f s\n", level, out.expectedReward, out.seconds);
  }
}

}  // namespace
