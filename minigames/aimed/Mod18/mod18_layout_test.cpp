// The layout rules of the Mod18 table, each checked against the scene as built and its physics.
#include <cmath>
#include <vector>

#include "minigames/aimed/Mod18/mod18_test_support.h"

namespace {

using namespace mod18_test;

// The full-pull flight of one slingshot with aim x, where it falls through y = 3.0.
struct Crossing {
  // t is seconds from launch, and x and z are the world position at that moment. The height isn't
  // stored because it is 3.0 by definition.
  float t, x, z;
};
// Works from the closed formula and steps no physics. g is the size of gravity, a positive number.
// A path that stays under y = 3.0 makes the square root NaN, and the near checks on the result
// then fail.
Crossing FullPullCrossing(SlingshotMod18& s, float aimX, float g) {
  const Vector3 p = s.ballLaunchPoint->Position();
  // The aim is given in the launch point's own axes, so it has to be turned into world axes before
  // world gravity can be applied to it.
  const Vector3 v = s.ballLaunchPoint->TransformDirection({aimX, kFullPullY, s.velocityZRange.y});
  // p.y + v.y t − g t²/2 = 3, the later root.
  const float a = 0.5f * g, b = -v.y, c = 3.0f - p.y;
  // With a above zero the plus sign picks the larger root, which is the ball coming down. The
  // minus sign would give the moment it passes 3.0 on the way up.
  const float t = (-b + std::sqrt(b * b - 4 * a * c)) / (2 * a);
  return {t, p.x + v.x * t, p.z + v.z * t};
}

TEST(Mod18Layout, Rule1AFullPullFromEachSlingshotFallsThroughTheHoopsPlane) {
  Mod18Game game(Mod18Options{1});  // every slingshot
  ASSERT_EQ(game.Controller().slingshots.size(), 3u);
  for (auto& ref : game.Controller().slingshots) {
    SlingshotMod18& s = *ref;
    const float xs = s.ballLaunchPoint->Position().x;
    SCOPED_TRACE(xs);
    // Both ends of the x range and its middle. The sideways aim should shift only x, so the same
    // depth and flight time are expected for all three.
    for (float aimX : {s.velocityXRange.x, 0.5f * (s.velocityXRange.x + s.velocityXRange.y), s.velocityXRange.y}) {
      const Crossing c = FullPullCrossing(s, aimX, game.Layout().gravity);
      EXPECT_NEAR(c.z, 8.0f, 0.05f);
      EXPECT_NEAR(c.t, kFlight, 0.01f);
      EXPECT_NEAR(c.x, xs + kFlight * aimX, 0.01f);
    }
  }
  // The flown ball agrees with the formula (the engine's ballistic step is exact).
  game.Game().StepSeconds(kOpening);
  // The slingshot is fetched again for each shot, since the active one may differ from shot to
  // shot.
  for (int shot = 0; shot < 3; ++shot) {
    ASSERT_TRUE(game.WaitReady());
    SlingshotMod18& s = *game.Sling();
    ASSERT_TRUE(game.WideShot());
    Rigidbody* ball = game.CurrentBall();
    // The aim is recovered from the ball's real velocity, so the formula is fed the shot that was
    // made. The x difference below is zero by construction, which leaves y and z as the parts
    // under test.
    const float aimX = s.ballLaunchPoint->InverseTransformDirection(ball->Velocity()).x;
    EXPECT_LT((s.ballLaunchPoint->InverseTransformDirection(ball->Velocity()) - Vector3{aimX, kFullPullY, 9.5f}).Magnitude(), 1e-4f)
        << "a full pull";
    const Crossing expected = FullPullCrossing(s, aimX, game.Layout().gravity);
    Vector3 previous = ball->Position();
    ASSERT_TRUE(game.Game().StepUntil(
        [&] {
          const Vector3 now = ball->Position();
          // Needs one sample above 3.0 and the next at or below it, so the climb doesn't count and
          // the divisor can't be zero. Samples at 3.1 and 2.9 give f = 0.5, halfway between the
          // two positions.
          if (now.y <= 3.0f && previous.y > 3.0f) {
            const float f = (previous.y - 3.0f) / (previous.y - now.y);
            EXPECT_NEAR(previous.z + f * (now.z - previous.z), expected.z, 0.02f);
            EXPECT_NEAR(previous.x + f * (now.x - previous.x), expected.x, 0.02f);
            return true;
          }
          previous = now;
          return false;
        },
        200));
    game.Controller().score = 1;  // two more misses must not end the level
  }
}

TEST(Mod18Layout, Rule2EachRangeHoldsTheRestAimAndEveryHoopPosition) {
  const Mod18Layout& t = Mod18Table();
  const SlingshotMod18 defaults;
  for (const SlingshotLayout& s : t.slingshots) {
    SCOPED_TRACE(s.x);
    EXPECT_LE(s.velocityXRange.x, defaults.ballInitialVelocity.x);
    EXPECT_GE(s.velocityXRange.y, defaults.ballInitialVelocity.x);
    for (float hx : {t.hoopStart.x - t.hoopXRange, t.hoopStart.x, t.hoopStart.x + t.hoopXRange}) {
      // The sideways speed that covers the gap to the hoop during one flight. It is linear in hx,
      // so if both ends of the hoop's travel fit the range, everything between fits too.
      const float needed = (hx - s.x) / kFlight;
      EXPECT_LE(s.velocityXRange.x, needed);
      EXPECT_GE(s.velocityXRange.y, needed);
    }
  }
  EXPECT_LE(t.velocityZRange.x, defaults.ballInitialVelocity.z);
  EXPECT_GE(t.velocityZRange.y, defaults.ballInitialVelocity.z);
  EXPECT_LT(t.velocityZRange.x, t.velocityZRange.y);
}

TEST(Mod18Layout, Rule3EveryBallEndsWithinTwoAndAHalfSecondsAndTheNextLaunchComesLater) {
  for (int level = 0; level < 4; ++level) {
    SCOPED_TRACE(level);
    Mod18Game game(Mod18Options{level});
    game.Game().StepSeconds(kOpening);
    Mod18& m = game.Controller();
    std::vector<float> launches, ends;
    // Misses and baskets in turn, released at once whatever the obstacles do.
    for (int shot = 0; shot < 5 && !m.gameOver; ++shot) {
      const bool wide = shot % 2 == 0;
      ASSERT_TRUE(wide ? game.WideShot() : game.Shoot([&] { return game.AimAtHoop(); })) << shot;
      launches.push_back(Time::TimeSinceStart());
      const int finished = m.finishedBalls;
      // Waits up to 4 s, longer than the 2.5 s rule, so a slightly late ball fails on its measured
      // time below and not as a timeout.
      ASSERT_TRUE(game.Game().StepUntil([&] { return m.finishedBalls > finished; }, 60 * 4)) << "shot " << shot;
      ends.push_back(Time::TimeSinceStart());
      EXPECT_LE(ends.back() - launches.back(), 2.5f) << "shot " << shot;
      if (m.score == 2) m.score = 1;  // keep the level going without a follow
    }
    // Three launches give at least two gaps to check, so a level that ended early can't pass with
    // an empty loop.
    ASSERT_GE(launches.size(), 3u);
    for (size_t i = 1; i < launches.size(); ++i) EXPECT_GE(launches[i] - launches[i - 1], 2.9f);
  }
}

TEST(Mod18Layout, Rule4AFullPullBasketIsSeenWithinTheLookAhead) {
  Mod18Game game;
  game.Game().StepSeconds(kOpening);
  ASSERT_TRUE(game.ReferenceShot());
  Mod18& m = game.Controller();
  EXPECT_EQ(m.basketPredictionSteps, 100);
  // The game isn't stepped between these checks, so they differ only in how many steps they look
  // ahead. The last one repeats the first setting to show that a failed look leaves nothing
  // behind.
  m.basketPredictionSteps = 70;
  EXPECT_TRUE(m.CheckTrajectoryForBasket()) << "70 steps see it";
  m.basketPredictionSteps = 60;
  EXPECT_FALSE(m.CheckTrajectoryForBasket()) << "60 do not: the look-ahead is needed";
  m.basketPredictionSteps = 100;
  EXPECT_TRUE(m.CheckTrajectoryForBasket());
}

TEST(Mod18Layout, Rule5EachObstacleLeavesEverySlingshotAClearWindowPerLap) {
  Mod18Game game(Mod18Options{3});  // both obstacles, every slingshot
  Mod18& m = game.Controller();
  ASSERT_EQ(m.obstacles.size(), 2u);
  ASSERT_EQ(m.slingshots.size(), 3u);
  const Mod18Layout& t = game.Layout();
  int blocked[2] = {0, 0};  // each obstacle does stand in some flights' way
  for (int turn = 0; turn < 3; ++turn) {
    m.activeSlingshotIndex = turn;
    SlingshotMod18& s = *game.Sling();
    const float xs = s.ballLaunchPoint->Position().x;
    for (float hx : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
      const float aimX = (hx - xs) / kFlight;
      // An index of -1 tests both obstacles together, 0 and 1 test one alone.
      for (int only = -1; only < 2; ++only) {
        SCOPED_TRACE(::testing::Message() << "slingshot " << xs << " hoop " << hx << " obstacle " << only);
        // One lap of the obstacle (of the slower one for both together: A's 8.3 s).
        const float lap = only >= 0 ? 1.0f / m.obstacles[static_cast<size_t>(only)]->speed : 1.0f / t.levels[3].obstacles[0].speed;
        bool clear = false;
        // Tries launch moments 0.02 s apart, about 415 of them in a lap of 8.3 s. It doesn't stop
        // at the first clear one, so blocked moments are counted over the whole lap.
        for (float lead = 0; lead < lap; lead += 0.02f) {
          const bool free = game.ClearOfObstacles(aimX, lead, 0.06f, only);
          clear = clear || free;
          if (!free && only >= 0) ++blocked[only];
        }
        EXPECT_TRUE(clear);
      }
    }
  }
  // Without these two checks, a ClearOfObstacles that returned true for everything would pass the
  // test.
  EXPECT_GT(blocked[0], 0);
  EXPECT_GT(blocked[1], 0);
}

}  // namespace
