// The drag on the ramp: what a release launches, what a hold shows, and the pointer's bad input.
#include <cmath>

#include "engine/core/math/Quaternion.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/aimed/Mod15/mod15_test_support.h"

namespace mod15_test {
namespace {

// Launch speed in m/s per reference pixel of drag: the maximum of 500 pixels gives 500 × 0.014 = 7
// m/s.
constexpr float kForce = 0.014f;

// In this mode the sideways part of a drag steers the launch, while the ball stays at x = 0; in
// the default mode it places the ball instead.
Mod15Options Aiming() {
  Mod15Options options;
  options.layout.xDeterminesLaunchAngle = true;
  return options;
}

Vector3 Forward() { return ShippedLayout().LaunchForward(); }

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Mod15Release, WhatEachDragLaunchesAndWhereItLeavesTheBall) {
  // Drags are given in screen pixels but the limits are in reference pixels, so each expected
  // value is multiplied by this scale.
  const Vector2 k = ReferenceScale();
  struct Case {
    const char* name;
    bool aiming;
    float dy;  // screen pixels: negative is a drag down
    float dx;
    bool launched;
    Vector3 velocity;
    float ballX;  // the ball's x and the next drag's base after the release
  };
  const float between = 300 * k.y;  // 380.6 reference pixels
  // Sideways pixels become metres through 0.25 × 0.025: 160 reference pixels move the ball 1 m.
  const float placedBy100 = 100 * k.x * 0.25f * 0.025f;
  // 40 screen pixels are about 51 reference pixels, under the minimum of 60, so nothing is
  // launched. 600 are about 761 and are cut to 500; when aiming, the sideways part is scaled by
  // the same 500/761, which keeps the direction of the drag. Drags up and down launch alike, since
  // only the length of dy counts.
  const Case cases[] = {
      {"placement, just below the minimum", false, -40, 100, false, {}, placedBy100},
      {"placement, between, down", false, -300, 0, true, Forward() * (between * kForce), 0},
      {"placement, past the maximum, up", false, 600, 50, true, Forward() * (500 * kForce), 50 * k.x * 0.25f * 0.025f},
      {"aiming, past the maximum, down", true, -600, 200, true,
       Forward() * (500 * kForce) + Vector3::Right() * (200 * k.x * (500 / (600 * k.y)) * kForce * 0.25f), 0},
      {"aiming, between, up", true, 300, -150, true,
       Forward() * (between * kForce) + Vector3::Right() * (-150 * k.x * kForce * 0.25f), 0},
      {"aiming, below the minimum", true, -40, 100, false, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mod15Game game(c.aiming ? Aiming() : Mod15Options{});
    game.DragFromBall({c.dx, c.dy});
    EXPECT_EQ(game.Controller().ballLaunched, c.launched);
    EXPECT_EQ(game.Ball().IsKinematic(), !c.launched);
    if (c.launched) {
      ExpectNear(game.Ball().Velocity(), c.velocity, 2e-3f);
      EXPECT_EQ(game.Ball().GetCollisionDetectionMode(), CollisionDetectionMode::Continuous);
    }
    // A release too short to launch keeps the new place as the base for the next drag; a launch
    // leaves the base at 0, even when the ball was placed elsewhere.
    EXPECT_NEAR(game.Ball().Position().x, c.ballX, 2e-3f);
    EXPECT_NEAR(game.Controller().ballInitialXPos, c.launched ? 0.0f : c.ballX, 2e-3f);
  }
}

TEST(Mod15Release, FullPowerIsExactlyTheMaximumTimesTheForce) {
  Mod15Game game;
  // Far beyond the maximum, so the cap decides the speed; the tolerance is much tighter than in
  // the table above.
  game.DragFromBall({0, -1500});
  ASSERT_TRUE(game.Controller().ballLaunched);
  EXPECT_NEAR(game.Ball().Velocity().Magnitude(), 7.0f, 1e-4f);
}

TEST(Mod15Hold, TheBarGrowsPastTheMinimumAndTurnsOrFollowsTheBall) {
  const Vector2 k = ReferenceScale();
  struct Case {
    const char* name;
    bool aiming;
    float dy, dx;
    float power;  // < 0: the bar has no size
    float ballX;
  };
  // Power runs from 0 at 60 reference pixels to 1 at 500, hence the division by 440. A drag of 200
  // screen pixels is about 253.7, so the power is 193.7 / 440 = 0.44. The 1000-pixel drag stops at
  // the placement limit of 1.8 m, and -160 reference pixels give -1 m.
  const Case cases[] = {
      {"below the minimum", false, -40, 0, -1, 0},
      {"between", false, -200, 0, (200 * k.y - 60) / 440, 0},
      {"past the maximum", false, -800, 0, 1, 0},
      {"placed right, clamped", false, -200, 1000, (200 * k.y - 60) / 440, 1.8f},
      {"placed left", false, -200, -160 / k.x, (200 * k.y - 60) / 440, -1.0f},
      {"aiming right", true, -300, 200, (300 * k.y - 60) / 440, 0},
      {"aiming left, drag up", true, 300, -100, (300 * k.y - 60) / 440, 0},
      {"aiming below the minimum", true, -40, 200, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mod15Game game(c.aiming ? Aiming() : Mod15Options{});
    const Vector2 from = game.BallOnScreen();
    game.PressAndDrag(from, from + Vector2{c.dx, c.dy});
    Mod15& m = game.Controller();
    ASSERT_TRUE(m.pointerDown);
    RectTransform* bar = m.powerBarParent.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->GetGameObject()->ActiveSelf());
    const Vector3 scale = bar->GetTransform()->LocalScale();
    // Below the minimum the bar stays active and is hidden by a zero scale alone.
    if (c.power < 0) {
      EXPECT_EQ(scale, Vector3::Zero());
    } else {
      // At a power of 0.44 this gives 0.75 + 0.25 × 0.44 = 0.86 across and 0.3 + 0.7 × 0.44 = 0.61
      // along the bar.
      const Vector3 expected = Vector3::Lerp({0.75f, 0.3f, 1}, {1, 1, 1}, c.power);
      ExpectNear(scale, expected, 1e-4f);
    }
    EXPECT_NEAR(game.Ball().Position().x, c.ballX, 1e-3f);
    if (c.aiming) {
      // Measured from straight up, with positive angles counter-clockwise, so a drag to the right
      // is negative. Taking the size of dy makes an upward drag lean the same way as a downward
      // one.
      const float angle = c.power < 0 ? 0.0f : Vector2::SignedAngle({0, 1}, {0.75f * c.dx * k.x, std::fabs(c.dy) * k.y});
      EXPECT_LT(Quaternion::Angle(bar->GetTransform()->LocalRotation(), Quaternion::Euler(0, 0, angle)), 0.05f) << angle;
      if (c.dx > 0 && c.power >= 0) {
        EXPECT_LT(angle, 0.0f) << "a drag to the right turns the bar clockwise";
      }
    } else {
      // The bar rides above the ball by the offset measured at start (80 reference pixels).
      EXPECT_NEAR(m.powerBarYOffset, 80.0f, 1.0f);
      const Vector2 ball = game.BallOnScreen();
      const Vector3 at = bar->GetTransform()->Position();
      EXPECT_NEAR(at.x, ball.x, 0.5f);
      EXPECT_NEAR(at.y, ball.y + m.powerBarYOffset, 0.5f);
    }
    game.Release();
    EXPECT_FALSE(bar->GetGameObject()->ActiveSelf()) << "hidden at the release";
  }
}

TEST(Mod15Pointer, PressesThatStartNoDragAndInputAfterTheLaunch) {
  {
    SCOPED_TRACE("a press over a corner button");
    Mod15Game game;
    // A stand-in for the template's corner buttons, which the level flow shows only in some states.
    GameObject* corner = GameObject::Create("CornerButton", GameObject::Find("Canvas")->GetTransform());
    RectTransform& rect = RectTransform::Of(*corner);
    // Anchors and pivot at (0, 1) pin the button to the canvas's top left corner, away from the
    // ball.
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({200, 200});
    corner->AddComponent<Image>();
    // One frame passes before the button's place on the screen is asked for; the check on y then
    // confirms that it is near the top.
    game.Game().Step();
    const Vector2 button = game.Ui().ScreenCenter("CornerButton");
    ASSERT_GT(button.y, 1500.0f);
    // Long enough for a full launch, so a press that was wrongly taken as a drag would show up.
    game.PressAndDrag(button, button + Vector2{200, -420});
    EXPECT_FALSE(game.Controller().pointerDown);
    game.Release();
    EXPECT_FALSE(game.Controller().ballLaunched) << "a release with no press does nothing";
    EXPECT_FLOAT_EQ(game.Ball().Position().x, 0.0f) << "a hold with no press does nothing";
  }
  {
    SCOPED_TRACE("only the primary pointer counts");
    Mod15Game game;
    // The first finger rests on the ball while a second one drags.
    const Vector2 ball = game.BallOnScreen();
    game.Game().Press(ball, 0);
    game.Game().Step();
    // The second finger moves 420 pixels down and 200 across, enough to launch or to shift the
    // ball if it were followed. The first finger never moves, so its own release is too short to
    // launch.
    game.PressAndDrag(ball + Vector2{-200, 300}, ball + Vector2{0, -120}, 6, /*finger*/ 1);
    EXPECT_FLOAT_EQ(game.Ball().Position().x, 0.0f);
    game.Release(1);
    EXPECT_FALSE(game.Controller().ballLaunched);
    game.Release(0);
    EXPECT_FALSE(game.Controller().ballLaunched);
    EXPECT_FLOAT_EQ(game.Ball().Position().x, 0.0f);
  }
  {
    SCOPED_TRACE("a press and release one frame apart");
    Mod15Game game;
    game.DragFromBall({100, -30});  // places the ball, too short to launch
    const float placed = game.Ball().Position().x;
    ASSERT_GT(placed, 0.5f);
    // The tap lands far from the last drag. Its offset must be measured from its own press, which
    // gives zero; an offset from an older start would move the ball or launch it.
    game.Game().Tap(game.BallOnScreen() + Vector2{-300, -300});
    game.Game().Step();
    EXPECT_FALSE(game.Controller().ballLaunched);
    EXPECT_FLOAT_EQ(game.Ball().Position().x, placed);
    EXPECT_FLOAT_EQ(game.Controller().ballInitialXPos, placed);
  }
  {
    SCOPED_TRACE("after the launch");
    Mod15Game game;
    game.DragFromBall({0, -420});
    ASSERT_TRUE(game.Controller().ballLaunched);
    game.Game().Step(3);
    const Vector3 velocity = game.Ball().Velocity();
    game.PressAndDrag({540, 900}, {540, 300});
    EXPECT_FALSE(game.Controller().pointerDown);
    EXPECT_FALSE(game.Controller().powerBarParent->GetGameObject()->ActiveSelf());
    game.Release();
    // The allowance of 1 m/s covers what the forces on the ball change during these frames; this
    // drag is long enough for a full-power launch.
    EXPECT_LT((game.Ball().Velocity() - velocity).Magnitude(), 1.0f) << "no second launch";
  }
}

TEST(Mod15LayoutFaults, AreLoggedAndKeepEveryNumberFinite) {
  {
    SCOPED_TRACE("minimum not below maximum");
    Mod15Options options;
    // With equal limits the range that the bar's power is divided by becomes zero, so an unguarded
    // division would give an infinite or undefined scale.
    options.layout.minSwipeAmount = 100;
    options.layout.maxSwipeAmount = 100;
    Mod15Game game(options);
    EXPECT_TRUE(game.Logged("minSwipeAmount"));
    const Vector2 from = game.BallOnScreen();
    game.PressAndDrag(from, from + Vector2{100, -300});
    const Vector3 scale = game.Controller().powerBarParent->GetTransform()->LocalScale();
    EXPECT_TRUE(std::isfinite(scale.x) && std::isfinite(scale.y));
    game.Release();
    ASSERT_TRUE(game.Controller().ballLaunched);
    const Vector3 v = game.Ball().Velocity();
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    // The drag is about 380 reference pixels, cut to the maximum of 100, so the speed is 100 ×
    // 0.014 = 1.4 m/s.
    EXPECT_NEAR(v.Magnitude(), 100 * kForce, 1e-4f);
  }
  {
    SCOPED_TRACE("fewer courses than the level");
    Mod15Options options;
    // Course 4 is asked for when there are only two: the fault is logged and the first course is
    // shown, with its single hoop.
    options.layout.courses.resize(2);
    options.course = 4;
    Mod15Game game(options);
    EXPECT_TRUE(game.Logged("has no course"));
    ASSERT_EQ(game.Controller().levels.size(), 2u);
    EXPECT_TRUE(game.Controller().levels[0]->ActiveSelf());
    EXPECT_FALSE(game.Controller().levels[1]->ActiveSelf());
    EXPECT_EQ(game.Hoops().size(), 1u);
  }
}

}  // namespace
}  // namespace mod15_test
