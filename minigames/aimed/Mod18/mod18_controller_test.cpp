// The controller: the end rules, the shot flow, the basket prediction in the real world, the
// obstacles, the order of slingshots and camera, icons, settings and the tutorial.
#include <cmath>
#include <stdexcept>

#include "engine/device/QualitySettings.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/BezierSpline.h"
#include "engine/ui/Image.h"
#include "minigames/aimed/Mod18/mod18_test_support.h"
#include "shell/registry/Minigames.h"

namespace {

using namespace mod18_test;

// Gives the script on the body currently on offer and checks nothing, so a test waits for a ready
// ball first. Straight after a shot this is still the launched ball.
BallMod18& BallOf(Mod18Game& game) { return *game.CurrentBall()->GetGameObject()->GetComponent<BallMod18>(); }

// The counts are those before the call under test, which adds one more finished ball. The field
// won is compared only when over is true.
struct EndCase {
  const char* name;
  int shots, target, score, finished, made;
  bool follow;
  bool over;
  bool won;
};

// The rows write the counters directly instead of playing shots. In the first, 2 finished balls
// become 3 with no basket: two shots remain and three baskets are needed, so the level is lost. In
// the second only two have missed, and three shots can still reach 3. The followed rows differ in
// whether the finished count catches up with the shots made: 3 of 3 ends the level, 2 of 3 waits.
TEST(Mod18Controller, EndTableForAFinishedBall) {
  const EndCase cases[] = {
      {"the third miss of 5/3 loses with shots left", 5, 3, 0, 2, 3, false, true, false},
      {"two misses of 5/3 go on", 5, 3, 0, 1, 2, false, false, false},
      {"every shot ended: over", 2, 1, 1, 1, 2, false, true, true},
      {"a followed miss with shots left loses", 5, 3, 2, 2, 3, true, true, false},
      {"a followed shot with an earlier ball still flying waits", 5, 3, 2, 1, 3, true, false, false},
      {"an unfollowed miss at score 2 goes on", 5, 3, 2, 2, 3, false, false, false},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    Mod18Game game;
    ASSERT_TRUE(game.WaitReady());
    Mod18& m = game.Controller();
    m.numberOfShots = c.shots;
    m.targetScore = c.target;
    m.score = c.score;
    m.finishedBalls = c.finished;
    m.shotsMade = c.made;
    m.cameraFollow = c.follow;
    m.BallLifetimeFinished(BallOf(game));
    EXPECT_EQ(m.finishedBalls, c.finished + 1);
    EXPECT_EQ(m.gameOver, c.over);
    if (c.over) {
      EXPECT_FALSE(game.Sling()->IsActive()) << "the slingshot is switched off";
      // gameOver is set within the call, while the completed or failed result arrives only after
      // further steps.
      ASSERT_TRUE(game.StepUntilEnded(200));
      EXPECT_EQ(game.Completed(), c.won);
      EXPECT_EQ(game.Failed(), !c.won);
    }
  }
}

// Drives the controller by calling Scored on one ball, with no flight, so the baskets come one
// after another. Three reach the target, and the fourth arrives when the level is already over.
TEST(Mod18Controller, TheWinningBasketEndsTheLevelOnceAndLateBasketsStillPay) {
  Mod18Game game;
  ASSERT_TRUE(game.WaitReady());
  Mod18& m = game.Controller();
  const int64_t start = game.Balance();
  // One recorder for the whole test (each Record() call installs a fresh one).
  const std::vector<HapticKind>& pulses = engine::Haptics::Record().pulses;
  m.Scored(BallOf(game));
  m.Scored(BallOf(game));
  EXPECT_FALSE(m.gameOver);
  ASSERT_EQ(pulses.size(), 2u) << "a medium pulse per basket short of the target";
  EXPECT_EQ(pulses.back(), HapticKind::MediumImpact);
  m.Scored(BallOf(game));
  EXPECT_TRUE(m.gameOver);
  // Two more ways to end a level that has ended: neither may start the sequence a second time,
  // which the count of Success pulses below would reveal.
  m.GameOver();
  m.BallLifetimeFinished(BallOf(game));
  ASSERT_TRUE(game.StepUntilEnded(200));
  EXPECT_TRUE(game.Completed());
  // Before the panel's own continue (1 s) loads the next level.
  int successes = 0;
  for (HapticKind k : pulses) successes += k == HapticKind::Success;
  EXPECT_EQ(successes, 1) << "the game-over sequence ran once";
  const int64_t before = game.Balance();
  // Three baskets at 5 coins make 15.
  EXPECT_EQ(before, start + 15);
  m.Scored(BallOf(game));
  game.Game().Step(2);
  EXPECT_EQ(game.Balance(), before + 5) << "a late basket adds its coins";
}

// At score 1 a basket would only bring the score to 2 of 3, so this shot cannot win the level. The
// controller is expected to skip the prediction, leave the camera where it is and offer the next
// ball on its usual delay.
TEST(Mod18Flow, AtScoreOneNoPredictionRunsAndTheNextBallComesAfterTwoAndAHalfSeconds) {
  Mod18Game game;
  ASSERT_TRUE(game.WaitReady());
  game.Game().StepSeconds(kOpening);
  // The score is set by hand once the opening is over, which puts the level in this state without
  // playing an earlier shot.
  game.Controller().score = 1;
  game.ParkPredictionBall();
  ASSERT_TRUE(game.ReferenceShot());
  const float launched = Time::TimeSinceStart();
  EXPECT_FALSE(game.PredictionRan());
  EXPECT_FALSE(game.Controller().cameraFollow);
  ASSERT_TRUE(game.WaitReady());
  EXPECT_NEAR(Time::TimeSinceStart() - launched, 2.5f, 0.05f);
  EXPECT_EQ(game.Controller().shotsMade, 1);
}

struct PredictCase {
  const char* name;
  bool aimed;
  bool follow;
};

// From score 2 one basket wins, so the prediction matters here. Both rows run the same steps and
// differ only in the aim: the reference shot must be followed to the win, the wide one must bring
// the next ball after 2.5 seconds.
TEST(Mod18Flow, AtScoreTwoThePredictionDecidesTheFollow) {
  const PredictCase cases[] = {{"predicted in: followed, no further ball", true, true},
                               {"predicted out: the next ball", false, false}};
  for (const PredictCase& c : cases) {
    SCOPED_TRACE(c.name);
    Mod18Game game;
    ASSERT_TRUE(game.WaitReady());
    game.Game().StepSeconds(kOpening);
    game.Controller().score = 2;
    game.ParkPredictionBall();
    ASSERT_TRUE(c.aimed ? game.ReferenceShot() : game.WideShot());
    const float launched = Time::TimeSinceStart();
    EXPECT_TRUE(game.PredictionRan());
    EXPECT_EQ(game.Controller().cameraFollow, c.follow);
    // The prediction ball's own Basket flag has to agree with the follow, so the camera's choice
    // is traced to the simulated flight.
    EXPECT_EQ(game.Controller().fakeBall->Basket, c.follow);
    if (c.follow) {
      // Longer than the 2.5 seconds after which a next ball would come, so a count still at 1 and
      // no ready ball show that none was offered.
      game.Game().StepSeconds(3.0);
      EXPECT_EQ(game.Controller().shotsMade, 1);
      EXPECT_FALSE(game.Ready());
      EXPECT_EQ(game.Controller().score, 3) << "the followed shot went in";
      ASSERT_TRUE(game.StepUntilEnded(200));
      EXPECT_TRUE(game.Completed());
    } else {
      ASSERT_TRUE(game.WaitReady());
      EXPECT_NEAR(Time::TimeSinceStart() - launched, 2.5f, 0.05f);
    }
  }
}

// Two cases in which the follow does not come from a predicted basket. With four shots made the
// next is the last of five and is followed in any case; a wide aim is used so that a predicted
// basket cannot be the reason. With 0 prediction steps even the shot that would go in gets the
// answer no.
TEST(Mod18Flow, TheFifthShotIsFollowedUnpredictedAndZeroStepsNeverPredict) {
  {
    Mod18Game game;
    ASSERT_TRUE(game.WaitReady());
    game.Game().StepSeconds(kOpening);
    game.Controller().shotsMade = 4;
    game.Controller().score = 2;
    game.ParkPredictionBall();
    ASSERT_TRUE(game.WideShot());
    EXPECT_FALSE(game.PredictionRan());
    EXPECT_TRUE(game.Controller().cameraFollow);
  }
  {
    Mod18Game game;
    ASSERT_TRUE(game.WaitReady());
    game.Game().StepSeconds(kOpening);
    game.Controller().basketPredictionSteps = 0;
    game.Controller().score = 2;
    ASSERT_TRUE(game.ReferenceShot());
    EXPECT_FALSE(game.Controller().cameraFollow) << "0 steps: never predicted in";
    EXPECT_FALSE(game.Controller().CheckTrajectoryForBasket());
  }
}

// A launched ball's state, the obstacles' t and the hoop's phase, for a before/after comparison.
struct WorldState {
  Vector3 position, velocity, spin;
  std::vector<float> t;
  float phase = 0;
  Vector3 hoopPosition;
  // Taken once before and once after a prediction by the same code, so the two can be compared
  // field by field. The values of t stand in the order of the controller's obstacle list.
  static WorldState Of(Mod18Game& game) {
    WorldState s;
    Rigidbody* b = game.CurrentBall();
    s.position = b->Position();
    s.velocity = b->Velocity();
    s.spin = b->AngularVelocity();
    for (auto& o : game.Controller().obstacles) s.t.push_back(o->normalizedT);
    s.phase = game.Hoop().xLerp;
    s.hoopPosition = game.Hoop().GetTransform()->Position();
    return s;
  }
};

// The t values and the hoop's phase must match exactly, since they are plain numbers that are
// stored and put back. Positions and velocities may differ by up to 1e-5.
void ExpectRestored(Mod18Game& game, const WorldState& before) {
  // Automatic simulation must be on again, the prediction ball put away and the real ball active;
  // otherwise the game would stand still or show the wrong ball after a prediction.
  EXPECT_TRUE(Physics::AutoSimulation());
  EXPECT_FALSE(game.Controller().fakeBall->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(game.CurrentBall()->GetGameObject()->ActiveSelf());
  const WorldState after = WorldState::Of(game);
  EXPECT_LT((after.position - before.position).Magnitude(), 1e-5f);
  EXPECT_LT((after.velocity - before.velocity).Magnitude(), 1e-5f);
  EXPECT_LT((after.spin - before.spin).Magnitude(), 1e-5f);
  // A fatal check, as the loop below indexes both lists by the same i.
  ASSERT_EQ(after.t.size(), before.t.size());
  auto& obstacles = game.Controller().obstacles;
  for (size_t i = 0; i < after.t.size(); ++i) {
    EXPECT_EQ(after.t[i], before.t[i]) << "obstacle " << i;
    // Compares the transform with the spline's point at the old t, which catches a restore that
    // resets the number but leaves the board where the prediction moved it.
    EXPECT_LT((obstacles[i]->GetTransform()->Position() - obstacles[i]->PointAt(before.t[i])).Magnitude(), 1e-5f);
  }
  EXPECT_EQ(after.phase, before.phase);
  EXPECT_LT((after.hoopPosition - before.hoopPosition).Magnitude(), 1e-5f);
}

// Calls the prediction directly on a ball in flight, for a shot that goes in and one that does
// not. Its answer, the restored world and the outcome of the real flight must all agree.
TEST(Mod18Prediction, InTheRealWorldItAnswersAndPutsEverythingBack) {
  for (bool aimed : {true, false}) {
    SCOPED_TRACE(aimed ? "through the hoop" : "wide");
    Mod18Options options;
    options.level = 3;  // both obstacles
    Mod18Game game(options);
    ASSERT_TRUE(game.WaitReady());
    game.Game().StepSeconds(kOpening);
    ASSERT_EQ(game.Controller().obstacles.size(), 2u);
    ASSERT_TRUE(aimed ? game.ReferenceShot() : game.WideShot());
    // Kept as a reference to the launched ball, so the last check still asks the right one after
    // two seconds of play.
    BallMod18& shot = BallOf(game);
    const WorldState before = WorldState::Of(game);
    EXPECT_EQ(game.Controller().CheckTrajectoryForBasket(), aimed);
    ExpectRestored(game, before);
    // And the real flight agrees.
    game.Game().StepSeconds(2.0);
    EXPECT_EQ(shot.Scored(), aimed);
  }
}

// An obstacle whose tenth step throws, as a broken one would.
class ThrowingObstacle : public ObstacleMod18 {
 public:
  int calls = 0;
  void FixedUpdate() override {
    // Calls are counted even while unarmed, but the throw comes only on exactly the tenth. It
    // precedes the base step, so the obstacle does not move in that call.
    if (++calls == 10 && armed) throw std::runtime_error("broken obstacle");
    ObstacleMod18::FixedUpdate();
  }
  bool armed = false;
};

// Breaks the prediction partway through to show that its clean-up also runs when an exception
// leaves the loop. The answer must then be no, and the state must be the same as after a normal
// run.
TEST(Mod18Prediction, AnObstacleThatThrowsMidLoopLeavesEverythingRestored) {
  Mod18Options options;
  options.level = 3;
  Mod18Game game(options);
  ASSERT_TRUE(game.WaitReady());
  game.Game().StepSeconds(kOpening);
  // A third obstacle, far to the side, on the first obstacle's path moved away.
  GameObject* path = GameObject::Create("BrokenPath");
  auto* spline = path->AddComponent<BezierSpline>();
  for (Vector3 p : {Vector3{8, 1, 0}, Vector3{9, 1, 0}, Vector3{9, 2, 0}}) spline->AddPoint(p, {0, 0, 0, 1});
  spline->SetLoop(true);
  // Created inactive so that the body, spline and speed are in place before the obstacle wakes:
  // Awake looks up the Rigidbody, and the first fixed step already needs the spline.
  GameObject* board = GameObject::Create("Broken", nullptr, false);
  board->AddComponent<Rigidbody>()->SetIsKinematic(true);
  auto* broken = board->AddComponent<ThrowingObstacle>();
  broken->spline = spline;
  broken->speed = 0.1f;
  board->SetActive(true);
  // These steps give Start the chance to register the obstacle, which the count of 3 confirms.
  game.Game().Step(2);
  ASSERT_EQ(game.Controller().obstacles.size(), 3u);
  ASSERT_TRUE(game.ReferenceShot());
  // Reset after the shot, because the steps played so far have raised the count. Arming it only
  // now lets the normal game run undisturbed.
  broken->calls = 0;
  broken->armed = true;
  const WorldState before = WorldState::Of(game);
  EXPECT_FALSE(game.Controller().CheckTrajectoryForBasket());
  // Obstacles are stepped last registered first, so this one throws before the other two move in
  // the tenth round. They are nine steps on by then, which gives the restore real work to do.
  EXPECT_EQ(broken->calls, 10) << "the loop ended at the throw";
  ExpectRestored(game, before);
}

// Shows that the prediction moves the hoop along with the ball. If the hoop stood still in it, the
// shot at its present x would be predicted in and the leading one could be predicted out.
TEST(Mod18Prediction, WithAFastHoopAShotAtItsPresentXIsPredictedOutAndALeadingOneIn) {
  for (bool leading : {true, false}) {
    SCOPED_TRACE(leading ? "leading the hoop" : "at its present x");
    Mod18Game game;
    ASSERT_TRUE(game.WaitReady());
    game.Game().StepSeconds(kOpening);
    HoopMod15& hoop = game.Hoop();
    hoop.speed = 0.3f;  // 0.6 m/s over the 2 m range
    game.Controller().score = 2;
    // Released while the hoop crosses the middle, so it does not turn during the flight.
    auto middle = [&] { return std::fabs(hoop.GetTransform()->Position().x) < 0.2f; };
    ASSERT_TRUE(game.Shoot(
        [&] {
          // Divided by the flight time, the hoop's present x gives the sideways speed that brings
          // the ball there after kFlight seconds. By then the hoop has moved on by 0.6 m/s times
          // that time. The other aim allows for this movement.
          return leading ? game.AimAtHoop() : (hoop.GetTransform()->Position().x - 0.0f) / kFlight;
        },
        middle));
    BallMod18& shot = BallOf(game);
    EXPECT_EQ(game.Controller().cameraFollow, leading);
    game.Game().StepSeconds(2.2);
    EXPECT_EQ(shot.Scored(), leading) << "the real flight agrees";
  }
}

// Calls FixedUpdate by hand, so the results depend on the chosen t and not on how many steps the
// game has played.
TEST(Mod18Obstacle, StepWrapRestoreAndTheQuaternionBlend) {
  Mod18Options options;
  options.level = 2;
  Mod18Game game(options);
  ASSERT_TRUE(game.WaitReady());
  ASSERT_EQ(game.Controller().obstacles.size(), 1u);
  ObstacleMod18& o = *game.Controller().obstacles[0];
  Rigidbody& body = *o.rb;
  const float dt = Time::FixedDeltaTime();
  o.normalizedT = 0.5f;
  o.FixedUpdate();
  EXPECT_NEAR(o.normalizedT, 0.5f + o.speed * dt, 1e-6f);
  EXPECT_LT((body.Position() - o.spline->GetPoint(o.normalizedT)).Magnitude(), 1e-5f);
  // The absolute value is taken because q and -q are the same rotation, with a dot product of -1.
  EXPECT_NEAR(std::fabs(Quaternion::Dot(body.Rotation(), o.RotationAt(o.normalizedT))), 1.0f, 1e-5f);
  // Close enough to the end that a single step passes 1; the expected value is the same sum less
  // one lap.
  o.normalizedT = 0.9999f;
  o.FixedUpdate();
  EXPECT_NEAR(o.normalizedT, 0.9999f + o.speed * dt - 1.0f, 1e-5f) << "wrapped at 1";
  // Save, move on, restore: exact.
  o.normalizedT = 0.37f;
  o.SaveState();
  for (int i = 0; i < 30; ++i) o.FixedUpdate();
  o.RestoreState();
  EXPECT_EQ(o.normalizedT, 0.37f);
  // Exact equality is fair here: RestoreState computes the pose from the same t through the same
  // functions as the expected value.
  EXPECT_EQ(o.GetTransform()->Position(), o.PointAt(0.37f));
  EXPECT_EQ(body.Position(), o.PointAt(0.37f));

  // The blend: unclamped, normalised, the short way.
  const Quaternion a = Quaternion::Euler(0, 0, 0), b = Quaternion::Euler(0, 20, 0);
  const Vector4 da{a.x, a.y, a.z, a.w}, db{b.x, b.y, b.z, b.w};
  struct Blend {
    float t;
    float yaw;
  };
  // The values 0, 1 and 0.5 give the exact yaw. At 1.5 a normalised linear blend of 0 and 20
  // degrees gives about 29.85 rather than 30, so that row has the wider tolerance.
  for (Blend c : {Blend{0, 0}, Blend{1, 20}, Blend{0.5f, 10}, Blend{1.5f, 30}}) {
    SCOPED_TRACE(c.t);
    const Vector4 e = ObstacleMod18::InterpolateExtraDataAsQuaternion(da, db, c.t);
    const Quaternion q(e.x, e.y, e.z, e.w);
    EXPECT_NEAR(std::sqrt(e.x * e.x + e.y * e.y + e.z * e.z + e.w * e.w), 1.0f, 1e-6f);
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion::Euler(0, c.yaw, 0)), 0.0f, c.t == 1.5f ? 0.5f : 0.2f);
  }
  // Far apart, still normalised.
  const Vector4 e = ObstacleMod18::InterpolateExtraDataAsQuaternion(da, {0, 0, 0, -1}, 0.5f);
  EXPECT_NEAR(std::sqrt(e.x * e.x + e.y * e.y + e.z * e.z + e.w * e.w), 1.0f, 1e-6f);
}

// Level 0 has a single slingshot, so four shots all start from x = 0. Level 1 has three, used from
// left to right, and its fourth shot is back at -2.4.
TEST(Mod18Order, SlingshotsByAscendingXThatWrapAndOnlyTheFirstWhenSingle) {
  struct Case {
    int level;
    std::vector<float> xs;
  };
  for (const Case& c : {Case{0, {0, 0, 0, 0}}, Case{1, {-2.4f, 0, 2.4f, -2.4f}}}) {
    SCOPED_TRACE(c.level);
    Mod18Game game(Mod18Options{c.level});
    ASSERT_TRUE(game.WaitReady());
    game.Game().StepSeconds(kOpening);
    EXPECT_EQ(game.Controller().slingshots.size(), c.level == 0 ? 1u : 3u);
    EXPECT_EQ(game.Controller().dummyBallHolder->ActiveSelf(), c.level == 0);
    for (size_t shot = 0; shot < c.xs.size(); ++shot) {
      SCOPED_TRACE(shot);
      ASSERT_TRUE(game.WaitReady());
      EXPECT_NEAR(game.Sling()->ballLaunchPoint->Position().x, c.xs[shot], 1e-5f);
      Rigidbody* ball = game.CurrentBall();
      EXPECT_EQ(ball, game.Controller().balls[shot].Get());
      EXPECT_EQ(Brisko::BasketballMod15::HoopMod15::BallCollider(), ball->GetGameObject()->GetComponent<SphereCollider>())
          << "the net's collider is the new ball";
      // The camera sits on the slingshot's pose once the ball is offered.
      Transform* camera = Camera::Main()->GetTransform();
      EXPECT_LT((camera->Position() - game.Sling()->cameraPosition->Position()).Magnitude(), 1e-3f);
      // Dummy i stands for ball i + 1, as the first ball is on the slingshot from the start. When
      // ball 2 is offered, dummy 1 has gone and dummy 2 is still there.
      if (c.level == 0 && shot > 0) EXPECT_FALSE(game.Controller().dummyBalls[shot - 1]->ActiveSelf());
      if (c.level == 0 && shot < 4) EXPECT_TRUE(game.Controller().dummyBalls[shot]->ActiveSelf());
      // Misses and baskets in turn, so the level goes on to the fourth ball.
      ASSERT_TRUE(shot % 2 == 0 ? game.WideShot() : game.ReferenceShot());
    }
  }
}

// Level 1 is used because its slingshots stand apart, so the camera has a distance to travel
// between the first and the second ball.
TEST(Mod18Camera, TheFirstBallsPoseIsSetAtOnceLaterOnesTweenInHalfASecond) {
  Mod18Game game(Mod18Options{1});
  Transform* camera = Camera::Main()->GetTransform();
  SlingshotMod18* first = game.Sling();
  // Checked before any step is played, so a tween, which needs time to pass, could not satisfy it.
  EXPECT_LT((camera->Position() - first->cameraPosition->Position()).Magnitude(), 1e-5f) << "at once";
  game.Game().StepSeconds(kOpening);
  ASSERT_TRUE(game.WideShot());
  game.Game().StepSeconds(2.0);
  // The move to the next slingshot's pose has begun and ends 0.5 s later.
  game.Game().Step(2);
  const Vector3 next = game.Controller().slingshots[1]->cameraPosition->Position();
  EXPECT_GT((camera->Position() - next).Magnitude(), 0.1f);
  // Halfway through the half second the camera must still be on its way; after a further 0.3
  // seconds, 0.55 in all, it must have arrived.
  game.Game().StepSeconds(0.25);
  EXPECT_GT((camera->Position() - next).Magnitude(), 0.01f);
  game.Game().StepSeconds(0.3);
  EXPECT_LT((camera->Position() - next).Magnitude(), 1e-3f);
}

// The prediction ball must behave like a real one but never be seen or disturb the game: no ball
// script, no renderer, and collisions ignored with all the real balls, including the one whose
// flight it repeats.
TEST(Mod18Controller, CreationMakesABallPerShotAndAnInvisiblePredictionBallThatTouchesNone) {
  Mod18Game game;
  Mod18& m = game.Controller();
  ASSERT_EQ(m.balls.size(), 5u);
  for (size_t i = 1; i < m.balls.size(); ++i) {
    EXPECT_FALSE(m.balls[i]->GetGameObject()->ActiveSelf()) << "put away until its shot";
    EXPECT_NE(m.balls[i].Get(), m.balls[0].Get());
  }
  game.Game().Step(1);
  GameObject* fake = m.fakeBall->GetGameObject();
  EXPECT_FALSE(fake->ActiveSelf());
  EXPECT_EQ(fake->GetComponent<BallMod18>(), nullptr);
  EXPECT_EQ(fake->GetComponent<MeshRenderer>(), nullptr) << "invisible";
  EXPECT_FALSE(m.fakeBall->Rigidbody()->IsKinematic());
  EXPECT_EQ(m.fakeBall->Rigidbody()->GetCollisionDetectionMode(), CollisionDetectionMode::Continuous);
  auto* fakeSphere = fake->GetComponent<SphereCollider>();
  for (auto& ball : m.balls) EXPECT_TRUE(Physics::GetIgnoreCollision(fakeSphere, ball->GetGameObject()->GetComponent<SphereCollider>()));
  // A prediction flies the copy with the current ball's radius.
  m.ball->GetGameObject()->GetComponent<SphereCollider>()->SetRadius(0.2f);
  m.CheckTrajectoryForBasket();
  EXPECT_FLOAT_EQ(fakeSphere->Radius(), 0.2f);
}

// With two levels in the table, index 3 has no entry. The controller is expected to log the number
// and fall back to level 0 instead of reading past the end.
TEST(Mod18Controller, ALevelPastTheTableIsLoggedAndPlaysTheFirst) {
  Mod18Options options;
  options.layout.levels.resize(2);
  options.level = 3;
  Mod18Game game(options);
  EXPECT_EQ(game.Controller().ActiveLevelIndex(), 0);
  EXPECT_TRUE(game.Game().Log().Contains(LogLevel::Error, "level 3"));
  EXPECT_TRUE(game.Controller().levels[0].parent->ActiveSelf());
  EXPECT_TRUE(game.WaitReady()) << "and it plays";
}

// Level 1 brings its own camera offset, whatever the assist switch says. The default level at the
// end has none and must keep the scene's value.
TEST(Mod18Camera, AimAssistFollowsTheSwitchAndTheFollowUsesTheLevelsOffset) {
  for (bool shown : {false, true}) {
    Mod18Options options;
    options.layout.showAimAssistCamera = shown;
    options.level = 1;
    Mod18Game game(options);
    EXPECT_EQ(game.Controller().aimAssistObjects[0]->ActiveSelf(), shown);
    EXPECT_LT((game.Controller().cameraOffset - Vector3{0, 0.08f, -0.22f}).Magnitude(), 1e-6f) << "the level's offset";
  }
  Mod18Game plain;
  EXPECT_LT((plain.Controller().cameraOffset - Vector3{0.03f, 0.06f, -0.2f}).Magnitude(), 1e-6f) << "the scene's";
}

TEST(Mod18Ui, AnIconPerShotGoesOffAndAnIconPerBasketComesOn) {
  Mod18Game game;
  ASSERT_TRUE(game.WaitReady());
  game.Game().StepSeconds(kOpening);
  Mod18& m = game.Controller();
  ASSERT_EQ(m.ballIcons.size(), 5u);
  ASSERT_EQ(m.scoreIcons.size(), 3u);
  for (auto& icon : m.scoreIcons) EXPECT_FALSE(icon->Enabled());
  ASSERT_TRUE(game.ReferenceShot());
  // Checked right after the launch: the shot's icon goes off as the ball leaves, whereas the
  // basket's icon comes on only after the flight.
  EXPECT_FALSE(m.ballIcons[0]->Enabled());
  EXPECT_TRUE(m.ballIcons[1]->Enabled());
  game.Game().StepSeconds(2.0);
  ASSERT_EQ(m.score, 1);
  EXPECT_TRUE(m.scoreIcons[0]->Enabled());
  EXPECT_FALSE(m.scoreIcons[1]->Enabled());
  // Fewer icons than shots or baskets: skipped.
  m.ballIcons.resize(1);
  m.scoreIcons.resize(1);
  ASSERT_TRUE(game.ReferenceShot());
  game.Game().StepSeconds(2.0);
  EXPECT_EQ(m.score, 2);
  EXPECT_EQ(m.shotsMade, 2);
}

TEST(Mod18Settings, CreationSetsGravityShadowsAndDestructionRestoresThem) {
  Mod18Options options;
  options.layout.gravity = 12.0f;
  Mod18Game game(options);
  // The layout holds gravity as a positive size, and the controller applies it downwards, so 12
  // becomes -12 on y.
  EXPECT_EQ(Physics::Gravity(), (Vector3{0, -12.0f, 0}));
  EXPECT_EQ(QualitySettings::ShadowDistance(), 50.0f);
  EXPECT_EQ(QualitySettings::GetShadowProjection(), ShadowProjection::CloseFit);
  const auto& saved = game.Controller();
  (void)saved;
  // Only the controller is destroyed, then one step is played before the values are read. Gravity
  // must return to -9.81 and the projection to StableFit, so the next scene does not inherit these
  // settings.
  Destroy(Mod18::Instance()->GetGameObject());
  game.Game().Step(1);
  EXPECT_EQ(Physics::Gravity(), (Vector3{0, -9.81f, 0}));
  EXPECT_EQ(QualitySettings::GetShadowProjection(), ShadowProjection::StableFit);
}

// Without the stored key the tutorial hand is due, and the callout is held back. The first press
// hides the hand and stores the key, after which the callout takes over.
TEST(Mod18Tutorial, ShownWithoutTheKeyAndTheFirstPressSavesIt) {
  Mod18Options options;
  options.tutorialSeen = false;
  Mod18Game game(options);
  using Brisko::Minigames;
  EXPECT_TRUE(Mod18::ShouldShowTutorial());
  EXPECT_FALSE(Minigames::LevelManager(Brisko::GameType::Mod18)->ShowCallout());
  game.Game().StepSeconds(0.6);
  GameObject* hand = game.Controller().tutorial.Get();
  ASSERT_TRUE(hand->ActiveSelf());
  // The pointer stays down until the end of the test, so the hand vanishes and the key is saved on
  // the press itself, without a release or a shot.
  game.Game().Press(Mod18Game::PressPoint());
  game.Game().Step(2);
  EXPECT_FALSE(hand->ActiveSelf());
  EXPECT_TRUE(Prefs::HasKey("Mod18Tutorial"));
  EXPECT_FALSE(Mod18::ShouldShowTutorial());
  // One key serves both game types, so having seen the tutorial in one turns the callout on for
  // the other as well. Mod15, checked after the loop, stays without it.
  for (auto type : {Brisko::GameType::Mod18, Brisko::GameType::Mod18v2}) {
    EXPECT_TRUE(Minigames::LevelManager(type)->ShowCallout());
    EXPECT_EQ(std::string(Minigames::LevelManager(type)->CalloutText()), "Aim Basketball");
  }
  EXPECT_FALSE(Minigames::LevelManager(Brisko::GameType::Mod15)->ShowCallout());
  game.Game().Release();
}

TEST(Mod18Tutorial, AStoredKeyOfAnyValueCountsAsSeen) {
  Mod18Options options;
  options.tutorialSeen = false;
  Mod18Game game(options);
  // Zero is the telling value: code that read the number as a flag would show the tutorial again,
  // while code that asks whether the key exists does not.
  Prefs::SetInt("Mod18Tutorial", 0);
  EXPECT_FALSE(Mod18::ShouldShowTutorial());
}

}  // namespace
