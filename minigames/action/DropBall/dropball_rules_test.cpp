// The claw-drop level's rules on the real scene: real balls through the real hoop (the hoop parked
// and the claw driven by hand), the claw's own cycle with the fixed seed, the tutorial and input,
// the end and the layout.
#include "dropball_test_support.h"

#include <set>

#include "engine/anim/Animator.h"
#include "engine/core/math/Mathf.h"
#include "engine/device/QualitySettings.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RichText.h"
#include "minigames/action/DropBall/InputManager.h"
#include "minigames/action/DropBall/WorldLabel.h"
#include "shell/kit/InputReceiver.h"

namespace {

using namespace dropball_test;

// Steps until the ball has scored in a pod (retagged "Garbage").
bool Landed(DropBallGame& g, Ball* b, int maxFrames = 240) {
  // A null ball keeps the condition false, so the wait runs out and the caller's assertion fails
  // instead of crashing. The default of 240 frames is four seconds.
  return g.Game().StepUntil([&] { return b && b->GetGameObject()->CompareTag("Garbage"); }, maxFrames);
}

// Each row is one game of three balls. A ball through the hoop gets 2 plus the number of hoop
// balls directly before it, and a miss gets 1 and breaks the run: hit, miss, hit gives 2, 1, 2 and
// not 2, 1, 3.
TEST(DropBallHoop, TheMultiplierGrowsWithTheRunOfHoopBallsBeforeIt) {
  const struct {
    bool through[3];
    float multipliers[3];
  } rows[] = {{{true, true, true}, {2, 3, 4}}, {{false, true, true}, {1, 2, 3}}, {{true, false, true}, {2, 1, 2}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.through[0]) + std::to_string(row.through[1]) + std::to_string(row.through[2]));
    DropBallGame g(AtLevel(1, Placed(0)));
    for (int i = 0; i < 3; ++i) {
      // The hoop is parked at 0, so a ball dropped at 0 goes through it and one dropped at 2.0
      // misses.
      Ball* b = g.DropAt(row.through[i] ? 0.0f : 2.0f);
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->Index, i);
      ASSERT_TRUE(Landed(g, b));
      EXPECT_FLOAT_EQ(b->Ball_ScoreMultiplier, row.multipliers[i]);
    }
  }
}

TEST(DropBallHoop, ASecondPassThroughTheHoopAddsNothing) {
  DropBallGame g(AtLevel(1, Placed(0)));
  Ball* b = g.DropAt(0);
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(g.Game().StepUntil([&] { return b->Ball_ScoreMultiplier != 1; }, 120));
  // Marks where the first pass's haptics end, so that the count below takes in just what the
  // second pass plays.
  const size_t haptics = g.Haptics().size();
  // Back above the ring, falling again, before it reaches a pod.
  b->GetComponent<Rigidbody>()->SetPosition({0, 4.5f, 0});
  b->GetComponent<Rigidbody>()->SetVelocity({0, -3, 0});
  g.Game().Step(40);
  EXPECT_FLOAT_EQ(b->Ball_ScoreMultiplier, 2);
  // The list has a slot for each of the three balls, with -1 for one that has not scored. A second
  // pass must leave ball 0 in its slot and fill no other.
  EXPECT_EQ(g.Scorer().scoredBalls, (std::vector<int32_t>{0, -1, -1}));
  int medium = 0;
  for (size_t i = haptics; i < g.Haptics().size(); ++i) medium += g.Haptics()[i] == HapticKind::MediumImpact;
  EXPECT_EQ(medium, 0);
}

// The ball goes through the parked hoop first, so the middle pod pays 10 × 2 = 20, both to the
// total and to the player's balance.
TEST(DropBallHoop, APodPaysItsBaseTimesTheMultiplierOnceAndRetagsTheBall) {
  DropBallGame g(AtLevel(1, Placed(0)));  // level 2: the middle pod's base is 10
  const int64_t start = g.Balance();
  Ball* b = g.DropAt(0);
  ASSERT_TRUE(Landed(g, b));
  EXPECT_EQ(b->GetGameObject()->Tag(), "Garbage");
  EXPECT_EQ(g.Manager().TotalScore, 20);
  // Two more seconds of the ball lying in the pod, in which a repeated trigger entry would pay
  // again and show up in the total.
  g.Game().Step(120);
  EXPECT_EQ(g.Manager().TotalScore, 20);
  EXPECT_EQ(g.Balance(), start + 20);
  // One ball of three has landed, so the level must still be running.
  EXPECT_FALSE(g.Manager().GameEnded);
}

TEST(DropBallHoop, ThePodScoreRoundsHalvesToEven) {
  DropBallGame g(AtLevel(1, Placed(0)));
  Pods& pod = *g.ActivePods()[0];
  const struct {
    int base;
    float m;
    int score;
  } rows[] = {{10, 1, 10}, {10, 2, 20}, {50, 4, 200}, {10, 1.25f, 12}, {10, 1.35f, 14}, {20, 1.125f, 22}};
  for (const auto& row : rows) {
    pod.baseScore = row.base;
    EXPECT_EQ(pod.CalculateScore(row.m), row.score) << row.base << " x " << row.m;
  }
}

// The first hoop ball raises the next multiplier to 3, so it is the second ball's label copy that
// is followed here, from its appearance to its end.
TEST(DropBallHoop, TheLabelCopyReadsTheMultiplierRisesAndIsGoneAfterOneSecond) {
  DropBallGame g(AtLevel(1, Placed(0)));
  EXPECT_EQ(g.Scorer().txtMultiplier->Text(), "x2");
  ASSERT_TRUE(Landed(g, g.DropAt(0)));
  Ball* second = g.DropAt(0);
  ASSERT_TRUE(g.Game().StepUntil([&] { return second->Ball_ScoreMultiplier != 1; }, 120));
  WorldLabel* shown = nullptr;
  // The copies stay in the list when inactive, so the one on show is found by its active flag.
  for (auto& copy : g.Scorer().LabelCopies()) {
    if (copy->GetGameObject()->ActiveSelf()) shown = copy.Get();
  }
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Text()->Text(), "x3");
  EXPECT_EQ(g.Scorer().txtMultiplier->Text(), "x3");
  EXPECT_NEAR(shown->GetTransform()->LocalScale().x, 1.5f, 1e-5f);
  // The height is noted as soon as the copy is found; half a second later it must be higher and
  // still visible.
  const float y0 = shown->GetTransform()->Position().y;
  g.Game().Step(30);
  EXPECT_GT(shown->GetTransform()->Position().y, y0);
  EXPECT_TRUE(shown->Shown());
  // 30 + 32 frames make 62, just over one second at 60 frames a second, by which time the copy
  // must be inactive and its canvas text hidden with it.
  g.Game().Step(32);
  EXPECT_FALSE(shown->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(shown->Shown());
}

TEST(DropBallHoop, OnlyABallFallingThroughTheArmedTriggerCounts) {
  {
    SCOPED_TRACE("slid in beside the ring, nothing in the activator");
    DropBallGame g(AtLevel(1, Placed(0)));
    Ball* b = g.DropAt(2.0f);
    ASSERT_NE(b, nullptr);
    auto* body = b->GetComponent<Rigidbody>();
    // A kinematic body ignores gravity, so the ball goes exactly where the loop puts it: from x
    // 0.6 to 0 in steps of 0.02, at height 2.75, below the rim at 3.0.
    body->SetIsKinematic(true);
    for (int i = 0; i <= 30; ++i) {
      body->GetTransform()->SetPosition({0.6f - 0.02f * static_cast<float>(i), 2.75f, 0});
      g.Game().Step(1);
    }
    EXPECT_FLOAT_EQ(b->Ball_ScoreMultiplier, 1);
    // The ball reached the hoop's centre line without the trigger being armed, which is why the
    // multiplier stayed at 1.
    EXPECT_FALSE(g.Scorer().scoreTrigger->Enabled());
  }
  {
    SCOPED_TRACE("thrown up through the ring from below");
    DropBallGame g(AtLevel(1, Placed(0)));
    Ball* b = g.DropAt(2.0f);
    ASSERT_NE(b, nullptr);
    auto* body = b->GetComponent<Rigidbody>();
    body->SetPosition({0, 2.0f, 0});
    body->SetVelocity({0, 9, 0});
    // Judges just the first 20 frames, a third of a second, because a ball that later falls back
    // down through the ring is a different case.
    g.Game().Step(20);
    EXPECT_FLOAT_EQ(b->Ball_ScoreMultiplier, 1);
  }
}

TEST(DropBallHoop, ABallDroppedOverTheCentreCountsWhereverTheHoopStands) {
  // The outer values, ±2.4, are the limits at which a drag clamps the hoop.
  for (float x : {-2.4f, -1.2f, 0.0f, 1.2f, 2.4f}) {
    SCOPED_TRACE(x);
    DropBallGame g(AtLevel(1, Placed(x)));
    EXPECT_NEAR(g.HoopX(), x, 1e-4f);
    Ball* b = g.DropAt(x);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(Landed(g, b));
    EXPECT_FLOAT_EQ(b->Ball_ScoreMultiplier, 2);
  }
}

// One claw cycle's moments, read each frame.
struct ClawLog {
  // The times at which a held ball reached full size; together with releases, they give the wait
  // in the claw for each ball.
  std::vector<double> scaleInEnds;
  std::vector<double> releases;
  std::vector<float> releaseX;
  std::vector<int> indices;
  // Counts how often the claw's Open state began with no ball held.
  int emptyOpens = 0;
};

// Finds events by comparing the claw with its state one frame earlier: a ball that was there and
// is gone is a release, and a different ball starts a new scale-in. Times are therefore exact to a
// frame.
ClawLog WatchClaw(DropBallGame& g, int frames) {
  ClawLog log;
  GameObject* held = g.Claw().Ball.Get();
  bool scaled = false;
  bool open = false;
  for (int f = 0; f < frames; ++f) {
    g.Game().Step(1);
    GameObject* now = g.Claw().Ball.Get();
    if (held && !now) {
      log.releases.push_back(Time::TimeSinceStart());
      // The claw has let go, but held still points to the ball, so its position and index can be
      // read in the frame of the release.
      log.releaseX.push_back(held->GetTransform()->Position().x);
      log.indices.push_back(held->GetComponent<Ball>()->Index);
    }
    if (now != held) scaled = false;
    // Full scale is not enough by itself; the manager must also have cleared isBallSpawning. The
    // scaled flag then limits this to one entry for each ball.
    if (now && !scaled && now->GetTransform()->LocalScale() == Vector3::One() && !g.Manager().isBallSpawning) {
      scaled = true;
      log.scaleInEnds.push_back(Time::TimeSinceStart());
    }
    const bool opening = g.Claw().animator->GetCurrentAnimatorStateInfo(0).IsName("Open");
    // Here held is still the previous frame's ball, so an opening that releases a ball in this
    // same frame does not count as empty. The open flag counts a state lasting many frames once.
    if (opening && !open && !held) ++log.emptyOpens;
    open = opening;
    held = now;
  }
  return log;
}

TEST(DropBallClaw, TheFirstBallScalesInAtStartAndEachReleaseFollowsItsScaleInByOneAndAHalfToTwoSeconds) {
  DropBallGame g(AtLevel(1));
  ASSERT_TRUE(g.Claw().Ball);
  EXPECT_TRUE(g.Claw().Ball->ActiveSelf());
  const float early = g.Claw().Ball->GetTransform()->LocalScale().x;
  // A scale other than 1 this early shows that the scale-in is under way, not skipped.
  EXPECT_NE(early, 1.0f);
  const ClawLog log = WatchClaw(g, 60 * 12);
  ASSERT_EQ(log.releases.size(), 3u);
  ASSERT_EQ(log.scaleInEnds.size(), 3u);
  // The first scale-in ends 0.5 s after the boot's two frames started it.
  EXPECT_NEAR(log.scaleInEnds[0], 0.5 + 1.0 / 60, 1.5 / 60);
  // The upper bound has two frames to spare because both moments are seen at whole frames; the
  // lower one allows just for rounding in the clock.
  for (size_t i = 0; i < 3; ++i) {
    const double wait = log.releases[i] - log.scaleInEnds[i];
    EXPECT_GE(wait, 1.5 - 1e-3) << i;
    EXPECT_LE(wait, 2.0 + 2.0 / 60) << i;
  }
  EXPECT_EQ(log.indices, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(log.emptyOpens, 0);
  EXPECT_FALSE(g.Claw().Ball);
  // With no ball left to show, isBallSpawning stays set while the claw stands empty at its centre.
  EXPECT_TRUE(g.Manager().isBallSpawning);
  EXPECT_EQ(g.Manager().CurrentBallCount, 0);
  EXPECT_NEAR(g.Claw().GetTransform()->LocalPosition().x, 0, 1e-4f);
}

TEST(DropBallClaw, AReleasedBallFallsStraightFromTheReleasePoint) {
  DropBallGame g(AtLevel(1));
  int checked = 0;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(g.WaitForHeldBall());
    // Kept before the release, since the claw's own reference is cleared by it.
    GameObject* held = g.Claw().Ball.Get();
    ASSERT_TRUE(g.Game().StepUntil([&] { return !g.Claw().Ball; }, 200));
    const float x = held->GetTransform()->Position().x;
    // Stops at height 3.61, above the rim at 3.0, so a bounce off the hoop cannot enter the
    // comparison.
    while (held->GetTransform()->Position().y > 3.0f + 0.45f + 0.16f) {
      EXPECT_NEAR(held->GetTransform()->Position().x, x, 0.01f);
      EXPECT_NEAR(held->GetTransform()->Position().z, 0, 0.01f);
      g.Game().Step(1);
      ++checked;
    }
  }
  // Makes sure that the loop above really compared positions; without it, balls already below the
  // limit would pass unchecked.
  EXPECT_GT(checked, 60);
}

TEST(DropBallTutorial, TheFirstLevelWaitsForTheFirstTouch) {
  DropBallGame g(AtLevel(0, {}, /*tutorialSeen*/ false));
  Animator* hand = g.Manager().TutorialAnimation.Get();
  ASSERT_NE(hand, nullptr);
  EXPECT_TRUE(hand->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(hand->GetBool("NotTouched"));
  const float countdown = g.Manager().CountdownTimer;
  // Three seconds is longer than a scale-in of 0.5 and a wait of 2.0 together, so a claw that did
  // not wait for the touch would have acted by now.
  g.Game().StepSeconds(3);
  EXPECT_FALSE(g.Claw().Ball);
  EXPECT_EQ(g.Manager().CountdownTimer, countdown);
  EXPECT_FALSE(Prefs::HasKey(GameManager::TUTORIAL_KEY));
  g.TapCentre();
  g.Game().Step(1);
  EXPECT_TRUE(g.Claw().Ball);
  EXPECT_FALSE(hand->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(hand->Enabled());
  EXPECT_EQ(Prefs::GetInt(GameManager::TUTORIAL_KEY), 1);
  g.Game().StepSeconds(3);
  // The same three seconds, now after the touch, must be enough for ball 0 to have left the claw.
  // An empty claw or a later ball both pass.
  EXPECT_FALSE(g.Claw().Ball && g.Claw().Ball->GetComponent<Ball>()->Index == 0);
}

TEST(DropBallTutorial, LaterLevelsWriteTheKeyAtStartAndShowTheBall) {
  // These are zero-based indices, so the levels are those whose LevelNo is 2 and 4.
  for (int level : {1, 3}) {
    DropBallGame g(AtLevel(level, {}, /*tutorialSeen*/ false));
    EXPECT_EQ(Prefs::GetInt(GameManager::TUTORIAL_KEY), 1);
    EXPECT_FALSE(g.Manager().TutorialAnimation->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(g.Claw().Ball);
  }
  for (int value : {1, 0}) {
    SCOPED_TRACE(value);
    ActionGameOptions options = AtLevel(0, {}, /*tutorialSeen*/ false);
    options.prefs.push_back({GameManager::TUTORIAL_KEY, value});  // any value counts as seen
    DropBallGame seen(options);
    EXPECT_FALSE(seen.Manager().TutorialAnimation->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(seen.Claw().Ball);
  }
}

TEST(DropBallInput, ADragBeyondEachEdgeClampsTheHoopOnThePointersSide) {
  for (float side : {-1.0f, 1.0f}) {
    SCOPED_TRACE(side);
    DropBallGame g(AtLevel(1));
    const float w = g.Options().game.screenWidth;
    // Both targets lie two and a half screen widths from the pointer's start at w / 2, well past
    // either edge.
    const float far = side < 0 ? -2 * w : 3 * w;
    Vector2 at{w / 2, 600};
    g.Game().Press(at);
    for (int i = 0; i < 80; ++i) {
      // The first 40 frames carry the pointer all the way, and the other 40 hold it there. The
      // jitter of 2 back and forth keeps the pointer moving throughout and cancels out over each
      // pair of frames.
      at.x += (far - w / 2) / 40 * (i < 40 ? 1.0f : 0.0f) + (i % 2 ? 2.0f : -2.0f);
      g.Game().MoveTo(at);
      g.Game().Step(1);
    }
    g.Game().Release();
    // The hoop's local x runs against the world's: dragged to the right, it stands at local -2.4
    // and world +2.4.
    EXPECT_NEAR(g.HoopTransform()->LocalPosition().x, -side * 2.4f, 1e-3f);
    EXPECT_NEAR(g.HoopX(), side * 2.4f, 1e-3f);
  }
}

// Makes the scene's relay one step late: after the hoop controller has been enabled.
class LateRelay : public Component {
 public:
  static constexpr int executionOrder = 100;
  void Awake() override {
    auto* receiver = GameObject::Find("TouchArea") ? GameObject::Find("TouchArea")->GetComponent<Basketball::Base::InputReceiver>() : nullptr;
    if (!receiver) {
      // Without a TouchArea, the last receiver under the canvas is taken, inactive ones included.
      for (auto* r : GameObject::Find("Canvas")->GetComponentsInChildren<Basketball::Base::InputReceiver>(true)) receiver = r;
    }
    // Created inactive so that inputReceiver is set before the relay wakes.
    GameObject* relay = GameObject::Create("InputManager", nullptr, false);
    relay->AddComponent<InputManager>()->inputReceiver = receiver;
    relay->SetActive(true);
  }
};

TEST(DropBallInput, AHoopEnabledBeforeTheRelayExistsStillFollowsDrags) {
  ActionGameOptions options = AtLevel(1);
  DropBallLayout layout;
  // Leaves out the scene's own relay, so LateRelay's is the one the hoop has to find.
  layout.withRelay = false;
  options.addScenes = [layout](Content& content) {
    AddDropBallScene(content, layout);
    content.AddScene("DropBallLateRelay", [layout](Scene& scene) {
      BuildDropBallScene(scene, layout);
      GameObject::Create("LateRelay")->AddComponent<LateRelay>();
    });
  };
  options.scene = "DropBallLateRelay";
  DropBallGame g(options);
  ASSERT_TRUE(InputManager::Instance());
  // The hoop must have bound itself by the end of the boot, although no relay existed when it was
  // enabled.
  EXPECT_TRUE(g.HoopTransform()->GetComponent<HoopController>()->Bound());
  Vector2 at{540, 600};
  g.Game().Press(at);
  for (int i = 0; i < 40; ++i) {
    // 40 steps of 12 take the pointer from 540 to 1020, enough to pull the hoop clearly to the
    // right.
    at.x += 12;
    g.Game().MoveTo(at);
    g.Game().Step(1);
  }
  g.Game().Release();
  EXPECT_GT(g.HoopX(), 0.5f);
}

TEST(DropBallEnd, ABallInAPodBeforeTheLastBallDoesNotEndTheLevel) {
  for (bool beforeNextSpawn : {true, false}) {
    SCOPED_TRACE(beforeNextSpawn ? "thrown down: lands while the claw returns empty" : "lands while the next ball waits");
    // Parks the hoop far from the release points, so the balls fall straight into the pods.
    DropBallGame g(AtLevel(1, Placed(10)));
    Ball* first = g.DropAt(0);
    ASSERT_NE(first, nullptr);
    // The extra speed brings the ball down before the claw takes its next one. The claw is then
    // empty, so the pod's test of the held ball cannot be what keeps the level open; the count of
    // balls left has to.
    if (beforeNextSpawn) first->GetComponent<Rigidbody>()->SetVelocity({0, -16, 0});
    ASSERT_TRUE(Landed(g, first));
    EXPECT_EQ(static_cast<bool>(g.Claw().Ball), !beforeNextSpawn);
    EXPECT_FALSE(g.Manager().GameEnded);
    // Waits on, so that an end which came late would show as well.
    g.Game().StepSeconds(4);
    EXPECT_FALSE(g.Manager().GameEnded);
    EXPECT_TRUE(g.Claw().Ball);
    EXPECT_FALSE(g.BonusReward());
  }
}

TEST(DropBallEnd, TheLevelEndsAfterTheThirdBallsPodWithTheTotalAsTheReward) {
  DropBallGame g(AtLevel(1, Placed(0)));
  const int64_t start = g.Balance();
  std::vector<int64_t> balances;
  // Pods stand 1.12 apart, so these drops fall on the centres of the third, second and fifth. Just
  // the first goes through the hoop.
  for (float x : {0.0f, -1.12f, 2.24f}) {
    Ball* b = g.DropAt(x);
    ASSERT_TRUE(Landed(g, b));
    balances.push_back(g.Balance() - start);
  }
  // 10 × 2, then two misses (50, 20).
  EXPECT_EQ(balances, (std::vector<int64_t>{20, 70, 90}));
  ASSERT_TRUE(g.Manager().GameEnded);
  EXPECT_EQ(g.Manager().TotalScore, 90);
  const float ended = Time::UnscaledTime();
  ASSERT_TRUE(g.StepUntilEnded(400));
  EXPECT_TRUE(g.BonusReward());
  ASSERT_EQ(g.ShowCount(UIElementType::BonusLevelRewardMenu), 1);
  // The panel follows the end by 3.4 seconds of unscaled time, give or take two frames.
  EXPECT_NEAR(g.Shows().back().unscaledTime - ended, 3.4f, 2.0f / 60);
  EXPECT_EQ(Playframe::UI()->BonusLevelRewardAmount(), 90);
  g.Game().StepSeconds(1);
  EXPECT_EQ(g.ShowCount(UIElementType::BonusLevelRewardMenu), 1);
}

TEST(DropBallLayoutTest, EveryReleasePointLandsInThePodBelowIt) {
  std::vector<float> xs;
  // 25 points from -2.4 to 2.4. The hardest are ±0.6, just 0.04 from the dividers at ±0.56.
  for (int i = -12; i <= 12; ++i) xs.push_back(0.2f * static_cast<float>(i));
  // A game has three balls, so the points are played three to a game, in nine games with a single
  // ball in the last.
  for (size_t first = 0; first < xs.size(); first += 3) {
    DropBallGame g(AtLevel(1, Placed(10)));
    for (size_t i = first; i < first + 3 && i < xs.size(); ++i) {
      const float x = xs[i];
      SCOPED_TRACE(x);
      Ball* b = g.DropAt(x);
      ASSERT_NE(b, nullptr);
      ASSERT_TRUE(Landed(g, b, 180));
      // The pods are 1.12 wide and start at -2.8: for x = 0.2, 3.0 / 1.12 is 2.68, so pod 2. The
      // landing pod is worked out separately, by rounding the resting x to the nearest pod centre.
      const int below = static_cast<int>(std::floor((x + 2.8f) / 1.12f));
      const int landed = static_cast<int>(std::lround(b->GetTransform()->Position().x / 1.12f)) + 2;
      EXPECT_EQ(landed, std::clamp(below, 0, 4));
    }
  }
}

TEST(DropBallLayoutTest, ABallAsleepOnADividerTopIsPushedOffIntoAPod) {
  DropBallGame g(AtLevel(1, Placed(10)));
  Ball* b = g.DropAt(2.0f);
  ASSERT_NE(b, nullptr);
  auto* body = b->GetComponent<Rigidbody>();
  // x = 0.56 is half a pod's width from the centre, right on the divider between pods 2 and 3. The
  // ball is laid there at rest and asleep, so it has to be set moving to land at all.
  body->SetPosition({0.56f, 0.6f + 0.15f, 0});
  body->SetVelocity(Vector3::Zero());
  body->Sleep();
  ASSERT_TRUE(Landed(g, b, 60 * 12));
  // Shows that the ball left the divider and was not merely scored on top of it.
  EXPECT_GT(std::fabs(b->GetTransform()->Position().x - 0.56f), 0.1f);
}

TEST(DropBallLayoutTest, NoTwoPodsShareAMaterialAndEachLevelItsObject) {
  for (int level = 0; level < 5; ++level) {
    DropBallGame g(AtLevel(level));
    auto& levels = LevelManager::Instance()->Levels;
    for (int n = 0; n < 5; ++n) EXPECT_EQ(levels[static_cast<size_t>(n)]->ActiveSelf(), n == level) << level << " " << n;
    EXPECT_EQ(LevelManager::Instance()->LevelNo, level + 1);
    std::set<const Material*> seen;
    int count = 0;
    for (Pods* pod : g.ActivePods()) {
      for (auto* renderer : pod->GetGameObject()->GetComponentsInChildren<MeshRenderer>()) {
        for (auto& m : renderer->GetSharedMaterials()) {
          // Compares materials by address. Five pods with three slots each give 15 entries, and
          // the set is as large as the count only if no material occurs twice.
          seen.insert(m.get());
          ++count;
        }
      }
    }
    EXPECT_EQ(count, 15);
    EXPECT_EQ(seen.size(), 15u);
    EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 20);
  }
}


TEST(DropBallFaults, LayoutAndSceneFaultsAreLoggedAndCrashNothing) {
  {
    SCOPED_TRACE("no balls: the claw shows nothing and never opens");
    DropBallLayout layout;
    layout.maxBalls = 0;
    DropBallGame g(AtLevel(1, layout));
    EXPECT_TRUE(g.Game().Log().Contains(LogLevel::Error, "no ball left"));
    g.Game().StepSeconds(3);
    EXPECT_FALSE(g.Claw().Ball);
    EXPECT_FALSE(g.Claw().animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    EXPECT_FALSE(g.Manager().GameEnded);
  }
  {
    SCOPED_TRACE("a ball whose index lies outside the hoop's list");
    DropBallGame g(AtLevel(1, Placed(0)));
    ASSERT_TRUE(g.WaitForHeldBall());
    // The hoop's list has three slots, so 7 has none. The ball still falls through the hoop and
    // lands, but keeps its multiplier of 1.
    g.Claw().Ball->GetComponent<Ball>()->Index = 7;
    Ball* b = g.DropAt(0);
    ASSERT_TRUE(Landed(g, b));
    EXPECT_FLOAT_EQ(b->Ball_ScoreMultiplier, 1);
    EXPECT_TRUE(g.Game().Log().Contains(LogLevel::Error, "index lies outside"));
  }
  {
    SCOPED_TRACE("a drag with no main camera moves nothing");
    DropBallGame g(AtLevel(1));
    // Both ways to a camera have to go: the controller's own reference, and the tag by which
    // Camera::Main() finds one.
    g.HoopTransform()->GetComponent<HoopController>()->cam = nullptr;
    Camera::Main()->GetGameObject()->SetTag("Untagged");
    const float x = g.HoopX();
    g.Game().Swipe({540, 600}, {1000, 600}, 10);
    EXPECT_EQ(g.HoopX(), x);
    // A NaN or an infinity from a missing projection would show here.
    for (float v : {g.HoopX(), g.HoopTransform()->Position().y}) EXPECT_TRUE(std::isfinite(v));
  }
}


TEST(DropBallSettings, ShadowDistanceTwentyWhileTheSceneRunsAndRestoredAfter) {
  DropBallGame g(AtLevel(1));
  const float before = g.Manager().old_ShadowDistance;
  // If the earlier distance were 20 too, the last check could not tell a restored setting from an
  // untouched one.
  EXPECT_NE(before, 20);
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 20);
  Destroy(g.Manager().GetGameObject());
  // The destruction takes effect with the frame, and the old distance was copied beforehand
  // because the manager is gone afterwards.
  g.Game().Step(1);
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), before);
}


TEST(DropBallHoop, ABallTouchingTheRimPlaysALightHaptic) {
  DropBallGame g(AtLevel(1, Placed(0)));
  Ball* b = g.DropAt(0.3f);  // onto the rim's right side
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(Landed(g, b));
  int light = 0;
  // Each matching haptic adds 1; the ball may touch the rim more than once, so at least one is
  // asked for.
  for (HapticKind kind : g.Haptics()) light += kind == HapticKind::LightImpact;
  EXPECT_GE(light, 1);
}

}  // namespace
