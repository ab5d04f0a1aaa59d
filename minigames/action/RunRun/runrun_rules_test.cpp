// The lanes game's rules on fixture tracks, with the real animator and physics: the swipe, the
// pass and the catch, the dribble, the end zone and the dunk, the failures, the defenders, the
// touch rules and the ragdolls.
#include <cmath>
#include <optional>

#include "engine/core/log/Logger.h"
#include "engine/device/QualitySettings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/action/RunRun/CollisionDetect.h"
#include "runrun_test_support.h"
#include "shell/kit/LevelNo.h"

namespace {

using namespace runrun_test;

// Unit of the timing tolerances. StepUntil can notice a change only after a whole frame, so
// measured times may be late by about one. It fits games stepped at 60 frames a second; the chase
// test, which also runs at 30, does not use it.
constexpr float kFrame = 1.0f / 60;

// The layout is taken by value, so the caller's copy keeps its own starting lane.
RunRunLayout StartingIn(Lane lane, RunRunLayout l = Track()) {
  l.ballStartingLane = static_cast<int>(lane);
  return l;
}

// A raycast-target image over the left half of the screen.
void CoverLeftHalf() {
  GameObject* canvas = GameObject::Create("TestOverlay");
  canvas->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  canvas->AddComponent<CanvasScaler>();
  GameObject* panel = GameObject::Create("Panel", canvas->GetTransform());
  RectTransform& rect = RectTransform::Of(*panel);
  rect.SetAnchors({0, 0}, {0.5f, 1});
  // A zero size delta makes the rectangle exactly its anchor span, from the left edge to the
  // middle at full height, whatever the screen size.
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
  panel->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0.01f));
}

// Reads the ball's own active flag, so an inactive parent would not count as hidden. The ball is
// hidden between the swipe and the throw, and again during the dunk.
bool BallHidden(RunRunGame& g) { return !g.TheBall().GetGameObject()->ActiveSelf(); }

// --- the swipe ---

TEST(RunRunSwipe, ThresholdLanesAndPressesOverTheInterface) {
  // The threshold is exclusive: 600 to 654 is 54 pixels and passes nothing, 655 passes right. A
  // long swipe towards a side with no lane is ignored, and so is one whose press lands on an
  // interface image.
  struct Case {
    float press, release;
    Lane lane;
    bool overUi;
    int pass;  // −1 left, 1 right, 0 none
  };
  const Case cases[] = {
      {600, 654, Lane::Middle, false, 0},  {600, 655, Lane::Middle, false, 1}, {655, 600, Lane::Middle, false, -1},
      {655, 600, Lane::Left, false, 0},    {600, 655, Lane::Right, false, 0},  {300, 600, Lane::Middle, true, 0},
      {700, 400, Lane::Right, false, -1},  {400, 700, Lane::Left, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.press) + " -> " + std::to_string(c.release) + " lane " + std::to_string(static_cast<int>(c.lane)));
    // A new game for each row, because an accepted swipe closes play and would make the next row
    // fail for the wrong reason.
    RunRunGame g(AtLevel(0, StartingIn(c.lane)));
    EXPECT_FLOAT_EQ(g.Manager().playerController->swipeThreshold, 54);
    if (c.overUi) CoverLeftHalf();
    g.Game().StepSeconds(0.5);
    ASSERT_TRUE(g.Manager().CanPlay);
    Player& carrier = g.Runner(c.lane);
    g.SwipeX(c.press, c.release);
    if (c.pass == 0) {
      EXPECT_TRUE(g.Manager().CanPlay);
      EXPECT_EQ(g.Carrier(), &carrier);
      EXPECT_FALSE(BallHidden(g));
    } else {
      EXPECT_FALSE(g.Manager().CanPlay);
      EXPECT_FALSE(carrier.HasBall);
      // The expected receiver comes from the same lane lookup the table below checks, so the rows
      // need only a direction. Right after the swipe the ball must already aim at that receiver's
      // PassTarget, although it has not been thrown yet.
      Player* receiver = g.Manager().GetPlayer(c.lane, c.pass);
      ASSERT_NE(receiver, nullptr);
      EXPECT_EQ(g.TheBall().Target.Get(), receiver->PassTarget.Get());
    }
  }
}

TEST(RunRunSwipe, PassDirectionTable) {
  struct Case {
    int dx, lane, direction;
  };
  // Arguments are the horizontal travel, the threshold and the lane index, 0 to 2 from left to
  // right. From lane 0 a travel of -300 gives 0 because there is no lane further left, while the
  // same travel from lane 2 gives -1.
  const Case cases[] = {{54, 1, 0}, {55, 1, 1}, {-55, 1, -1}, {-54, 1, 0}, {-300, 0, 0}, {300, 2, 0}, {300, 0, 1}, {-300, 2, -1}};
  for (const Case& c : cases) EXPECT_EQ(PlayerController::PassDirection(c.dx, 54, c.lane), c.direction) << c.dx << " " << c.lane;
}

TEST(RunRunSwipe, AReleaseWithNoAcceptedPressAndASwipeWithNoCarrierDoNothing) {
  RunRunGame g(AtLevel(0, Track()));
  g.Game().StepSeconds(0.5);
  CoverLeftHalf();
  g.Game().Step(1);
  // Pressed over the interface, released on the open screen: no pass from any remembered press.
  g.SwipeX(300, 900);
  EXPECT_TRUE(g.Manager().CanPlay);
  EXPECT_FALSE(BallHidden(g));
  // With the carrier reference cleared, as it is while a pass is in flight, a 300 pixel swipe is
  // well over the threshold and must still change nothing.
  g.Manager().CurrentPlayerHasBall.Reset();
  g.SwipeX(600, 900);
  EXPECT_TRUE(g.Manager().CanPlay);
  EXPECT_FALSE(BallHidden(g));
}

// Only neighbouring lanes can be reached: directions -1 and 1 give the next lane or null at the
// edge, and 0 or 2 give null even from the middle. Callers therefore have to handle a null player.
TEST(RunRunLanes, GetPlayerTable) {
  RunRunGame g(AtLevel(0, Track()));
  struct Case {
    Lane from;
    int direction;
    std::optional<Lane> to;
  };
  const Case cases[] = {{Lane::Left, -1, {}},           {Lane::Left, 1, Lane::Middle}, {Lane::Middle, -1, Lane::Left},
                        {Lane::Middle, 1, Lane::Right}, {Lane::Right, -1, Lane::Middle}, {Lane::Right, 1, {}},
                        {Lane::Middle, 0, {}},          {Lane::Middle, 2, {}}};
  for (const Case& c : cases) {
    Player* p = g.Manager().GetPlayer(c.from, c.direction);
    if (c.to) {
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->PlayerPosition, *c.to);
    } else {
      EXPECT_EQ(p, nullptr);
    }
  }
}

TEST(RunRunLanes, MoveFuncStepsAtMostTheStepAndRefusesBadSteps) {
  RunRunGame g(AtLevel(0, Track()));
  Transform* t = GameObject::Create("Mover")->GetTransform();
  struct Case {
    float speed;
    float expectedZ;
  };
  // The third argument is the longest step of one call, not a fraction of the way. A step of 20
  // towards a target 10 away stops at 10 without overshooting. Negative, NaN and infinite steps
  // leave the transform where it was; infinity does not jump to the target.
  const Case cases[] = {{0.5f, 0.5f}, {20, 10}, {0, 0}, {-1, 0}, {NAN, 0}, {INFINITY, 0}};
  for (const Case& c : cases) {
    t->SetPosition({0, 0, 0});
    GameManager::MoveFunc(t, {0, 0, 10}, c.speed);
    EXPECT_FLOAT_EQ(t->Position().z, c.expectedZ) << c.speed;
  }
}

// --- the pass and the catch ---

void CheckPass(float multiplier) {
  // Follows one pass from the middle to the right through its whole order: ball hidden with the
  // fake one shown, throw, flight under the garbage tag, catch, and play open again. The
  // multiplier is a parameter because the throw has to lead a faster receiver by more.
  RunRunLayout l = Track();
  l.playerRunningMultiplier = multiplier;
  RunRunGame g(AtLevel(0, l));
  g.Game().StepSeconds(0.5);
  Player& passer = g.Runner(Lane::Middle);
  Player& receiver = g.Runner(Lane::Right);
  g.SwipeX(390, 690);
  // Hidden at the swipe, the fake ball in the hand.
  EXPECT_TRUE(BallHidden(g));
  EXPECT_TRUE(passer.fakeBall->ActiveSelf());
  ASSERT_TRUE(g.Game().StepUntil([&] { return !BallHidden(g); }, 60));
  EXPECT_FALSE(passer.fakeBall->ActiveSelf());
  // The lead is added to the receiver's PassTarget as it stands on the frame the ball reappears:
  // 2.5 at multiplier 1, and 2.5 * 1.5 = 3.75 at 1.5.
  const Vector3 end = receiver.PassTarget->Position() + Vector3{0, 0, 2.5f * multiplier};
  const Vector3 planned = g.TheBall().PassEndPoint(multiplier);
  EXPECT_NEAR(planned.x, end.x, 1e-4f);
  EXPECT_NEAR(planned.z, end.z, 1e-4f);
  EXPECT_TRUE(g.TheBall().ballThrow.IsActive());
  // The tag marks the phase of the pass. Garbage in flight is what makes a defender's touch fail
  // the run, and the ball tag returns at the catch. Play stays closed through both, so no second
  // swipe can start in between.
  ASSERT_TRUE(g.Game().StepUntil([&] { return g.TheBall().GetGameObject()->CompareTag(TAG_GARBAGE); }, 60));
  EXPECT_FALSE(g.Manager().CanPlay);
  ASSERT_TRUE(g.Game().StepUntil([&] { return g.TheBall().GetGameObject()->CompareTag(TAG_BALL); }, 60));
  EXPECT_FALSE(g.Manager().CanPlay);
  EXPECT_EQ(g.Carrier(), &receiver);
  const float caught = Time::TimeSinceSceneLoad();
  ASSERT_TRUE(g.Game().StepUntil([&] { return g.Manager().CanPlay; }, 60));
  // The dribble starts on the frame after the catch, then waits 0.07 s in whole frames.
  EXPECT_GE(Time::TimeSinceSceneLoad() - caught, 0.07f);
  // At 60 frames a second 0.07 s is 4.2 frames, so the wait takes 5, and the late start adds one
  // more: 6 frames or 0.1 s, just inside the upper bound of about 0.104 s.
  EXPECT_LE(Time::TimeSinceSceneLoad() - caught, 0.07f + 2 * kFrame + 1e-3f);
  EXPECT_EQ(g.TheBall().GetTransform()->Parent(), receiver.Dribble_BallHolder.Get());
}

TEST(RunRunPass, BallHidesAtTheSwipeFliesAsGarbageAndIsCaughtByTheReceiver) { CheckPass(1); }
TEST(RunRunPass, TheLeadScalesWithTheRunningMultiplier) { CheckPass(1.5f); }

// --- the dribble ---

TEST(RunRunDribble, OneBounceLastsPointEightSecondsTimesTheMultiplier) {
  for (float multiplier : {1.0f, 1.5f}) {
    RunRunLayout l = Track();
    l.playerRunningMultiplier = multiplier;
    RunRunGame g(AtLevel(0, l));
    g.Game().StepSeconds(0.5);
    Transform* ball = g.TheBall().GetTransform();
    std::vector<float> lows;
    // Both samples start equal, so the strict comparison below cannot report a low before the ball
    // has really moved down.
    float previous = ball->LocalPosition().y, before = previous;
    for (int i = 0; i < 300; ++i) {
      g.Game().Step(1);
      const float y = ball->LocalPosition().y;
      // A low is a sample below the one before it and not above the one after it. The strict test
      // on one side only counts a flat bottom once. The low belongs to the previous frame, hence
      // the time minus one frame, and the 0.3 limit leaves out dips higher up.
      if (previous < before && previous <= y && previous < 0.3f) lows.push_back(Time::TimeSinceSceneLoad() - kFrame);
      before = previous;
      previous = y;
    }
    ASSERT_GE(lows.size(), 3u);
    // Bounces should be 0.8 s apart, or 0.8 * 1.5 = 1.2 s at the higher multiplier, so the 5 s
    // sampled hold enough of them. Each low is placed only to a whole frame, which the tolerance
    // of 1.5 frames covers.
    for (size_t i = 1; i < lows.size(); ++i) EXPECT_NEAR(lows[i] - lows[i - 1], 0.8f * multiplier, 1.5f * kFrame) << multiplier;
  }
}

TEST(RunRunDribble, DisablingTheDribbleLeavesTheBallWithNoTweens) {
  RunRunGame g(AtLevel(0, Track()));
  g.Game().StepSeconds(0.5);
  Transform* ball = g.TheBall().GetTransform();
  // Proves there is a tween to stop, otherwise the check after disabling would pass on a ball that
  // was never dribbled. No frame is stepped between the two, so the tweens must be gone as soon as
  // the controller is disabled.
  EXPECT_TRUE(Tweens::IsTweening(ball));
  g.Runner(Lane::Middle).dribbleController->SetEnabled(false);
  EXPECT_FALSE(Tweens::IsTweening(ball));
}

TEST(RunRunDribble, ASwipeInTheFirstFifthOfASecondNeverReopensPlayDuringItsPass) {
  RunRunGame g(AtLevel(0, Track()));
  ASSERT_TRUE(g.Manager().CanPlay);
  g.SwipeX(390, 690);
  // Guards the premise: had the swipe taken 0.2 s or more, the rest would merely repeat the
  // ordinary pass test.
  ASSERT_LT(Time::TimeSinceSceneLoad(), 0.2f);
  EXPECT_FALSE(g.Manager().CanPlay);
  bool reopened = false;
  ASSERT_TRUE(g.Game().StepUntil(
      [&] {
        // The carrier is null from the throw until the catch, so play is sampled just for those
        // frames. After the catch it is meant to open again, which the last check waits for.
        if (g.Carrier() == nullptr) reopened = reopened || g.Manager().CanPlay;
        return g.Carrier() == &g.Runner(Lane::Right);
      },
      90));
  EXPECT_FALSE(reopened);
  EXPECT_TRUE(g.Game().StepUntil([&] { return g.Manager().CanPlay; }, 10));
}

// --- the end zone and the dunk ---

TEST(RunRunEndZone, WithTheBallInFlightEveryoneRunsThenTheReceiverTurnsAndTheOthersStop) {
  RunRunGame g(AtLevel(0, Track()));
  // The swipe position is chosen so that the end zone is reached while the ball is in the air; the
  // null carrier below confirms it. A change to the running speed or the pass timing shifts this
  // window, and the number then has to be picked again.
  ASSERT_TRUE(g.SwipeWhenCarrierAt(48.7f, 1));
  ASSERT_TRUE(g.Game().StepUntil([&] { return g.Manager().ReachedEndZone(); }, 60));
  EXPECT_EQ(g.Carrier(), nullptr);
  ASSERT_TRUE(g.Game().StepUntil([&] { return g.Carrier() != nullptr; }, 60));
  // At the catch nobody has stopped yet. The receiver turns to the hoop and the others halt only
  // afterwards, within the 0.3 s stepped next.
  for (Lane lane : {Lane::Left, Lane::Middle, Lane::Right}) EXPECT_TRUE(g.Runner(lane).CanMove);
  g.Game().StepSeconds(0.3);
  Player& receiver = g.Runner(Lane::Right);
  EXPECT_TRUE(receiver.IsRunningToTheHoop);
  for (Lane lane : {Lane::Left, Lane::Middle}) {
    EXPECT_FALSE(g.Runner(lane).CanMove);
    // Movement and the running animation hang on separate flags, so a runner counts as stopped
    // only when both are off.
    EXPECT_FALSE(g.Runner(lane).PlayerAnimController->GetBool(RUNNING));
  }
  EXPECT_FALSE(g.Manager().CanPlay);
}

TEST(RunRunEndZone, ACatchJustAfterTheEndZoneReopensNothingAndASwipeThenDoesNothing) {
  RunRunGame g(AtLevel(0, Track()));
  // Swiping a little earlier than in the test above lets the catch land after the end zone is
  // reached but before the poll that sends the carrier to the hoop. That gap is where the usual
  // opening of play after a catch must be held back.
  ASSERT_TRUE(g.SwipeWhenCarrierAt(48.0f, 1));
  ASSERT_TRUE(g.Game().StepUntil([&] { return g.Carrier() != nullptr; }, 90));
  EXPECT_TRUE(g.Manager().ReachedEndZone());
  EXPECT_FALSE(g.Carrier()->IsRunningToTheHoop);  // caught before the next poll
  // Thirty frames are half a second, far longer than the 0.07 s after which an ordinary catch
  // opens play.
  for (int i = 0; i < 30; ++i) {
    g.Game().Step(1);
    EXPECT_FALSE(g.Manager().CanPlay);
  }
  Player* carrier = g.Carrier();
  // In open play this 300 pixel swipe to the left would pass from the right lane to the middle.
  g.SwipeX(690, 390);
  EXPECT_EQ(g.Carrier(), carrier);
  EXPECT_FALSE(BallHidden(g));
}

// Walks through the ending in order: the dunk starts with the ball hidden, the ball loses its tag
// at the top of the jump, it reappears under gravity, the run completes as the carrier lands, and
// the panel follows 2.2 s later.
TEST(RunRunDunk, TheCarrierDunksNearTheHoopAndTheCompletionPaysOnceThenShowsThePanel) {
  RunRunGame g(AtLevel(0, Track()));
  const int64_t start = g.Balance();
  Player& carrier = g.Runner(Lane::Middle);
  ASSERT_TRUE(g.Game().StepUntil([&] { return carrier.HadDunk; }, 1200));
  const Vector3 hoop = g.Manager().HoopTarget->Position();
  // The extra 0.1 allows for about one frame of running: 5 m/s for 1/60 s is 0.083 m.
  EXPECT_LE((carrier.GetTransform()->Position() - hoop).Magnitude(), 1.0f + 0.1f);
  EXPECT_TRUE(BallHidden(g));
  // An untagged object sets off no touch rule, as the touch table below shows, so the ball
  // dropping from the hoop cannot end the run.
  ASSERT_TRUE(g.Game().StepUntil([&] { return g.TheBall().GetGameObject()->CompareTag(TAG_UNTAGGED); }, 60));
  EXPECT_NEAR(carrier.GetTransform()->Position().y, 1.1f, 0.02f);  // at the top
  ASSERT_TRUE(g.Game().StepUntil([&] { return !BallHidden(g); }, 5));
  EXPECT_TRUE(g.TheBall().rb->UseGravity());
  ASSERT_TRUE(g.Game().StepUntil([&] { return g.Manager().HasCompleted(); }, 60));
  EXPECT_NEAR(carrier.GetTransform()->Position().y, 0, 1e-3f);
  // Taken in unscaled time because the recorded panel shows carry unscaled times; scaled time
  // could drift from them.
  const float completedAt = Time::UnscaledTime();
  const int64_t paid = g.Balance() - start;
  EXPECT_GE(paid, 10);
  EXPECT_LE(paid, 20);
  ASSERT_TRUE(g.Game().StepUntil([&] { return g.Completed(); }, 300));
  ASSERT_EQ(g.ShowCount(UIElementType::LevelCompletedMenu), 1);
  for (const auto& show : g.Shows()) {
    if (show.type == UIElementType::LevelCompletedMenu) EXPECT_NEAR(show.unscaledTime - completedAt, 2.2f, 2 * kFrame);
  }
  g.Game().StepSeconds(1);
  EXPECT_EQ(g.Balance() - start, paid);
  EXPECT_FALSE(g.Failed());
}

// --- failures ---

TEST(RunRunFailure, ADefenderOnTheCarrierFailsOnceAndThrowsTheCarrierAway) {
  RunRunGame g(AtLevel(0, Track({{1, 16.35f}})));
  Player& carrier = g.Runner(Lane::Middle);
  ASSERT_TRUE(g.Game().StepUntil([&] { return g.Manager().HasFailed(); }, 400));
  const float failedAt = Time::UnscaledTime();
  // The push shows in the body velocities only once a physics step has run, so a few frames pass
  // before they are read.
  g.Game().Step(3);
  auto* ragdoll = carrier.GetGameObject()->GetComponentInChildren<RagdollCharacter>();
  ASSERT_TRUE(ragdoll->IsRagdoll());
  // Pushed back from the defender ahead: slower than the 5 m/s run it had.
  EXPECT_LT(ragdoll->_rigidBodies[0]->Velocity().z, 4.0f);
  g.Game().StepSeconds(1);
  EXPECT_EQ(g.ShowCount(UIElementType::LevelFailedMenu), 1);
  for (const auto& show : g.Shows()) {
    if (show.type == UIElementType::LevelFailedMenu) EXPECT_NEAR(show.unscaledTime - failedAt, 0.2f, 2 * kFrame);
  }
  int failures = 0;
  // Failures are counted rather than merely found, since more than one body part can touch the
  // defender in the same hit.
  for (HapticKind k : g.Haptics()) failures += k == HapticKind::Failure;
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(g.Manager().CamCanMove);
  for (Lane lane : {Lane::Left, Lane::Middle, Lane::Right}) EXPECT_FALSE(g.Runner(lane).CanMove);
}

TEST(RunRunFailure, APassedBallThroughBothRelaysOfADefenderGivesOneFailedPanel) {
  RunRunLayout l = Track({{0, 30}});
  // The attack check compares a distance with this range, and no distance is at or below -1, so
  // the defender stays asleep in its place.
  l.enemiesAttackRange = -1;
  RunRunGame g(AtLevel(0, l));
  g.Game().StepSeconds(0.5);
  Player& carrier = g.Runner(Lane::Middle);
  // The ball is taken out of the dribble, detached from the hand and tagged as in a pass.
  // Otherwise the dribble would go on moving it and the positions set below would not hold.
  carrier.dribbleController->SetEnabled(false);
  carrier.StopDribbling();
  Ball& ball = g.TheBall();
  ball.GetTransform()->SetParent(nullptr, true);
  ball.GetGameObject()->SetTag(TAG_GARBAGE);
  RagdollCharacter* defender = g.Defenders().at(0)->ragdoll.Get();
  for (auto& relay : defender->collisionDetections) {
    ball.GetTransform()->SetPosition(relay->GetTransform()->Position());
    g.Game().Step(2);
    // A trigger reports an entry only when an overlap begins, so the ball is moved well clear
    // before it is put on the next relay.
    ball.GetTransform()->SetPosition({5, 3, 0});
    g.Game().Step(2);
  }
  EXPECT_TRUE(g.Manager().HasFailed());
  EXPECT_TRUE(defender->IsRagdoll());
  // The failed panel comes 0.2 s after a failure, so in 2 s a second one would have had time to
  // appear.
  g.Game().StepSeconds(2);
  EXPECT_EQ(g.ShowCount(UIElementType::LevelFailedMenu), 1);
  EXPECT_FALSE(g.Completed());
}

TEST(RunRunFailure, ACarrierHitOnItsRunToTheHoopNeverDunks) {
  RunRunGame g(AtLevel(0, Track({{1, 55.0f}})));
  ASSERT_TRUE(g.Game().StepUntil([&] { return g.Ended(); }, 1200));
  // Completion shows its panel 2.2 s after the landing. Waiting 4 s past the end would reveal a
  // dunk that carried on behind the failure.
  g.Game().StepSeconds(4);
  EXPECT_TRUE(g.Failed());
  EXPECT_FALSE(g.Completed());
  EXPECT_FALSE(g.Runner(Lane::Middle).HadDunk);
  EXPECT_FALSE(g.Manager().HasCompleted());
}

// --- defenders ---

TEST(RunRunDefenders, AttackRangeTable) {
  struct Case {
    float enemyZ, ballZ;
    bool wakes;
  };
  // The limit is inclusive and works both ways along z: 7.35 - 0.35 is 7 and wakes, 7.01 does not,
  // and a defender 7 behind the ball at -6.65 wakes too.
  const Case cases[] = {{7.35f, 0.35f, true}, {7.36f, 0.35f, false}, {-6.65f, 0.35f, true}, {0.35f, 0.35f, true}};
  for (const Case& c : cases) EXPECT_EQ(Enemy::InAttackRange(c.enemyZ, c.ballZ, 7), c.wakes) << c.enemyZ;
}

TEST(RunRunDefenders, WithAStillBallSevenMetresWakesAtThatPollAndMoreWaitsForTheNext) {
  RunRunGame g(AtLevel(0, Track({{0, 40}, {2, 40}})));
  // With all three runners halted the ball keeps its z, so the distances set below still hold when
  // the poll comes.
  for (Lane lane : {Lane::Left, Lane::Middle, Lane::Right}) g.Runner(lane).CanMove = false;
  g.Game().StepSeconds(0.5);
  const auto defenders = g.Defenders();
  Enemy* atRange = defenders.at(0);
  Enemy* beyond = defenders.at(1);
  const float ballZ = g.TheBall().GetTransform()->Position().z;
  auto place = [](Enemy* e, float z) {
    Vector3 p = e->GetTransform()->Position();
    p.z = z;
    e->GetTransform()->SetPosition(p);
  };
  place(atRange, ballZ + 7.0f);
  place(beyond, ballZ + 7.01f);
  // 70 frames cover a full one-second poll period with ten to spare, whatever point of the period
  // the wait starts at.
  ASSERT_TRUE(g.Game().StepUntil([&] { return atRange->CanMove; }, 70));
  const float firstWake = Time::TimeSinceSceneLoad();
  EXPECT_FALSE(beyond->CanMove);
  // Brought into range just after a poll, the second defender still sleeps until the next one, a
  // second later.
  place(beyond, ballZ + 7.0f);
  ASSERT_TRUE(g.Game().StepUntil([&] { return beyond->CanMove; }, 70));
  EXPECT_NEAR(Time::TimeSinceSceneLoad() - firstWake, 1.0f, 1.5f * kFrame);
}

TEST(RunRunDefenders, WakesAtTheSecondPollWhenTheBallIsSixMetresAway) {
  // At 5 m/s the ball, starting near z 0.35, is at about 5.35 on the first poll, 11 short of the
  // defender and out of range. On the second it is at about 10.35, which leaves 6.
  RunRunGame g(AtLevel(0, Track({{0, 16.35f}})));
  Enemy* defender = g.Defenders().at(0);
  ASSERT_TRUE(g.Game().StepUntil([&] { return defender->CanMove; }, 300));
  EXPECT_NEAR(Time::TimeSinceSceneLoad(), 2.0f, 3 * kFrame);
  EXPECT_NEAR(16.35f - g.TheBall().GetTransform()->Position().z, 6.0f, 0.3f);
}

TEST(RunRunDefenders, TheChaseStepIsThePhysicsStepOnTheFloor) {
  // The expected step is 0.1 per frame at both frame times, so it must not grow with the length of
  // the frame.
  for (double frameTime : {1.0 / 60, 1.0 / 30}) {
    ActionGameOptions options = AtLevel(0, Track({{0, 16.35f}}));
    options.game.frameTime = frameTime;
    RunRunGame g(options);
    Enemy* defender = g.Defenders().at(0);
    ASSERT_TRUE(g.Game().StepUntil([&] { return defender->CanMove; }, 300));
    Transform* t = defender->GetTransform();
    int frames = 0;
    while (defender->CanMove && frames < 60) {
      const Vector3 before = t->Position();
      g.Game().Step(1);
      // The flag is read again after the step, because the frame that ends the chase need not
      // contain a full step.
      if (defender->CanMove) {
        EXPECT_NEAR((t->Position() - before).Magnitude(), 0.1f, 1e-3f) << frameTime;
        EXPECT_FLOAT_EQ(t->Position().y, 0);
      }
      ++frames;
    }
    // Without this a chase that stopped at once would pass with nothing measured.
    EXPECT_GT(frames, 3);
  }
}

TEST(RunRunDefenders, InTackleRangeWithTheBallAheadTacklesAndWithTheBallPastFalls) {
  {
    RunRunGame g(AtLevel(0, Track({{0, 3.0f}})));
    for (Lane lane : {Lane::Left, Lane::Middle, Lane::Right}) g.Runner(lane).CanMove = false;
    Enemy* defender = g.Defenders().at(0);
    g.Game().StepSeconds(0.5);
    EXPECT_FALSE(defender->CanMove);
    EXPECT_FALSE(defender->ragdoll->IsRagdoll());
    const AnimatorStateInfo info = defender->EnemyAnimationController->GetCurrentAnimatorStateInfo(0);
    // Whichever of the three tackle clips is picked is accepted.
    EXPECT_TRUE(info.IsName("Tackle1") || info.IsName("Tackle2") || info.IsName("Tackle3"));
  }
  {
    RunRunGame g(AtLevel(0, Track({{0, -2.0f}})));
    for (Lane lane : {Lane::Left, Lane::Middle, Lane::Right}) g.Runner(lane).CanMove = false;
    Enemy* defender = g.Defenders().at(0);
    g.Game().StepSeconds(0.5);
    EXPECT_FALSE(defender->CanMove);
    ASSERT_TRUE(defender->ragdoll->IsRagdoll());
    // The flying pose gives joint 5 a nonzero y target, so zeros throughout show that the figure
    // went limp without it. Such a fall also leaves the run going, as the last check of this block
    // confirms.
    for (ConfigurableJoint* j : defender->ragdoll->_joints) EXPECT_EQ(j->TargetRotation().y, 0);  // no pose
    for (Rigidbody* b : defender->ragdoll->_rigidBodies) EXPECT_FALSE(b->IsKinematic());
    EXPECT_FALSE(g.Manager().HasFailed());
  }
}

TEST(RunRunDefenders, NoDefenderClipKnocksItsOwnFigureOver) {
  const char* clips[] = {"Idle", "Defense1", "Defense2", "Run", "Tackle1", "Tackle2", "Tackle3"};
  for (int round = 0; round < 3; ++round) {
    RunRunLayout l = Track({{0, 2.4f}, {1, 2.4f}, {2, 2.4f}});
    l.enemiesAttackRange = -1;  // never wakes
    RunRunGame g(AtLevel(0, l));
    // The runners are held back so that they cannot reach the defenders at z 2.4; a figure that
    // goes limp was then not hit by a runner's approach.
    for (Lane lane : {Lane::Left, Lane::Middle, Lane::Right}) g.Runner(lane).CanMove = false;
    const auto defenders = g.Defenders();
    for (size_t k = 0; k < defenders.size(); ++k) {
      // Three rounds of three defenders give indexes 0 to 8, and modulo 7 these cover all seven
      // clips, with the first two played twice.
      const size_t clip = (static_cast<size_t>(round) * 3 + k) % 7;
      defenders[k]->EnemyAnimationController->Play(clips[clip], 0, 0);
    }
    g.Game().StepSeconds(5);
    for (Enemy* e : defenders) EXPECT_FALSE(e->ragdoll->IsRagdoll()) << round;
    EXPECT_FALSE(g.Manager().HasFailed());
  }
}

// --- the touch rules ---

struct TouchOutcome {
  // What one touch may cause: the run fails, the figure goes limp, its bodies get a push, and the
  // flying pose is set on its joints. They are separate because a runner without the ball takes
  // the pose alone.
  bool failed, ragdoll, impulse, pose;
};

// Selects the figure that is touched: the middle runner, who holds the ball, the left runner, who
// does not, or the single defender.
enum class Owner { Carrier, Runner, Defender };

TEST(RunRunTouch, OwnerByTagTable) {
  struct Case {
    Owner owner;
    const char* tag;
    TouchOutcome expected;
  };
  const Case cases[] = {
      {Owner::Carrier, "Enemy", {true, true, true, true}},
      {Owner::Runner, "Enemy", {false, false, false, true}},
      {Owner::Defender, "Player", {false, true, true, true}},
      {Owner::Defender, "Garbage", {true, true, true, true}},
      {Owner::Defender, "Enemy", {false, true, true, true}},
      {Owner::Carrier, "Player", {false, false, false, true}},
  };
  const Owner owners[] = {Owner::Carrier, Owner::Runner, Owner::Defender};
  std::vector<Case> all(std::begin(cases), std::end(cases));
  for (Owner owner : owners) {
    // Adds three harmless tags for each of the three owners, nine rows on top of the six above.
    for (const char* tag : {"Ball", "Ground", "Untagged"}) all.push_back({owner, tag, {false, false, false, false}});
  }
  for (const Case& c : all) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.owner)) + " touched by " + c.tag);
    RunRunLayout l = Track({{0, 40}});
    RunRunGame g(AtLevel(0, l));
    g.Game().StepSeconds(0.5);
    RagdollCharacter* figure = c.owner == Owner::Defender ? g.Defenders().at(0)->ragdoll.Get()
                               : c.owner == Owner::Carrier
                                   ? g.Runner(Lane::Middle).GetGameObject()->GetComponentInChildren<RagdollCharacter>()
                                   : g.Runner(Lane::Left).GetGameObject()->GetComponentInChildren<RagdollCharacter>();
    CollisionDetect* relay = figure->collisionDetections.at(1).Get();
    GameObject* other = GameObject::Create("Toucher");
    other->SetTag(c.tag);
    // The toucher stands 1 further along z, so the push points towards negative z with a size of
    // 50. The check below asks for more than half of that.
    other->GetTransform()->SetPosition(relay->GetTransform()->Position() + Vector3{0, 0, 1});
    auto* box = other->AddComponent<BoxCollider>();
    box->SetSize({0.01f, 0.01f, 0.01f});
    box->SetIsTrigger(true);
    // Momentum is summed over all bodies because the joints share a push between linked bones;
    // forces inside the figure cancel out in the sum.
    auto momentumOf = [figure] {
      Vector3 p;
      for (Rigidbody* b : figure->_rigidBodies) p = p + b->Velocity() * b->Mass();
      return p;
    };
    const Vector3 before = momentumOf();
    // The relay is called directly, with a tiny box well away from it, so the row tests the rule
    // and not the physics engine's contact detection.
    relay->OnTriggerEnter(*box);
    const float fixedBefore = Time::FixedTime();
    // An impulse changes velocities at the next physics step, and a rendered frame need not
    // contain one, so the wait is for the fixed clock to advance.
    ASSERT_TRUE(g.Game().StepUntil([&] { return Time::FixedTime() > fixedBefore; }, 5));
    const Vector3 momentum = momentumOf() - before;
    EXPECT_EQ(g.Manager().HasFailed(), c.expected.failed);
    EXPECT_EQ(figure->IsRagdoll(), c.expected.ragdoll);
    EXPECT_EQ(!figure->_rigidBodies[0]->IsKinematic(), c.expected.ragdoll);
    // Standing defenders start from rest; a running figure's own motion hides the push here (the
    // failure test and the twin test check it).
    if (c.owner == Owner::Defender) EXPECT_EQ(momentum.z < -25, c.expected.impulse) << momentum.z;
    EXPECT_EQ(figure->_joints.at(5)->TargetRotation().y != 0, c.expected.pose);
  }
}

TEST(RunRunTouch, TheImpulseIsDirTimesFiftyPlusUpTimesTwentyFiveAgainstATwin) {
  RunRunGame g(AtLevel(0, Track({{0, 40}, {2, 40}})));
  g.Game().StepSeconds(0.5);
  const auto defenders = g.Defenders();
  RagdollCharacter* touched = defenders.at(0)->ragdoll.Get();
  RagdollCharacter* twin = defenders.at(1)->ragdoll.Get();
  CollisionDetect* relay = touched->collisionDetections.at(0).Get();
  GameObject* other = GameObject::Create("Runner");
  other->SetTag("Player");
  // A unit vector, while the toucher is placed 2 away, so the result also shows that the push does
  // not grow with distance.
  const Vector3 dir = Vector3{0.6f, 0, 0.8f};
  other->GetTransform()->SetPosition(relay->GetTransform()->Position() - dir * 2);
  touched->CollisionEnter(*relay, *other);
  // The twin goes limp at the same moment without a touch. Gravity and the joints act on both
  // alike, so subtracting its momentum leaves the impulse.
  twin->EnableRagdoll();
  const float fixedBefore = Time::FixedTime();
  ASSERT_TRUE(g.Game().StepUntil([&] { return Time::FixedTime() > fixedBefore; }, 5));
  auto momentumOf = [](RagdollCharacter* r) {
    Vector3 p;
    for (Rigidbody* b : r->_rigidBodies) p = p + b->Velocity() * b->Mass();
    return p;
  };
  const Vector3 difference = momentumOf(touched) - momentumOf(twin);
  // Works out as (30, 25, 40) with a length of about 55.9, so the 5 percent allowed is about 2.8.
  const Vector3 expected = dir * 50 + Vector3::Up() * 25;
  EXPECT_LT((difference - expected).Magnitude(), 0.05f * expected.Magnitude())
      << difference.x << " " << difference.y << " " << difference.z;
}

TEST(RunRunTouch, AZeroDirectionGivesTheLiftAlone) {
  RunRunGame g(AtLevel(0, Track({{0, 40}})));
  g.Game().StepSeconds(0.5);
  RagdollCharacter* figure = g.Defenders().at(0)->ragdoll.Get();
  CollisionDetect* relay = figure->collisionDetections.at(0).Get();
  GameObject* other = GameObject::Create("Same");
  other->SetTag("Player");
  // Both positions coincide, so the direction has zero length and dividing by it would spread NaN
  // through the bodies. The upward part does not depend on it and must still lift the figure.
  other->GetTransform()->SetPosition(relay->GetTransform()->Position());
  figure->CollisionEnter(*relay, *other);
  g.Game().Step(2);
  for (Rigidbody* b : figure->_rigidBodies) {
    const Vector3 v = b->Velocity();
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
  }
  EXPECT_GT(figure->_rigidBodies[0]->Velocity().y, 0);
}

TEST(RunRunTouch, TheRelayHasOneListenerAndSkipsADestroyedOne) {
  RunRunGame g(AtLevel(0, Track({{0, 40}})));
  RagdollCharacter* figure = g.Defenders().at(0)->ragdoll.Get();
  CollisionDetect* relay = figure->collisionDetections.at(0).Get();
  EXPECT_TRUE(static_cast<bool>(relay->CollisionEnterEventHandler));
  // The listener lives as long as the figure is enabled: cleared when it is disabled, set again
  // when it is enabled, and gone a frame after it is destroyed. The relay outlives the figure
  // here, so it has to cope with an empty handler.
  figure->SetEnabled(false);
  EXPECT_FALSE(static_cast<bool>(relay->CollisionEnterEventHandler));
  figure->SetEnabled(true);
  Destroy(figure);
  g.Game().Step(1);
  EXPECT_FALSE(static_cast<bool>(relay->CollisionEnterEventHandler));
  GameObject* other = GameObject::Create("Toucher");
  other->SetTag("Player");
  auto* box = other->AddComponent<BoxCollider>();
  box->SetIsTrigger(true);
  relay->OnTriggerEnter(*box);  // no listener left: nothing happens
  EXPECT_FALSE(g.Manager().HasFailed());
}

// --- ragdolls ---

TEST(RunRunRagdoll, KinematicAfterStartWithTheCapsuleIgnoringItsOwnBodies) {
  RunRunGame g(AtLevel(0, Track({{0, 40}})));
  std::vector<RagdollCharacter*> figures = engine::FindObjectsOfType<RagdollCharacter>();
  // Three runners and the one defender from the track.
  ASSERT_EQ(figures.size(), 4u);
  for (RagdollCharacter* r : figures) {
    ASSERT_NE(r->_collider, nullptr);
    for (Rigidbody* b : r->_rigidBodies) {
      EXPECT_TRUE(b->IsKinematic());
      for (Collider* c : b->GetGameObject()->GetComponentsInChildren<Collider>()) {
        // The child search also returns colliders of bones further down, which belong to other
        // bodies, so each collider is checked only with its own body. If the capsule did not
        // ignore them, it would push against the limbs inside it.
        if (c->AttachedRigidbody() == b) EXPECT_TRUE(Physics::GetIgnoreCollision(r->_collider, c)) << c->Name();
      }
    }
  }
}

TEST(RunRunRagdoll, FlyingSetsTheRawTargetsAndAShortJointListPosesWhatItHas) {
  {
    RunRunGame g(AtLevel(0, Track({{0, 40}})));
    RagdollCharacter* figure = g.Defenders().at(0)->ragdoll.Get();
    figure->Flying();
    // The four numbers are checked raw. With w left at 1 the quaternion is not of unit length, so
    // normalising it on the way would change the values and fail the test.
    const Quaternion arm = figure->_joints.at(5)->TargetRotation();
    EXPECT_FLOAT_EQ(arm.x, -0.1f);
    EXPECT_FLOAT_EQ(arm.y, 0.65f);
    EXPECT_FLOAT_EQ(arm.z, 0.35f);
    EXPECT_EQ(arm.w, 1.0f);
    EXPECT_EQ(figure->_joints.at(9)->TargetRotation().w, 1.0f);
    EXPECT_FLOAT_EQ(figure->_joints.at(9)->TargetRotation().x, 0.8f);
  }
  {
    RunRunLayout l = Track({{0, 40}});
    // Ten joints give indexes 0 to 9. Joint 9 must still be posed, and the missing ones must
    // produce one warning in total, not one each.
    l.modelJointCount = 10;
    RunRunGame g(AtLevel(0, l));
    RagdollCharacter* figure = g.Defenders().at(0)->ragdoll.Get();
    ASSERT_EQ(figure->_joints.size(), 10u);
    // Cleared and started only now, so messages logged while the scene was built are not counted.
    Logger::Current().ClearCaptured();
    Logger::Current().StartCapture();
    figure->Flying();
    Logger::Current().StopCapture();
    int warnings = 0;
    for (const LogEntry& e : Logger::Current().Captured()) warnings += e.level == LogLevel::Warning;
    EXPECT_EQ(warnings, 1);
    EXPECT_FLOAT_EQ(figure->_joints.at(9)->TargetRotation().x, 0.8f);
  }
}

TEST(RunRunRagdoll, FiguresMadeLimpMidRunSettleOnTheFloorInOnePiece) {
  RunRunGame g(AtLevel(0, Track({{0, 30}})));
  g.Game().StepSeconds(1);
  Player& runner = g.Runner(Lane::Left);
  // Halted first, so that the run does not go on moving the figure while it falls.
  runner.CanMove = false;
  RagdollCharacter* figures[] = {runner.GetGameObject()->GetComponentInChildren<RagdollCharacter>(),
                                 g.Defenders().at(0)->ragdoll.Get()};
  struct Gap {
    ConfigurableJoint* joint;
    Vector3 connected;  // the anchor local to the parent bone, as built
  };
  std::vector<Gap> gaps;
  for (RagdollCharacter* r : figures) {
    // Recorded before the figure goes limp; afterwards physics moves the bones and the original
    // offset can no longer be read from them.
    for (ConfigurableJoint* j : r->_joints) gaps.push_back({j, j->GetTransform()->LocalPosition() + j->Anchor()});
    r->EnableRagdoll();
  }
  g.Game().StepSeconds(3);
  for (RagdollCharacter* r : figures) {
    for (Rigidbody* b : r->_rigidBodies) {
      const Vector3 p = b->Position();
      ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
      EXPECT_GT(p.y, 0);
      EXPECT_LT(b->Velocity().Magnitude(), 0.5f);
    }
  }
  for (const Gap& gap : gaps) {
    Transform* bone = gap.joint->GetTransform();
    // Both ends of the joint are put into world space, one through the bone and one through its
    // parent body. A gap of 0.1 or more means the limb has come away.
    const Vector3 mine = bone->TransformPoint(gap.joint->Anchor());
    const Vector3 theirs = gap.joint->ConnectedBody()->GetTransform()->TransformPoint(gap.connected);
    EXPECT_LT((mine - theirs).Magnitude(), 0.1f) << bone->GetGameObject()->Name();
  }
}

// --- the scene ---

TEST(RunRunScene, SettingsWhileItRunsAndPutBackAfter) {
  RunRunGame g(AtLevel(0, Track()));
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 50);
  EXPECT_FLOAT_EQ(Physics::Gravity().y, -9.81f);
  // The saved values are copied out before the manager is destroyed, since they are its own
  // fields. The frame stepped after that lets the destruction run and the settings return.
  const float oldShadow = g.Manager().old_ShadowDistance;
  const Vector3 oldGravity = g.Manager().old_gravity;
  Destroy(g.Manager().GetGameObject());
  g.Game().Step(1);
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), oldShadow);
  EXPECT_EQ(Physics::Gravity(), oldGravity);
}

TEST(RunRunScene, LevelTableAndTheLevelObjectActivated) {
  const int levels[] = {-1, 0, 4, 5};
  const int objects[] = {1, 1, 5, 1};
  // With five levels an index of -1 falls back to object 1, 0 to 4 give 1 to 5, and 5 wraps round
  // to 1.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Basketball::Base::OneBasedLevelNo(levels[i], 5), objects[i]);
  for (int level : {0, 2, 4}) {
    RunRunGame g(AtLevel(level));
    auto manager = LevelManager::Instance();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->LevelNo, level + 1);
    for (size_t k = 0; k < manager->Levels.size(); ++k) {
      // Exactly one level object may be active. The list counts from 0 while LevelNo counts from
      // 1, so for level 2 the number is 3 and the active entry is 2.
      EXPECT_EQ(manager->Levels[k]->ActiveSelf(), static_cast<int>(k) == level);
    }
  }
}

}  // namespace
