// The racks, the hand-over to the launch point and the net, with the real animator.
#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/aimed/ThreePointContest/Net.h"
#include "minigames/aimed/ThreePointContest/contest_test_support.h"

namespace {

using namespace contest_test;

bool Hidden(Ball* ball) { return !ball->_renderer->Enabled(); }

TEST(ContestRack, RemainingBallsRollForwardToTheRecordedPlacesAfterEachTake) {
  ContestGame contest;  // classic level 1: 3 racks of 3; the first take has happened by now
  BallStand& stand = *contest.Controller()._currentBallStand;
  const std::vector<Vector3> places = stand._initialBallPositions;
  ASSERT_EQ(places.size(), 3u);
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE("take " + std::to_string(k));
    Ball* taken = stand.balls[static_cast<size_t>(k - 1)].Get();
    ASSERT_TRUE(contest.Game().StepUntil([&] { return Hidden(taken); }, 200));
    // The balls stand turned like their rack; each move rolls them a quarter turn about their z.
    const Quaternion rolled = stand.GetTransform()->Rotation() * Quaternion::Euler({0, 0, -90.0f * static_cast<float>(k)});
    contest.Game().StepSeconds(k == 1 ? 0.0 : 0.15);
    for (size_t i = static_cast<size_t>(k); k > 1 && i < 3; ++i) {
      EXPECT_GT((stand.balls[i]->GetTransform()->Position() - places[i]).Magnitude(), 1e-3f);
      EXPECT_TRUE(stand.balls[i]->RollTween().IsPlaying());
    }
    contest.Game().StepSeconds(0.17);
    for (size_t i = static_cast<size_t>(k); i < 3; ++i) {
      Ball* ball = stand.balls[i].Get();
      EXPECT_NEAR((ball->GetTransform()->Position() - places[i - static_cast<size_t>(k)]).Magnitude(), 0.0f, 1e-4f);
      // A quarter turn about its own z: the roll into the new place.
      EXPECT_LT(Quaternion::Angle(ball->GetTransform()->Rotation(), rolled), 0.5f);
      // The roll stops with the move (both last 0.3 s; the move's end pauses whatever is left).
      EXPECT_FALSE(ball->RollTween().IsPlaying());
    }
    EXPECT_EQ(Net::Instance()->_sphereColliders.size(), static_cast<size_t>(k));
    EXPECT_EQ(Net::Instance()->_cloth->SphereColliders().size(), static_cast<size_t>(k));
    EXPECT_TRUE(contest.Shoot(true));
  }
}

TEST(ContestRack, EachRackReportsItsLastBallOnceAndEndsEmpty) {
  ContestGame contest;
  std::vector<Ball*> completed;
  EventManager::Instance()->onStandCompleted.Add([&](Ball* ball) { completed.push_back(ball); });
  const int balls = static_cast<int>(contest.Balls().size());
  for (int k = 0; k < balls; ++k) ASSERT_TRUE(contest.Shoot(true)) << k;
  contest.Game().StepSeconds(1.0);
  const auto& groups = contest.Controller().ballStandAndPositionsGroups;
  ASSERT_EQ(completed.size(), groups.size());
  for (size_t i = 0; i < groups.size(); ++i) {
    BallStand& stand = *groups[i]->ballStand;
    EXPECT_EQ(completed[i], stand.balls.back().Get());
    EXPECT_FALSE(stand.HasBall());
    EXPECT_FALSE(stand.GetBall());
    stand.CheckCurrentIndex();  // a later check reports again: the controller calls it once per launch
  }
  EXPECT_EQ(Net::Instance()->_sphereColliders.size(), static_cast<size_t>(balls));
}

TEST(ContestCycle, TookItPutsTheRealBallHiddenAtTheLaunchPointAndLendsItsMaterial) {
  ContestGame contest;
  Ball* ball = contest.Controller()._currentBall.Get();
  ASSERT_TRUE(contest.Game().StepUntil([&] { return Hidden(ball); }, 200));
  EXPECT_NEAR((ball->GetTransform()->Position() - contest.Character().LaunchPosition()).Magnitude(), 0.0f, 1e-4f);
  Ball* hand = contest.Character().fakeBall.Get();
  EXPECT_EQ(hand->_renderer->GetMaterial(), ball->_mat);
  EXPECT_TRUE(hand->_renderer->Enabled());
  EXPECT_FALSE(hand->ballCollider);
}

TEST(ContestCycle, AReleaseDuringTheTakeIsShotAfterTheTakeAtTheShootKeyFrame) {
  ContestGame contest;
  ASSERT_TRUE(contest.WaitReady());
  auto* animator = contest.Character().GetComponent<Animator>();
  Ball* ball = contest.Controller()._currentBall.Get();
  // The first ball's take has played already; shoot it, then release during the next take.
  ASSERT_TRUE(contest.Shoot(true));
  ASSERT_TRUE(contest.Game().StepUntil([&] { return animator->GetCurrentAnimatorStateInfo(0).IsName("Take"); }, 120));
  Ball* next = contest.Controller()._currentBall.Get();
  ASSERT_NE(next, ball);
  ASSERT_FALSE(Hidden(next));
  contest.Game().Hold(ContestGame::Centre(), 0.27);  // released while the take still plays
  ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Take"));
  bool tookFirst = false;
  ASSERT_TRUE(contest.Game().StepUntil([&] {
    if (Hidden(next) && !next->isMoving) tookFirst = true;
    return next->isMoving;
  }, 200));
  EXPECT_TRUE(tookFirst);
  // Launched in the Shoot key frame's update (0.3 of 0.6 s).
  const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Shoot"));
  // The key frame's update, or the frame after (routines run before the animators).
  EXPECT_GE(info.normalizedTime, 0.5f);
  EXPECT_LE(info.normalizedTime, 0.5f + 2.5f / 64.0f / 0.6f);
  EXPECT_FALSE(contest.Character().launchIt);
  // The next ball is taken 0.2 s later.
  const int64_t launched = contest.Game().Frame();
  ASSERT_TRUE(contest.Game().StepUntil([&] { return contest.Controller()._currentBall.Get() != next; }, 40));
  EXPECT_NEAR(static_cast<double>(contest.Game().Frame() - launched) / 64.0, 0.2, 1.5 / 64.0);
}

TEST(ContestCycle, BetweenPositionsPressesWaitThenCharacterAndCameraStandAtTheNext) {
  ContestGame contest;
  auto& controller = contest.Controller();
  const auto& groups = controller.ballStandAndPositionsGroups;
  for (int k = 0; k < 3; ++k) ASSERT_TRUE(contest.Shoot(true));
  const int64_t lastLaunch = contest.Game().Frame();
  EXPECT_FALSE(contest.Manager().CanPlay);
  EXPECT_EQ(controller._currentGroupIndex, 1);
  // Just before 1.5 s + 0.25 s nothing has moved and presses are refused.
  contest.Game().Step(static_cast<int>(1.75 * 64) - 3);
  EXPECT_FALSE(contest.Manager().CanPlay);
  EXPECT_GT((contest.Character().GetTransform()->Position() - groups[1]->playerTransform->Position()).Magnitude(), 1.0f);
  PointerEventData press;
  controller.OnPointDown(press);
  EXPECT_FALSE(controller._pointerDown);
  ASSERT_TRUE(contest.Game().StepUntil([&] { return contest.Manager().CanPlay; }, 10));
  EXPECT_NEAR(static_cast<double>(contest.Game().Frame() - lastLaunch) / 64.0, 1.75, 2.5 / 64.0);
  EXPECT_NEAR((contest.Character().GetTransform()->Position() - groups[1]->playerTransform->Position()).Magnitude(), 0.0f, 1e-4f);
  EXPECT_NEAR((contest.Camera().GetTransform()->Position() - groups[1]->cameraTransform->Position()).Magnitude(), 0.0f, 1e-4f);
  EXPECT_EQ(controller._currentBallStand.Get(), groups[1]->ballStand.Get());
}

TEST(ContestCycle, ASinglePositionIsTheLastFromTheStartAndItsLastBallEndsTheLevel) {
  ContestLayout single = ClassicLayout();
  single.sceneName = "SinglePositionContest";
  single.levels = {{1, 3}, {1, 3}, {1, 3}, {1, 3}, {1, 3}};
  single.goal = 2;  // the outcome is fixed at the last launch: the two earlier baskets win
  Content content = ContestContent({});
  content.AddScene(single.sceneName, [single](Scene& scene) { BuildContestScene(scene, single); });
  engine::testing::TestGame game(std::move(content), DriverOptions());
  ASSERT_TRUE(game.Boot(single.sceneName));
  game.StepSeconds(0.5);
  auto controller = ThreePointContestController::Instance();
  ASSERT_TRUE(controller);
  EXPECT_TRUE(controller->_isItLastStand);
  int ended = 0;
  EventManager::Instance()->onGameEnded.Add([&] { ++ended; });
  for (int k = 0; k < 3; ++k) {
    ASSERT_TRUE(game.StepUntil([&] { return GameManager::Instance()->_scoreCount == k; }, 64 * 4));
    ASSERT_TRUE(game.StepUntil([&] { return GameManager::Instance()->CanPlay && controller->HasBallInHand() && PowerBar::Instance()->GetValue() == 0; }, 400));
    Ball* ball = controller->_currentBall.Get();
    game.Hold(ContestGame::Centre(), 0.27);
    ASSERT_TRUE(game.StepUntil([&] { return ball->isMoving; }, 120));
    EXPECT_EQ(ended, k == 2 ? 1 : 0);
  }
  EXPECT_TRUE(CameraController::Instance()->cameraFollow);
  EXPECT_TRUE(game.StepUntil([] { return Playframe::UI()->IsVisible(UIElementType::LevelCompletedMenu); }, 64 * 6));
}

}  // namespace
