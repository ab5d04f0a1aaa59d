// The shipped courses against the rules their data must keep, with real physics: the flight to
// hoop 1, the launch zone, the wide lane, nothing holding a ball, every release ending, and the
// drop hoops hanging where the ball falls.
#include <cmath>
#include <string>

#include "minigames/aimed/Mod15/mod15_test_support.h"

namespace mod15_test {
namespace {

// Bounds the zero-based course index, 0 to 4, that OnCourse and layout.courses take; the traces
// print course + 1. A further course in the layout is not played here until this number grows.
constexpr int kCourses = 5;
// Holds for the 1080 × 1920 screen that Mod15Options defaults to: about (1.042, 1.269). A game
// booted with another screen size would need other drag lengths than the ones below.
const Vector2 kScale = ReferenceScale();

// Screen pixels of a sideways drag that places the ball at x (from 0).
float SidewaysFor(float x) { return x / (kScale.x * 0.25f * 0.025f); }

// The releases every course is played with.
enum class Shot { Reference, WideRight, WideLeft, Least, Middle, FullAtRightEnd, FullAtLeftEnd };
// The enum alone plays nothing: a new Shot reaches rule four only when it is listed here too, with
// a case in Name and in Play.
const Shot kShots[] = {Shot::Reference, Shot::WideRight, Shot::WideLeft, Shot::Least,
                       Shot::Middle,    Shot::FullAtRightEnd, Shot::FullAtLeftEnd};

const char* Name(Shot shot) {
  switch (shot) {
    case Shot::Reference: return "reference";
    case Shot::WideRight: return "wide right (x 1.7)";
    case Shot::WideLeft: return "wide left (x -1.7)";
    case Shot::Least: return "least launch";
    case Shot::Middle: return "middle power";
    case Shot::FullAtRightEnd: return "full power at x 1.8";
    case Shot::FullAtLeftEnd: return "full power at x -1.8";
  }
  return "";
}

// Boots a fresh game for each run, so no hoop phase or ball state carries over from one shot to
// the next. The reference shot waits for hoop 1 to line up, while the others release as soon as
// the drag is done.
RunRecord Play(int course, Shot shot) {
  Mod15Game game(OnCourse(course));
  switch (shot) {
    case Shot::Reference: EXPECT_TRUE(game.ReferenceShot(0, true)); break;
    case Shot::WideRight: game.DragFromBall({SidewaysFor(1.7f), -420}); break;
    case Shot::WideLeft: game.DragFromBall({SidewaysFor(-1.7f), -420}); break;
    case Shot::Least: game.DragFromBall({0, -48}); break;  // 60.9 reference pixels: 0.85 m/s
    case Shot::Middle: game.DragFromBall({0, -250}); break;
    // 1000 px would be 6.5 m sideways; the ball stops at the end of its range, x = 1.8, which rule
    // two checks with the same drag.
    case Shot::FullAtRightEnd: game.DragFromBall({1000, -420}); break;
    case Shot::FullAtLeftEnd: game.DragFromBall({-1000, -420}); break;
  }
  // An EXPECT, since gtest's ASSERT macros can't be used in a function that returns a value. After
  // a failed launch the run is still followed, up to FollowRun's time limit.
  EXPECT_TRUE(game.Controller().ballLaunched) << Name(shot);
  return FollowRun(game);
}

TEST(Mod15LayoutRules, OneTheFullPowerFlightFallsThroughHoopOnesPlaneAtItsZ) {
  const float hoopZ = ShippedLayout().firstHoop.z;
  for (float x : {-1.8f, -0.9f, 0.0f, 1.8f}) {
    SCOPED_TRACE(x);
    Mod15Game game;
    game.DragFromBall({SidewaysFor(x), -420});
    ASSERT_TRUE(game.Controller().ballLaunched);
    EXPECT_NEAR(game.Ball().Position().x, x, 0.02f);
    const RunRecord run = FollowRun(game, 3);
    // FollowRun leaves NaN when the ball never fell through the ring's plane within 2 m of its z,
    // so this separates a missing crossing from one in the wrong place.
    ASSERT_FALSE(std::isnan(run.crossZ[0]));
    EXPECT_NEAR(run.crossZ[0], hoopZ, 0.1f);
    // ReferenceShot projects hoop 1 ahead by the same 0.92 s. A change to the flight's duration
    // has to be made in both places, or the timed shots meet the hoop off centre.
    EXPECT_NEAR(run.crossT[0], 0.92f, 0.05f);
  }
}

TEST(Mod15LayoutRules, TwoTheLeastLaunchLeavesTheZoneAndAPlacementNeverDoes) {
  {
    Mod15Game game;
    game.DragFromBall({0, -48});
    ASSERT_TRUE(game.Controller().ballLaunched);
    // 48 px × 1.26875 = 60.9 reference pixels, and × 0.014 that is 0.853 m/s, just below the bound
    // of 0.86 on the next line.
    EXPECT_NEAR(game.Ball().Velocity().Magnitude(), 48 * kScale.y * 0.014f, 1e-3f);
    EXPECT_LT(game.Ball().Velocity().Magnitude(), 0.86f);
    EXPECT_TRUE(game.Game().StepUntil([&] { return game.Controller().ballLeftLaunchZone; }, 180));
  }
  for (float side : {-1.0f, 1.0f}) {
    SCOPED_TRACE(side);
    Mod15Game game;
    const Vector2 from = game.BallOnScreen();
    // Far sideways but only 20 px down, which is 25 reference pixels against the least launch's
    // 61. The ball is placed at the end of its range, and must stay in the zone both while held
    // and after the release.
    game.PressAndDrag(from, from + Vector2{side * 1000, -20});
    EXPECT_FLOAT_EQ(game.Ball().Position().x, side * 1.8f);
    game.Game().StepSeconds(3);
    EXPECT_FALSE(game.Controller().ballLeftLaunchZone);
    EXPECT_FALSE(game.Controller().gameOver);
    game.Release();
    game.Game().StepSeconds(1);
    EXPECT_FALSE(game.Controller().ballLeftLaunchZone);
    EXPECT_FALSE(game.Ended());
  }
}

TEST(Mod15LayoutRules, ThreeTheWideLaneMeetsNoHoopAndNoObstacle) {
  const Mod15Layout& layout = ShippedLayout();
  // The wide shots run at |x| = 1.7, which leaves 0.2 m to this line. The sums below include the
  // ball's radius, so they compare with the path of its centre.
  const float lane = 1.5f;
  // By the numbers: every reach (half extent plus the ball's radius) stays inside |x| < 1.5.
  for (const CourseLayout& course : layout.courses) {
    for (const HoopLayout& hoop : course.hoops) {
      EXPECT_LT(hoop.xRange + layout.hoopTriggerSize.x / 2 + layout.ballRadius, lane);
    }
  }
  EXPECT_LT(layout.rollerXRange + layout.rollerRadius + layout.ballRadius, lane);
  EXPECT_LT(layout.pistonSize.x / 2 + layout.ballRadius, lane);
  EXPECT_LT(layout.spinnerBarSize.x / 2 + layout.ballRadius, lane);
  // And in play.
  for (int course = 0; course < kCourses; ++course) {
    for (Shot shot : {Shot::WideRight, Shot::WideLeft}) {
      SCOPED_TRACE(std::to_string(course + 1) + ": " + Name(shot));
      const RunRecord run = Play(course, shot);
      // gtest evaluates the streamed message only when the check fails, so front() is not called
      // on an empty list.
      EXPECT_TRUE(run.hoopTriggers.empty()) << run.hoopTriggers.front();
      EXPECT_TRUE(run.obstacles.empty()) << run.obstacles.front();
      EXPECT_TRUE(run.ended);
      EXPECT_FALSE(run.won);
    }
  }
}

TEST(Mod15LayoutRules, FourNothingHoldsARestingBallAndFiveEveryReleaseEnds) {
  const Mod15Layout& layout = ShippedLayout();
  // The piston needs 1 / punchSpeed to rise and as long to fall, hence the 2. A wait of 0.8 s at
  // speed 4 gives 0.8 + 0.5 = 1.3 s, and the small addend absorbs float rounding.
  EXPECT_LE(layout.punchExposedWait + 2.0f / layout.punchSpeed, 1.3f + 1e-5f) << "the piston blocks at most 1.3 s";
  for (int course = 0; course < kCourses; ++course) {
    for (Shot shot : kShots) {
      SCOPED_TRACE(std::to_string(course + 1) + ": " + Name(shot));
      const RunRecord run = Play(course, shot);
      // Leaves 0.2 s over the piston's longest block. FollowRun counts rest only after the ball
      // has left the zone, and takes a horizontal speed below about 0.03 m/s as still.
      EXPECT_LT(run.longestRest, 1.5f);
      EXPECT_TRUE(run.ended);
      // Stays under FollowRun's own limit of 40 s, so a run cut off there fails on ended as well.
      EXPECT_LT(run.endTime, 30.0f);
    }
  }
}

TEST(Mod15LayoutRules, SixTheReferenceRunsFallThroughEachDropHoopsPlaneAtItsZ) {
  const Mod15Layout& layout = ShippedLayout();
  for (int course = 0; course < kCourses; ++course) {
    SCOPED_TRACE(course + 1);
    const CourseLayout& c = layout.courses[static_cast<size_t>(course)];
    const RunRecord run = Play(course, Shot::Reference);
    // Must stop the test on a mismatch, because the loop indexes crossZ by the layout's hoop
    // count.
    ASSERT_EQ(run.crossZ.size(), c.hoops.size());
    EXPECT_GE(run.score, 1) << "hoop 1 scores";
    for (size_t k = 0; k < c.hoops.size(); ++k) {
      SCOPED_TRACE(k + 1);
      ASSERT_FALSE(std::isnan(run.crossZ[k]));
      // HoopCentre counts hoops from 1, so k = 0 asks for hoop 1.
      EXPECT_NEAR(run.crossZ[k], layout.HoopCentre(c, static_cast<int>(k) + 1).z, 0.1f);
    }
  }
}

}  // namespace
}  // namespace mod15_test
