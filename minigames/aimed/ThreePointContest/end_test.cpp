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
struct EndCase {
  const char* name;
  int goal;
  std::vector<bool> reference;  // per shot
  bool lastBallCanComplete;
  bool completed;
};

TEST(ContestEnd, OutcomeFromTheGoalTheBasketsBeforeTheLastLaunchAndTheLastBall) {
  const EndCase cases[] = {
      {"goal reached before the last, last misses", 3, {true, true, true, false, false, false}, true, true},
      {"goal reached before the last, last scores", 3, {true, true, true, false, false, true}, true, true},
      {"one short, last misses", 6, {true, true, true, true, true, false}, true, false},
      {"one short, last scores, outcome fixed at the launch", 6, {true, true, true, true, true, true}, false, false},
      {"one short, last scores, the last ball completes", 6, {true, true, true, true, true, true}, true, true},
      {"two short, last scores", 6, {true, true, true, true, false, true}, true, false},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    ContestGame contest(Level(3));
    contest.Manager().goal = c.goal;
    contest.Manager().lastBallCanComplete = c.lastBallCanComplete;
    const int64_t start = contest.Balance();
    const size_t shots = c.reference.size();
    ASSERT_EQ(contest.Balls().size(), shots);
    for (size_t k = 0; k < shots; ++k) {
      ASSERT_TRUE(contest.Shoot(c.reference[k]));
      if (k + 1 < shots) contest.Game().StepSeconds(2.0);
    }
    const int64_t lastLaunch = contest.Game().Frame();
    EXPECT_FALSE(contest.Manager().CanPlay);
    const UIElementType panel = c.completed ? UIElementType::LevelCompletedMenu : UIElementType::LevelFailedMenu;
    ASSERT_TRUE(contest.Game().StepUntil([&] { return contest.Shown(panel); }, 64 * 6));
    const double after = static_cast<double>(contest.Game().Frame() - lastLaunch) / 64.0;
    EXPECT_FALSE(contest.Shown(c.completed ? UIElementType::LevelFailedMenu : UIElementType::LevelCompletedMenu));
    if (c.completed && c.goal == 3) {
      // After the follow (set by the launch), 1 s, the particles and 1.5 s.
      EXPECT_NEAR(after, 2.5, 3.0 / 64.0);
    } else if (c.completed) {
      // The basket that reached the goal, then the same 2.5 s.
      EXPECT_GT(after, 2.5);
    } else {
      EXPECT_NEAR(after, 2.5, 3.0 / 64.0);
      EXPECT_EQ(contest.Balance(), start);
    }
    if (c.completed) {
      EXPECT_EQ(contest.Balance(), start + contest.Manager()._givenFanCount);
    }
  }
}

TEST(ContestEnd, CoinsOfABasketDuringTheFailureDelayAreTakenBackToo) {
  ContestGame contest(Level(3));
  contest.Manager().goal = 6;
  contest.Manager().lastBallCanComplete = false;
  const int64_t start = contest.Balance();
  for (int k = 0; k < 6; ++k) ASSERT_TRUE(contest.Shoot(k < 4 || k == 5));
  const int before = contest.Manager()._scoreCount;
  ASSERT_TRUE(contest.Game().StepUntil([&] { return contest.Shown(UIElementType::LevelFailedMenu); }, 64 * 4));
  EXPECT_GT(contest.Manager()._scoreCount, before);
  EXPECT_EQ(contest.Balance(), start);
}

}  // namespace
