// The layout rules of the Mod18v2 table: the Mod18 rules that hold for it, and the rail's own.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "minigames/aimed/Mod18/BallMod18v2.h"
#include "minigames/aimed/Mod18/mod18_test_support.h"

namespace {

using namespace mod18_test;

// The full-pull flight with aim x touches the rail: the enlarged sphere overlaps its collider at
// some point before the ball falls back below the rail's lowest point.
bool FlightTouchesRail(SlingshotMod18& s, float aimX, const Mod18Layout& t) {
  const Vector3 p = s.ballLaunchPoint->Position();
  const Vector3 v = s.ballLaunchPoint->TransformDirection({aimX, kFullPullY, s.velocityZRange.y});
  const float radius = t.ballRadius * BallMod18v2::kEnlargement;
  for (float tau = 0; tau < 2.0f; tau += 0.004f) {
    const Vector3 at = p + v * tau + Vector3{0, -0.5f * t.gravity * tau * tau, 0};
    // The time condition keeps a launch from below 3.5 from ending the loop while the ball is
    // still rising.
    if (at.y < 3.5f && tau > 0.5f) break;
    for (Collider* c : Physics::OverlapSphere(at, radius)) {
      // Other colliders may overlap the sphere too; only the tag singles out the rail.
      if (c->GetGameObject()->CompareTag("Respawn")) return true;
    }
  }
  return false;
}

// Nothing is launched here: each flight is computed and tested against the booted scene's
// colliders, so many aims can be tried without playing a shot.
TEST(Mod18v2Layout, NoDirectShotAtAnyHoopXTouchesTheRailAndTheLeftSlingshotCannotReachIt) {
  Mod18Game game(Mod18v2Options(1));  // both slingshots
  Mod18& m = game.Controller();
  game.Game().Step(2);
  ASSERT_EQ(m.slingshots.size(), 2u);
  const Mod18Layout& t = game.Layout();
  for (auto& ref : m.slingshots) {
    SlingshotMod18& s = *ref;
    const float xs = s.ballLaunchPoint->Position().x;
    SCOPED_TRACE(xs);
    // The small tolerance keeps the last sample, since repeated additions of 0.1f can land just
    // above the range's end.
    for (float hx = -t.hoopXRange; hx <= t.hoopXRange + 1e-4f; hx += 0.1f) {
      EXPECT_FALSE(FlightTouchesRail(s, (hx - xs) / kFlight, t)) << "aimed at hoop x " << hx;
    }
    if (xs < -1) {
      for (float aim = s.velocityXRange.x; aim <= s.velocityXRange.y + 1e-4f; aim += 0.1f) {
        EXPECT_FALSE(FlightTouchesRail(s, aim, t)) << "the left slingshot at aim " << aim;
      }
    } else {
      // This also shows that the helper can return true, without which the negative checks above
      // would prove little.
      EXPECT_TRUE(FlightTouchesRail(s, 1.55f, t)) << "the rail shot does reach it";
    }
  }
}

TEST(Mod18v2Layout, EachRangeHoldsTheRestAimAndEveryHoopPositionAndFallsThroughTheHoopsPlane) {
  const Mod18Layout& t = Mod18v2Table();
  const SlingshotMod18 defaults;
  for (const SlingshotLayout& s : t.slingshots) {
    SCOPED_TRACE(s.x);
    EXPECT_LE(s.velocityXRange.x, defaults.ballInitialVelocity.x);
    EXPECT_GE(s.velocityXRange.y, defaults.ballInitialVelocity.x);
    // The needed aim is linear in the hoop's x, so checking both ends covers the positions
    // between. With a slingshot at x 0 and the hoop at 0.7, the aim is 0.7 / 1.394, about 0.50.
    for (float hx : {t.hoopStart.x - t.hoopXRange, t.hoopStart.x, t.hoopStart.x + t.hoopXRange}) {
      const float needed = (hx - s.x) / kFlight;
      EXPECT_LE(s.velocityXRange.x, needed);
      EXPECT_GE(s.velocityXRange.y, needed);
    }
  }
  // The flight time and the hoop's plane are those of Mod18: the same launch and hoop.
  const Mod18Layout& first = Mod18Table();
  EXPECT_EQ(t.hoopStart, first.hoopStart);
  EXPECT_EQ(t.launchHeight, first.launchHeight);
  EXPECT_EQ(t.launchPitch, first.launchPitch);
  EXPECT_EQ(t.velocityZRange, first.velocityZRange);
}

TEST(Mod18v2Layout, BallsOffTheRailEndWithinTwoAndAHalfSecondsAndRailBallsWithinFour) {
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE(level + 1);
    Mod18Game game(Mod18v2Options(level));
    game.Game().StepSeconds(kOpening);
    Mod18& m = game.Controller();
    for (int shot = 0; shot < 5 && !m.gameOver; ++shot) {
      ASSERT_TRUE(game.WaitReady());
      // Taken before the shot so that the pointer stays with the ball being timed, whichever ball
      // is current later.
      auto* ball = game.CurrentBall()->GetGameObject()->GetComponent<BallMod18v2>();
      // Shots 0, 2 and 4 go wide and shots 1 and 3 are aimed, so both kinds of flight are timed.
      const bool wide = shot % 2 == 0;
      ASSERT_TRUE(wide ? game.WideShot() : game.Shoot([&] { return game.AimAtHoop(); })) << shot;
      const float launch = Time::TimeSinceStart();
      const int finished = m.finishedBalls;
      // Latched during the flight, because the ball may have left the rail by the time it is
      // counted as finished.
      bool rode = false;
      // The wait of 300 frames is longer than either limit below, so a slightly late ball fails
      // there with its measured time rather than here.
      ASSERT_TRUE(game.Game().StepUntil(
          [&] {
            rode = rode || ball->animLocomotion;
            return m.finishedBalls > finished || m.gameOver;
          },
          60 * 5))
          << "shot " << shot;
      // A shot that ends the game is not timed.
      if (m.gameOver) break;
      EXPECT_LE(Time::TimeSinceStart() - launch, rode ? 4.0f : 2.5f) << "shot " << shot << (rode ? " on the rail" : "");
      if (m.score == 2) m.score = 1;  // keep the level going without a follow
    }
  }
}

// The look-ahead must cover the 1.394 s flight. At a fixed step of 0.02 s that is 69.7 steps, so
// 70 would reach the hoop and 60 would stop short at 1.2 s. No frame is stepped between the three
// calls, so they start from the same flight, and the last one shows that a false result does not
// stick.
TEST(Mod18v2Layout, AFullPullBasketIsSeenWithinTheLookAhead) {
  Mod18Game game(Mod18v2Options(0));
  game.Game().StepSeconds(kOpening);
  ASSERT_TRUE(game.ReferenceShot());
  Mod18& m = game.Controller();
  m.basketPredictionSteps = 70;
  EXPECT_TRUE(m.CheckTrajectoryForBasket());
  m.basketPredictionSteps = 60;
  EXPECT_FALSE(m.CheckTrajectoryForBasket());
  m.basketPredictionSteps = 100;
  EXPECT_TRUE(m.CheckTrajectoryForBasket());
}

TEST(Mod18v2Layout, EachObstacleLeavesEverySlingshotAClearWindowPerLap) {
  Mod18Game game(Mod18v2Options(4));  // the fast loop and the low ellipse, both slingshots
  Mod18& m = game.Controller();
  ASSERT_EQ(m.obstacles.size(), 2u);
  ASSERT_EQ(m.slingshots.size(), 2u);
  // Speed is in laps per second, so the smallest speed gives the longest lap: 0.25 would take 4 s.
  const float slowest = std::min(m.obstacles[0]->speed, m.obstacles[1]->speed);
  for (int turn = 0; turn < 2; ++turn) {
    // Sling() follows this index, so it must be set before the slingshot is read; ClearOfObstacles
    // reads the active slingshot as well.
    m.activeSlingshotIndex = turn;
    SlingshotMod18& s = *game.Sling();
    const float xs = s.ballLaunchPoint->Position().x;
    for (float hx : {-0.8f, -0.4f, 0.0f, 0.4f, 0.8f}) {
      const float aimX = (hx - xs) / kFlight;
      // Here −1 tests both obstacles together, then 0 and 1 test each alone, which tells a blocked
      // single path from two windows that never coincide.
      for (int only = -1; only < 2; ++only) {
        SCOPED_TRACE(::testing::Message() << "slingshot " << xs << " hoop " << hx << " obstacle " << only);
        const float lap = only >= 0 ? 1.0f / m.obstacles[static_cast<size_t>(only)]->speed : 1.0f / slowest;
        bool clear = false;
        // The game stands still during this search: ClearOfObstacles moves the obstacles on by
        // lead in its own arithmetic, and aimX stays fixed. For both obstacles together, the
        // shared window must open within one lap of the slower.
        for (float lead = 0; lead < lap && !clear; lead += 0.02f) clear = game.ClearOfObstacles(aimX, lead, 0.06f, only);
        EXPECT_TRUE(clear);
      }
    }
  }
}

}  // namespace
