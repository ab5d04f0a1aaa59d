// Baskets, coins and the end of the level.
#include "engine/core/object/LayerNames.h"
#include "engine/physics/SphereCollider.h"
#include "minigames/aimed/ThreePointContest/ScoreCounter.h"
#include "minigames/aimed/ThreePointContest/contest_test_support.h"

namespace {

using namespace contest_test;

ContestOptions Level(int index) {
  ContestOptions o;
  o.activeLevel = index;
  return o;
}

TEST(ContestBasket, CounterCountsBothBallLayersOnlyAndEveryEntry) {
  ContestGame contest;
  ScoreCounter* counter = GameObject::Find("ScoreCounter")->GetComponent<ScoreCounter>();
  ASSERT_NE(counter, nullptr);
  const int64_t start = contest.Balance();
  auto make = [](const char* layer, int coins) {
    GameObject* object = GameObject::Create("Probe");
    object->SetLayer(LayerMask::NameToLayer(layer));
    object->AddComponent<SphereCollider>();
    object->AddComponent<Ball>()->score = coins;
    return object->GetComponent<SphereCollider>();
  };
  SphereCollider* plain = make(BALL_LAYER, 2);
  SphereCollider* money = make(SELECTED_BALL_LAYER, 4);
  SphereCollider* other = make("Default", 7);
  counter->OnTriggerEnter(*plain);
  counter->OnTriggerEnter(*money);
  counter->OnTriggerEnter(*other);
  EXPECT_EQ(contest.Manager()._scoreCount, 2);
  // A second entry of the same ball counts again.
  counter->OnTriggerEnter(*plain);
  EXPECT_EQ(contest.Manager()._scoreCount, 3);
  EXPECT_EQ(contest.Manager()._givenFanCount, 8);
  contest.Game().Step(1);
  EXPECT_EQ(contest.Balance(), start + 8);
}

// Level 4 of the classic table: 2 racks of 3. Each shot but the last waits for its ball to land.
// The outcome is fixed when the last ball leaves the hand, whatever that ball does.
struct EndCase {
  const char* name;
  int goal;
  std::vector<bool> reference;  // per shot
  bool completed;
};

TEST(ContestEnd, OutcomeFromTheGoalTheBasketsBeforeTheLastLaunchAndTheLastBall) {
  const EndCase cases[] = {
      {"goal reached before the last, last misses", 3, {true, true, true, false, false, false}, true},
      {"goal reached before the last, last scores", 3, {true, true, true, false, false, true}, true},
      {"goal reached exactly at the shot before the last, last misses", 5, {true, true, true, true, true, false}, true},
      {"one short, last misses", 6, {true, true, true, true, true, false}, false},
      {"one short, last scores", 6, {true, true, true, true, true, true}, false},
      {"two short, last scores", 6, {true, true, true, true, false, true}, false},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    ContestGame contest(Level(3));
    contest.Manager().goal = c.goal;
    const int64_t start = contest.Balance();
    const size_t shots = c.reference.size();
    ASSERT_EQ(contest.Balls().size(), shots);
    int scoredBefore = 0;
    for (size_t k = 0; k < shots; ++k) {
      ASSERT_TRUE(contest.Shoot(c.reference[k]));
      if (k + 1 < shots) {
        contest.Game().StepSeconds(2.0);
        scoredBefore += c.reference[k] ? 1 : 0;
        ASSERT_EQ(contest.Manager()._scoreCount, scoredBefore) << "shot " << k;
      }
    }
    const int64_t lastLaunch = contest.Game().Frame();
    EXPECT_FALSE(contest.Manager().CanPlay);
    const UIElementType panel = c.completed ? UIElementType::LevelCompletedMenu : UIElementType::LevelFailedMenu;
    ASSERT_TRUE(contest.Game().StepUntil([&] { return contest.Shown(panel); }, 64 * 6));
    // Completed: after the follow (set by the launch), 1 s, the particles and 1.5 s. Failed: 2.5 s.
    EXPECT_NEAR(static_cast<double>(contest.Game().Frame() - lastLaunch) / 64.0, 2.5, 3.0 / 64.0);
    EXPECT_FALSE(contest.Shown(c.completed ? UIElementType::LevelFailedMenu : UIElementType::LevelCompletedMenu));
    // The last ball has had its flight: a basket of it earned coins (taken back on a failure).
    const int lastScored = c.reference.back() ? 1 : 0;
    EXPECT_EQ(contest.Manager()._scoreCount, scoredBefore + lastScored);
    EXPECT_EQ(contest.Balance(), c.completed ? start + contest.Manager()._givenFanCount : start);
  }
}

TEST(ContestEnd, CoinsOfABasketDuringTheFailureDelayAreTakenBackToo) {
  ContestGame contest(Level(3));
  contest.Manager().goal = 6;
  const int64_t start = contest.Balance();
  for (int k = 0; k < 6; ++k) ASSERT_TRUE(contest.Shoot(k < 4 || k == 5));
  const int before = contest.Manager()._scoreCount;
  ASSERT_TRUE(contest.Game().StepUntil([&] { return contest.Shown(UIElementType::LevelFailedMenu); }, 64 * 4));
  EXPECT_GT(contest.Manager()._scoreCount, before);
  EXPECT_EQ(contest.Balance(), start);
}

}  // namespace
