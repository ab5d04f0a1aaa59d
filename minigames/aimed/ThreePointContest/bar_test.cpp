// The power bar and the release, with the driver's fixed frame clock (1/64 s), and the rules of
// the player's touches.
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/ui/Selectable.h"
#include "minigames/aimed/ThreePointContest/contest_test_support.h"

namespace {

using namespace contest_test;

// Builds options for one touch mode: "0" is hold and "1" is swipe. The rest keeps its defaults, so
// the game boots the classic scene at its first level with the tutorial already seen.
ContestOptions Mode(const char* swipe) {
  ContestOptions o;
  o.swipe = swipe;
  return o;
}

// What the hold bar reads after `frames` update frames of a press (the press frame included).
float HoldBarAfter(int frames) {
  float value = 0;
  bool down = false;
  for (int k = 1; k <= frames; ++k) {
    // The bar gains 3 per second, so it is full after a third of a second: frame 21 gives 0.984
    // and frame 22 gives 1.031, which the clamp cuts to 1.
    const float amount = static_cast<float>(k) / 64.0f * 3.0f;
    // This looks at the previous frame's value, so the frame that reaches 1 still reads 1 and the
    // fall shows one frame later: frame 23 reads 2 - 1.078 = 0.922. Once set, the flag stays set,
    // so the bar never rises a second time.
    if (value >= 1.0f) down = true;
    value = std::clamp(down ? 2.0f - amount : amount, 0.0f, 1.0f);
  }
  return value;
}

TEST(ContestBar, HoldFillRisesFlipsAtOneAndClampsAtZero) {
  ContestGame contest(Mode("0"));
  ASSERT_TRUE(contest.WaitReady());
  contest.Game().Press(ContestGame::Centre());
  int frames = 0;
  const std::pair<double, float> checkpoints[] = {{0.1, 0.328125f}, {1.0 / 3.0, 1.0f}, {0.5, 0.5f}, {2.0 / 3.0, 0.0f}, {1.0, 0.0f}};
  bool sawExactlyOne = false;
  for (const auto& [t, expected] : checkpoints) {
    // Rounds the time up to the first whole frame at or after it: 0.1 s is 6.4 frames, so 7, and 7
    // / 64 * 3 = 0.328125. The small subtraction keeps a time that already falls on a frame from
    // being pushed to the next one by rounding error.
    const int until = static_cast<int>(std::ceil(t * 64.0 - 1e-9));
    while (frames < until) {
      contest.Game().Step(1);
      ++frames;
      EXPECT_FLOAT_EQ(contest.Bar(), HoldBarAfter(frames)) << "frame " << frames;
      sawExactlyOne = sawExactlyOne || contest.Bar() == 1.0f;
    }
    EXPECT_NEAR(contest.Bar(), expected, 1e-6f) << "t " << t;
  }
  // Compared without tolerance, because the fall begins only after a reading of 1 or more; the
  // clamp has to land on 1 itself.
  EXPECT_TRUE(sawExactlyOne);
  // Held past 2/3 s the bar is back at 0: the release launches nothing and the next press is taken.
  Ball* inHand = contest.Controller()._currentBall.Get();
  contest.Game().Release();
  contest.Game().Step(1);
  EXPECT_EQ(contest.Bar(), 0.0f);
  contest.Game().StepSeconds(1.5);
  EXPECT_FALSE(inHand->isMoving);
  contest.Game().Press(ContestGame::Centre());
  contest.Game().Step(1);
  EXPECT_TRUE(contest.Controller()._pointerDown);
}

TEST(ContestBar, AReleaseInTheFrameTheBarReadsOneKeepsThePreviousHeight) {
  ContestGame contest(Mode("0"));
  ASSERT_TRUE(contest.WaitReady());
  contest.Controller()._height = 2.3f;  // as if the previous shot had been weak
  Ball* inHand = contest.Controller()._currentBall.Get();
  contest.Game().Press(ContestGame::Centre());
  // Stops on the first frame that reads 1 (frame 22), before the fall shows, so the release that
  // follows meets a full bar.
  ASSERT_TRUE(contest.Game().StepUntil([&] { return contest.Bar() == 1.0f; }, 40));
  contest.Game().Release();
  contest.Game().Step(1);
  // In hold mode a full bar picks no new height, while 0.9999 still picks the scene's Height. The
  // shot is launched all the same, with the height left from before.
  EXPECT_FLOAT_EQ(contest.Controller()._height, 2.3f);
  EXPECT_TRUE(contest.Game().StepUntil([&] { return inHand->isMoving; }, 120));
}

TEST(ContestBar, SwipeFillKeepsTheLongestSwipeOfTheFirstThirtyFiveHundredths) {
  ContestGame contest(Mode("1"));
  ASSERT_TRUE(contest.WaitReady());
  const Vector2 start = ContestGame::Centre();
  contest.Game().Press(start);
  contest.Game().Step(1);
  contest.Game().MoveTo(start + Vector2{0, 200});
  contest.Game().Step(1);
  // The bar is the swipe's length over 500 pixels: 200 / 500 = 0.4.
  EXPECT_NEAR(contest.Bar(), 0.4f, 1e-5f);
  // Back toward the press point: the bar keeps its maximum.
  contest.Game().MoveTo(start + Vector2{0, 100});
  contest.Game().Step(1);
  EXPECT_NEAR(contest.Bar(), 0.4f, 1e-5f);
  // Past 0.35 s drags no longer raise the bar, and the clock stops at 0.5 s.
  contest.Game().StepSeconds(0.35);
  EXPECT_GT(contest.Controller().timePassed, 0.35f);
  // Were this drag still counted, the bar would read 450 / 500 = 0.9.
  contest.Game().MoveTo(start + Vector2{0, 450});
  contest.Game().Step(1);
  EXPECT_NEAR(contest.Bar(), 0.4f, 1e-5f);
  contest.Game().StepSeconds(0.5);
  // The clock stops on the first frame at or past 0.5 s, so it may overshoot by up to a frame but
  // must not fall short; the two checks pin both sides.
  EXPECT_NEAR(contest.Controller().timePassed, 0.5f, 1.0f / 64.0f);
  EXPECT_GE(contest.Controller().timePassed, 0.5f);
}

TEST(ContestBar, ASwipeOfFiveHundredPixelsFillsTheBarAndShootsAtTheTopHeight) {
  ContestGame contest(Mode("1"));
  ASSERT_TRUE(contest.WaitReady());
  // 520 / 500 = 1.04 is clamped to 1. Unlike hold mode, a full bar in swipe mode does choose a
  // height, the top one.
  contest.Game().Swipe(ContestGame::Centre(), ContestGame::Centre() + Vector2{0, 520}, 4);
  EXPECT_EQ(contest.Bar(), 1.0f);
  EXPECT_FLOAT_EQ(contest.Controller()._height, 4.1f);
}

// One release, driven through the controller's handlers with the bar set by hand.
struct ReleaseCase {
  const char* name;
  bool swipe;
  // Written straight to the slider after the press, so the height band follows from this value and
  // not from swipeLength.
  float bar;
  float swipeLength;  // pixels between press and release (swipe mode)
  // When false, the controller's current ball is taken away before the press and put back after
  // the checks.
  bool ballInHand;
  bool shot;
  float height;  // < 0: Height of the scene
};

TEST(ContestBar, ReleaseOutcomeAtEveryLadderBoundary) {
  // Each limit is tried just below and exactly on it, since a limit belongs to the band above.
  // Hold mode gives 2.0 below 0.35, 2.3 below 0.62, then the scene's Height. Swipe mode gives 2.0
  // below 0.15, 2.3 below 0.35, Height below 0.66, then 4.1. An empty bar, a missing ball or a
  // swipe under 8 pixels launches nothing.
  const ReleaseCase cases[] = {
      {"hold empty bar", false, 0.0f, 0, true, false, -1},
      {"hold 0.01", false, 0.01f, 0, true, true, 2.0f},
      {"hold below 0.35", false, 0.3499f, 0, true, true, 2.0f},
      {"hold 0.35", false, 0.35f, 0, true, true, 2.3f},
      {"hold below 0.62", false, 0.6199f, 0, true, true, 2.3f},
      {"hold 0.62", false, 0.62f, 0, true, true, -1},
      {"hold below 1", false, 0.9999f, 0, true, true, -1},
      {"hold no ball in hand", false, 0.5f, 0, false, false, -1},
      {"swipe empty bar", true, 0.0f, 300, true, false, -1},
      {"swipe below 0.15", true, 0.1499f, 300, true, true, 2.0f},
      {"swipe 0.15", true, 0.15f, 300, true, true, 2.3f},
      {"swipe below 0.35", true, 0.3499f, 300, true, true, 2.3f},
      {"swipe 0.35", true, 0.35f, 300, true, true, -1},
      {"swipe below 0.66", true, 0.6599f, 300, true, true, -1},
      {"swipe 0.66", true, 0.66f, 300, true, true, 4.1f},
      {"swipe under 8 px", true, 0.5f, 7.9f, true, false, -1},
      {"swipe 8 px", true, 0.5f, 8.0f, true, true, -1},
      {"swipe no ball in hand", true, 0.5f, 300, false, false, -1},
  };
  // The mode is fixed before the first scene, so each mode boots its own game and its cases share
  // it. Every launching case uses up a ball, 6 in hold and 7 in swipe, and the last case needs one
  // more in hand, so the level must hold at least 7 and 8 balls.
  for (const bool swipe : {false, true}) {
    ContestGame contest(Mode(swipe ? "1" : "0"));
    for (const ReleaseCase& c : cases) {
      if (c.swipe != swipe) continue;
      SCOPED_TRACE(c.name);
      ASSERT_TRUE(contest.WaitReady(600));
      auto& controller = contest.Controller();
      Ball* inHand = controller._currentBall.Get();
      if (!c.ballInHand) controller._currentBall = nullptr;
      PointerEventData press;
      press.position = ContestGame::Centre();
      // The handlers are called directly, with no frame between press and release; an update in
      // between could move the bar away from the value under test.
      controller.OnPointDown(press);
      ASSERT_TRUE(controller._pointerDown);
      // Must come after the press, because a press is refused while the bar is above 0.
      PowerBar::Instance()->_slider->SetValue(c.bar);
      // Puts back the scene's Height so that a height chosen by the previous case cannot decide
      // this one.
      controller._height = contest.Layout().height;
      PointerEventData release;
      release.position = press.position + Vector2{0, c.swipeLength};
      controller.OnPointUp(release);
      const float expectedHeight = c.height < 0 ? contest.Layout().height : c.height;
      EXPECT_FLOAT_EQ(controller._height, expectedHeight);
      EXPECT_FALSE(controller._pointerDown);
      if (c.shot) {
        EXPECT_FLOAT_EQ(contest.Bar(), c.bar);  // held until 0.2 s after the launch
        ASSERT_TRUE(contest.Game().StepUntil([&] { return inHand->isMoving; }, 120));
        ASSERT_TRUE(contest.Game().StepUntil([&] { return contest.Bar() == 0.0f; }, 30));
      } else {
        EXPECT_EQ(contest.Bar(), 0.0f);
        // The following press is taken.
        controller.OnPointDown(press);
        EXPECT_TRUE(controller._pointerDown);
        // The bar is empty here, so this release ends the press without a shot and the ball stays
        // for the next case.
        controller.OnPointUp(press);
        if (!c.ballInHand) controller._currentBall = inHand;
        contest.Game().StepSeconds(0.8);
        EXPECT_FALSE(inHand->isMoving);
      }
    }
  }
}

TEST(ContestInput, PressesAreRefusedWhilePlayIsOffOrTheBarIsUpButTheFirstHidesTheTutorial) {
  ContestOptions options = Mode("0");
  options.tutorialSeen = false;
  ContestGame contest(options);
  ASSERT_TRUE(contest.WaitReady());
  auto& controller = contest.Controller();
  ASSERT_TRUE(contest.Manager().holdTutorialAnimation->GetGameObject()->ActiveSelf());
  // A raised bar is the only thing that refuses the first press. The tutorial must still hide and
  // be stored as seen, so that step cannot depend on the press being taken.
  PowerBar::Instance()->_slider->SetValue(0.3f);
  PointerEventData press;
  press.position = ContestGame::Centre();
  controller.OnPointDown(press);
  EXPECT_FALSE(controller._pointerDown);
  EXPECT_FALSE(contest.Manager().holdTutorialAnimation->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Prefs::GetInt(GameManager::TUTORIAL_KEY), 1);
  // Empties the bar so that the next refusal can come from CanPlay alone.
  PowerBar::Instance()->Reset();
  contest.Manager().CanPlay = false;
  controller.OnPointDown(press);
  EXPECT_FALSE(controller._pointerDown);
  contest.Manager().CanPlay = true;
  controller.OnPointDown(press);
  EXPECT_TRUE(controller._pointerDown);
}

TEST(ContestInput, ReleaseOrDragWithoutAPressDoesNothing) {
  for (const char* mode : {"0", "1"}) {
    ContestGame contest(Mode(mode));
    ASSERT_TRUE(contest.WaitReady());
    Ball* inHand = contest.Controller()._currentBall.Get();
    PointerEventData data;
    data.position = ContestGame::Centre() + Vector2{0, 300};
    // With a ball in hand and the bar at 0.5, only the missing press stops a launch. The bar
    // staying at 0.5 shows that the drag did not rescale it and the release did not empty it.
    PowerBar::Instance()->_slider->SetValue(0.5f);
    contest.Controller().OnDrag(data);
    contest.Controller().OnPointUp(data);
    EXPECT_FLOAT_EQ(contest.Bar(), 0.5f) << mode;
    contest.Game().StepSeconds(1.2);
    EXPECT_FALSE(inHand->isMoving) << mode;
  }
}

TEST(ContestInput, HoldModeIgnoresDragsAndAFingerIsOneMorePointer) {
  ContestGame contest(Mode("0"));
  ASSERT_TRUE(contest.WaitReady());
  Ball* inHand = contest.Controller()._currentBall.Get();
  contest.Game().Press(ContestGame::Centre());
  contest.Game().Step(3);
  const float held = contest.Bar();
  EXPECT_NEAR(held, 3 * 3.0f / 64.0f, 1e-5f);
  PointerEventData drag;
  drag.position = ContestGame::Centre() + Vector2{0, 400};
  // In swipe mode these 400 pixels would read 0.8.
  contest.Controller().OnDrag(drag);
  EXPECT_FLOAT_EQ(contest.Bar(), held);
  // A second finger while the bar is up: refused, the first press goes on.
  contest.Game().Press(ContestGame::Centre() + Vector2{200, 0}, 1);
  contest.Game().Step(1);
  EXPECT_TRUE(contest.Controller()._pointerDown);
  contest.Game().StepSeconds(0.2);  // about 0.3 s held: the reference band
  // The controller does not tie a press to its finger: the release of either pointer ends it.
  // About 16 frames have been held, which reads 0.75, inside the band from 0.62 to 1 that gives
  // the scene's Height.
  contest.Game().Release(1);
  contest.Game().Step(1);
  EXPECT_FALSE(contest.Controller()._pointerDown);
  // The first finger's release finds no press: it does nothing.
  contest.Game().Release(0);
  contest.Game().Step(1);
  EXPECT_FLOAT_EQ(contest.Controller()._height, contest.Layout().height);
  EXPECT_TRUE(contest.Game().StepUntil([&] { return inHand->isMoving; }, 120));
}

}  // namespace
