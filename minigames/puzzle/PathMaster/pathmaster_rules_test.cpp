// The game's rules in the booted scene: recording with real rays, presses, releases and runs,
// arrivals and dunks, scoring, falls, the animation controller and the engine settings.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/log/Logger.h"
#include "engine/core/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/device/Haptics.h"
#include "engine/device/QualitySettings.h"
#include "engine/core/time/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "minigames/puzzle/PathMaster/Ball.h"
#include "minigames/puzzle/PathMaster/EventManager.h"
#include "minigames/puzzle/PathMaster/InputManager.h"
#include "minigames/puzzle/PathMaster/PathMasterNames.h"
#include "minigames/puzzle/PathMaster/pathmaster_test_support.h"
#include "shell/flow/GameMaster.h"

namespace path_master_test {
namespace {

// Apart from one test that steps a bare RunnerMotion, the tests boot a PathMasterGame, drive it
// with the pointer or by direct calls on its components, step frames and then read the components'
// state. BLUE and RED index the controller's starting points, and the tile found there leads to
// its runner, target and animator. Balances and haptic pulses are compared with a value taken
// inside the test, so what happened earlier does not count. Waits have a frame limit, so a rule
// that does not fire ends in a failed assertion instead of a hang.
constexpr int BLUE = 0;
constexpr int RED = 1;

// Reads layer 0 as it is at the call, so the tests step at least a frame after a command before
// they ask.
bool InState(Animator& animator, const char* state) { return animator.GetCurrentAnimatorStateInfo(0).IsName(state); }

// Returns the number in the name of the current state, Dunk1 to Dunk3, and 0 for any other state,
// so 0 doubles as "not dunking".
int DunkState(Animator& animator) {
  for (int d = 1; d <= 3; ++d) {
    if (InState(animator, (std::string("Dunk") + std::to_string(d)).c_str())) return d;
  }
  return 0;
}

// A point on the ground (y 0) a tile-height point seen through.
Vector3 Ground(float x, float z) { return {x, 0, z}; }

// Pins the smallest gap between recorded points from both sides: a drag 0.04 from the last point
// adds nothing, one at 0.06 adds a second point.
TEST(PathMasterRecording, GapsSnapsLinePointsAndPrevPathFollowTheRule) {
  PathMasterGame game;
  StartingPoint& tile = game.Tile(BLUE);
  const float y = tile.GetTransform()->Position().y;
  game.PressAt(game.TileTop(BLUE));
  const Vector3 a = Ground(-2, -3);
  game.MoveAt(a);
  // The press puts nothing in the path; the first drag gives its one point.
  ASSERT_EQ(tile.path().Count(), 1);
  EXPECT_NEAR(tile.path().At(0).y, y, 1e-5f) << "points are taken at the tile's height";
  struct Gap {
    float dx;
    int countAfter;
  } gaps[] = {{0.04f, 1}, {0.06f, 2}};
  for (const Gap& g : gaps) {
    SCOPED_TRACE(g.dx);
    // Both offsets start from a. The 0.04 drag was not taken, so the 0.06 one is still measured
    // against a and not against a gap of 0.02.
    game.MoveAt(a + Vector3{g.dx, 0, 0});
    EXPECT_EQ(tile.path().Count(), g.countAfter);
  }
  // Line point = path point + (0, 0.05, 0.6); prevPath renewed by each call.
  LineRenderer& line = *tile.lineRenderer;
  ASSERT_EQ(line.PositionCount(), tile.path().Count());
  for (int i = 0; i < tile.path().Count(); ++i) {
    const Vector3 d = line.GetPosition(i) - tile.path().At(i);
    EXPECT_NEAR(d.x, 0, 1e-5f);
    EXPECT_NEAR(d.y, 0.05f, 1e-5f);
    EXPECT_NEAR(d.z, 0.6f, 1e-5f);
  }
  ASSERT_EQ(tile.prevPath().Count(), tile.path().Count());
  // Compared exactly, since prevPath has to hold the same points and not recomputed ones.
  for (int i = 0; i < tile.path().Count(); ++i) EXPECT_EQ(tile.prevPath().At(i), tile.path().At(i));
}

TEST(PathMasterRecording, AStrokeSnapsWithin2Point4OfTheTargetOrItsAimingPoint) {
  // BLUE's hoop base is at (−2, 6) and its aiming point at (−2, 5).
  struct Case {
    const char* what;
    float distance;
    bool fromRoot;
    bool snaps;
  } cases[] = {
      {"root 2.39", 2.39f, true, true},
      {"root 2.41", 2.41f, true, false},
      {"aim 2.39", 2.39f, false, true},
      {"aim 2.41", 2.41f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PathMasterGame game;
    StartingPoint& tile = game.Tile(BLUE);
    const Vector3 root = game.TargetOf(BLUE).GetTransform()->Position();
    const Vector3 aim = game.TargetOf(BLUE).targetObj->Position();
    // Beside the root (0.4 towards the far edge), or straight before the aiming point.
    const Vector3 point = c.fromRoot ? Vector3{root.x + std::sqrt(c.distance * c.distance - 0.16f), 0, root.z + 0.4f}
                                     : Vector3{aim.x, 0, aim.z - c.distance};
    game.PressAt(game.TileTop(BLUE));
    game.MoveAt(Ground(-2, -3));
    game.MoveAt(point);
    // A snap also closes the recording, so canRecord tells the two outcomes apart even before the
    // points are compared.
    EXPECT_EQ(tile.canRecord(), !c.snaps);
    // Two points in either case: the first drag, and this one as drawn or moved onto the aiming
    // point.
    ASSERT_EQ(tile.path().Count(), 2);
    const Vector3 last = tile.path().Last();
    if (c.snaps) {
      EXPECT_NEAR(last.x, aim.x, 1e-4f);
      EXPECT_NEAR(last.z, aim.z, 1e-4f);
      // Both drags lie metres from the last point, far over the recording gap, so nothing but the
      // closed recording keeps them out.
      game.MoveAt(Ground(-2, 0));
      game.MoveAt(Ground(0, 0));
      EXPECT_EQ(tile.path().Count(), 2) << "drags after the snap add nothing";
    } else {
      EXPECT_NEAR(last.x, point.x, 1e-3f);
      EXPECT_NEAR(last.z, point.z, 1e-3f);
    }
  }
}

// Draws BLUE, then presses RED without a release, so what is checked is the work of the press
// alone.
TEST(PathMasterPress, OnATileResetsEveryRunnerTakesBackTheFansAndCutsOnlyItsLine) {
  PathMasterGame game;
  game.DrawReference(BLUE);
  const int bluePath = game.Runner(BLUE).path.Count();
  ASSERT_GT(bluePath, 2);
  const int blueLine = game.Tile(BLUE).lineRenderer->PositionCount();
  // Fans of a try, as a score would have paid them.
  const int64_t start = game.Balance();
  GameMaster::IncrementFanCount(3, std::nullopt, 1, 30);
  // The balance and the manager's own count are set together, because the press takes back what
  // _givenFanCount holds; the balance returns to start only if the two agree.
  game.Manager()._givenFanCount = 3;
  game.PressAt(game.TileTop(RED));
  EXPECT_EQ(game.Balance(), start);
  EXPECT_EQ(game.Manager()._givenFanCount, 0);
  EXPECT_EQ(game.Controller()._currentStartingPoint.Get(), &game.Tile(RED));
  EXPECT_EQ(game.Tile(RED).lineRenderer->PositionCount(), 1);
  EXPECT_EQ(game.Tile(BLUE).lineRenderer->PositionCount(), blueLine) << "the other lines stay";
  EXPECT_EQ(game.Runner(BLUE).path.Count(), bluePath) << "the other runners keep their last paths";
  // After the release the stroke lives in the runner's path and the tile's own recording is empty,
  // which is why the press can leave BLUE's runner ready to go again.
  EXPECT_TRUE(game.Tile(BLUE).path().Empty());
}

TEST(PathMasterPress, OnTheGroundResetsEveryRunnerAndOnTheSkyChangesNothing) {
  PathMasterGame game({0});
  game.DrawAllReference();
  game.Game().Step(20);
  ASSERT_TRUE(game.Runner(BLUE).canMove);
  // Kept so that the sky press can be shown to leave the run going: z must have grown over the two
  // frames that follow.
  const Vector3 running = game.RunnerAt(BLUE);
  // The sky: the top of the screen, past the far end of the ground.
  game.Game().Press({540, 1910});
  game.Game().Step(1);
  game.Game().Release();
  game.Game().Step(1);
  EXPECT_TRUE(game.Runner(BLUE).canMove);
  EXPECT_GT(game.RunnerAt(BLUE).z, running.z);
  game.PressAt(Ground(0, -2));
  EXPECT_FALSE(game.Runner(BLUE).canMove);
  EXPECT_FALSE(game.Runner(RED).canMove);
  EXPECT_EQ(game.Controller()._currentStartingPoint.Get(), nullptr);
  // The reset undoes the run as well as stopping it: the runner is back on its tile's row with a
  // kinematic body.
  EXPECT_NEAR(game.RunnerAt(BLUE).z, game.Layout().tileZ, 1e-4f);
  EXPECT_TRUE(game.Runner(BLUE)._rigidbody->IsKinematic());
}

TEST(PathMasterRelease, NobodyRunsWhileARunnerLacksAPathAndATwoPointPathStays) {
  PathMasterGame game;
  game.DrawReference(BLUE);
  game.Game().Step(5);
  // BLUE has a full path and RED has none, so the release starts neither.
  EXPECT_FALSE(game.AnyRunning());
  EXPECT_GT(game.Tile(BLUE).lineRenderer->PositionCount(), 2) << "the drawn line stays";
  // RED: two points only. The press kept BLUE's path, so the release starts BLUE alone.
  game.DragAlong({game.TileTop(RED), Ground(2, -4.8f), Ground(2, -4.7f)});
  ASSERT_EQ(game.Runner(RED).path.Count(), 2);
  EXPECT_TRUE(game.Runner(BLUE).canMove);
  EXPECT_FALSE(game.Runner(RED).canMove);
  game.Game().Step(30);
  EXPECT_NEAR(game.RunnerAt(RED).z, game.Layout().tileZ, 1e-4f);
  EXPECT_GT(game.RunnerAt(BLUE).z, game.Layout().tileZ + 1);
}

// Draws the last runner by hand instead of with DrawReference, because the positions have to be
// read between its last drag and its release.
TEST(PathMasterRun, EveryRunnerStartsInTheSameFrameAndStepsAtMostPlayerSpeed) {
  PathMasterGame game({2});
  for (int i = 0; i < game.Runners() - 1; ++i) game.DrawReference(i);
  const int last = game.Runners() - 1;
  const RunnerLayout& r = game.LevelData().runners[static_cast<size_t>(last)];
  std::vector<Vector3> points = game.Layout().SampledStroke(r, r.stroke);
  // The press has to hit the tile itself, so the sampled start is replaced by the top of the tile,
  // as DrawStroke does.
  points.front() = game.TileTop(last);
  game.PressAt(points.front());
  for (size_t i = 1; i < points.size(); ++i) game.MoveAt(points[i]);
  // Taken with the pointer still down, so the first distance below covers the first frame of the
  // run.
  std::vector<Vector3> before;
  for (int i = 0; i < game.Runners(); ++i) before.push_back(game.RunnerAt(i));
  game.Game().Release();
  game.Game().Step(1);
  for (int i = 0; i < game.Runners(); ++i) EXPECT_TRUE(game.Runner(i).canMove) << i;
  for (int frame = 0; frame < 60; ++frame) {
    for (int i = 0; i < game.Runners(); ++i) {
      const Vector3 now = game.RunnerAt(i);
      // playerSpeed is a distance per frame here, not per second; the 1e-4 allows for float
      // rounding.
      EXPECT_LE(Vector3::Distance(now, before[static_cast<size_t>(i)]), game.Layout().playerSpeed + 1e-4f);
      before[static_cast<size_t>(i)] = now;
    }
    game.Game().Step(1);
  }
}

TEST(PathMasterRun, APathEndingAwayFromItsTargetStopsWithTheBall) {
  PathMasterGame game;
  // RED is drawn first because the run waits until it has a path too; BLUE's release is then the
  // one that starts it.
  game.DrawStroke(RED, {{2.5f, -5.0f}});  // short of its target, but no snap: it just ends there
  game.DragAlong({game.TileTop(BLUE), Ground(-2, -5), Ground(-2, -4.5f), Ground(-2, -4), Ground(-2, -3.5f)});
  ASSERT_TRUE(game.Runner(BLUE).canMove);
  ASSERT_TRUE(game.Game().StepUntil([&] { return !game.Runner(BLUE).canMove; }, 200));
  game.Game().Step(2);
  EXPECT_TRUE(InState(game.AnimatorOf(BLUE), "StandWithBall"));
  EXPECT_FALSE(game.AnimatorOf(BLUE).GetBool("run"));
  // It stops once the last point is taken, one step past the one before it.
  EXPECT_NEAR(game.RunnerAt(BLUE).z, -4.0f + game.Layout().playerSpeed, 0.02f);
}

TEST(PathMasterRun, ATargetOfAnotherColourIsRunThrough) {
  PathMasterGame game;
  // RED waits on its tile with a two-point path; BLUE runs through RED's target to its own.
  game.DragAlong({game.TileTop(RED), Ground(2, -4.8f), Ground(2, -4.7f)});
  // The waypoints at z 4.2 and 5.4 lie on either side of RED's aiming point on the line x = 2, so
  // the run crosses that target before it turns off to the left.
  game.DrawStroke(BLUE, {{0.5f, -4}, {2, 4.2f}, {2, 5.4f}, {1.0f, 5.4f}});
  ASSERT_TRUE(game.Runner(BLUE).canMove);
  bool passed = false;
  ASSERT_TRUE(game.Game().StepUntil(
      [&] {
        const Vector3 p = game.RunnerAt(BLUE);
        // Latched, because the runner has left this strip again by the time it stops.
        passed = passed || (std::abs(p.x - 2) < 0.3f && p.z > 4.6f);
        return !game.Runner(BLUE).canMove;
      },
      600));
  EXPECT_TRUE(passed);
  EXPECT_LT(game.RunnerAt(BLUE).x, 0) << "it ran on to its own target";
  // RED's target must not have started a dunk for the wrong runner, so its ball stays unseen.
  EXPECT_FALSE(game.TargetOf(RED).ball->_renderer->Enabled());
}

// Follows one arrival through its stages: the runner stops, the hoop shakes, the runner turns, and
// then a dunk starts with the carried ball off. Several seeds are needed because the dunk is
// picked at random.
TEST(PathMasterArrival, TheOwnTargetPlaysTurnsAndDunksWithTheCarriedBallHidden) {
  std::set<int> dunks;
  for (const uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    PathMasterGame game;
    // Seeded after the boot, so random draws made during start-up cannot shift the choice of dunk.
    Random::InitState(seed);
    game.DrawAllReference();
    ASSERT_TRUE(game.Game().StepUntil([&] { return !game.Runner(BLUE).canMove; }, 400));
    EXPECT_TRUE(game.Runner(BLUE).TurnTween().IsActive()) << "the turn";
    EXPECT_FALSE(game.AnimatorOf(BLUE).GetBool("run"));
    game.Game().Step(2);
    Animator& hoop = *game.TargetOf(BLUE).animatedObj;
    EXPECT_TRUE(InState(hoop, "Shake"));
    game.Game().Step(8);  // 10 frames: within the 0.2 s turn
    // No dunk may start while the runner is still turning; the wait that follows gives it 30 more
    // frames.
    EXPECT_EQ(DunkState(game.AnimatorOf(BLUE)), 0);
    ASSERT_TRUE(game.Game().StepUntil([&] { return DunkState(game.AnimatorOf(BLUE)) != 0; }, 30));
    EXPECT_FALSE(game.Runner(BLUE).ball->GetGameObject()->ActiveSelf()) << "the carried ball is hidden";
    const Vector3 toHoop = game.TargetOf(BLUE).GetTransform()->Position() - game.RunnerAt(BLUE);
    // The hoop's height is dropped from the direction, as the runner turns on the ground. A dot
    // product over 0.99 means it faces the hoop to within about 8 degrees.
    EXPECT_GT(Vector3::Dot(game.Runner(BLUE).GetTransform()->Forward(), Vector3{toHoop.x, 0, toHoop.z}.Normalized()), 0.99f);
    dunks.insert(DunkState(game.AnimatorOf(BLUE)));
  }
  EXPECT_GE(dunks.size(), 2u) << "seeds pick different dunks";
}

TEST(PathMasterDunk, DunkEventsShowOneHandBall) {
  PathMasterGame game;
  PathMasterAnimationController& anim = game.AnimOf(BLUE);
  struct Case {
    int value;
    int shown;  // index into _balls, −1 none
  } cases[] = {{0, 1}, {1, -1}, {2, 2}, {3, 0}, {7, -1}};
  // The cases share one controller and their order matters: value 1 must hide the ball that 0
  // showed, and the unknown value 7 must hide the one that 3 showed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    anim.DunkEvents(c.value);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(anim._balls[static_cast<size_t>(i)]->ActiveSelf(), i == c.shown) << i;
  }
}

// Starts at the release step of the animation controller, with no run before it, and lets physics
// carry the target's ball into the counter.
TEST(PathMasterDunk, TheReleasedBallFallsIntoTheCounterForThreeFansAndAMediumHaptic) {
  PathMasterGame game;
  const int64_t start = game.Balance();
  const size_t pulses = game.Haptics().size();
  game.AnimOf(BLUE).ReleaseBall();
  Ball& ball = *game.TargetOf(BLUE).ball;
  EXPECT_TRUE(ball._renderer->Enabled());
  EXPECT_TRUE(ball._rigidBody->UseGravity());
  ASSERT_TRUE(game.Game().StepUntil([&] { return game.Balance() != start; }, 120));
  EXPECT_EQ(game.Balance(), start + 3);
  // The wait ends in the frame that pays, so the single pulse has to have come by that same frame.
  ASSERT_EQ(game.Haptics().size(), pulses + 1);
  EXPECT_EQ(game.Haptics().back(), HapticKind::MediumImpact);
}

TEST(PathMasterScore, OnlyGarbageCountsOnlyWhilePlayingAndOncePerRelease) {
  PathMasterGame game({2});  // three runners: two scores do not end the level
  const Vector3 above = game.TargetOf(BLUE).ball->_initialBallPosition;
  // Drops a fresh ball from where the target's own ball starts, so two calls differ in the layer
  // and nothing else. One second is given for the fall.
  auto drop = [&](int layer) {
    GameObject* ball = GameObject::Create("Dropped");
    ball->SetLayer(layer);
    ball->GetTransform()->SetPosition(above);
    ball->AddComponent<SphereCollider>()->SetRadius(0.15f);
    ball->AddComponent<Rigidbody>();
    // The Ref shows after the fall whether the ball still exists, so one that is already gone is
    // not destroyed again.
    Ref<GameObject> dropped(ball);
    game.Game().Step(60);
    if (dropped) Destroy(dropped.Get());
  };
  const int garbage = LayerMask::NameToLayer(GARBAGE_LAYER);
  const int64_t start = game.Balance();
  drop(0);
  EXPECT_EQ(game.Balance(), start) << "another layer";
  drop(garbage);
  EXPECT_EQ(game.Balance(), start + 3);
  // The target's ball: once per release, again after a reset.
  Ball& ball = *game.TargetOf(BLUE).ball;
  ball.ReleaseBall();
  game.Game().Step(60);
  EXPECT_EQ(game.Balance(), start + 6);
  // Lifted back by hand and without ResetBall, so the ball falls through the counter a second time
  // within the same release. Its velocity is cleared so that it drops from rest.
  ball.GetTransform()->SetPosition(above);
  ball._rigidBody->SetVelocity({});
  game.Game().Step(60);
  EXPECT_EQ(game.Balance(), start + 6) << "the same ball again before a reset";
  // Play is ended by hand, since the two scores so far are not enough to end a level of three
  // runners.
  game.Manager().CanPlay = false;
  drop(garbage);
  EXPECT_EQ(game.Balance(), start + 6) << "after the end";
}

TEST(PathMasterScore, TheNthScoreWinsOnceAndTheCompletedPanelShowsTwoSecondsLater) {
  PathMasterGame game;
  int wins = 0;
  auto events = EventManager::Instance();
  events->onLevelCompleted.Add([&] { ++wins; });
  const int64_t start = game.Balance();
  // The score event is raised directly, so no ball or run is involved: with two runners the first
  // score leaves the level open and the second wins it.
  events->onScore(3, game.TargetOf(BLUE).GetTransform());
  EXPECT_EQ(wins, 0);
  events->onScore(3, game.TargetOf(RED).GetTransform());
  EXPECT_EQ(wins, 1);
  EXPECT_FALSE(game.Manager().CanPlay);
  // The counter pays nothing once the level is over.
  game.TargetOf(BLUE).ball->ResetBall();
  // A real ball goes through the counter after the win. The balance stays at two scores of 3, and
  // no second win is raised.
  game.TargetOf(BLUE).ReleaseBall();
  game.Game().Step(60);
  EXPECT_EQ(game.Balance(), start + 6);
  EXPECT_EQ(wins, 1);
  // No time passed between the win and the 60 frames above, so this makes 1.0 + 0.8 = 1.8 s; the
  // next step reaches 2.1 s, and the panel's 2 s lie between.
  game.Game().StepSeconds(0.8);  // 1.8 s since the win
  EXPECT_FALSE(game.Completed());
  game.Game().StepSeconds(0.3);
  EXPECT_TRUE(game.Completed());
}

TEST(PathMasterFall, ARunnerContactRagdollsBothAndFailsOnce) {
  PathMasterGame game;
  int fails = 0;
  EventManager::Instance()->onLevelFailed.Add([&] { ++fails; });
  game.DrawAllLosing();
  // Read after the strokes, so pulses from drawing are left out of the count below.
  const size_t pulses = game.Haptics().size();
  ASSERT_TRUE(game.Game().StepUntil([&] { return game.Runner(BLUE).Fallen(); }, 200));
  // One more frame, so that both runners have handled the contact and not just the one the wait
  // looks at.
  game.Game().Step(1);
  for (int i : {BLUE, RED}) {
    SCOPED_TRACE(i);
    Player& runner = game.Runner(i);
    EXPECT_TRUE(runner.Fallen());
    EXPECT_FALSE(game.AnimatorOf(i).Enabled());
    for (auto& body : game.AnimOf(i)._rigidBodies) {
      EXPECT_FALSE(body->IsKinematic());
      EXPECT_EQ(body->Constraints(), RigidbodyConstraints::None);
    }
    EXPECT_TRUE(runner._rigidbody->UseGravity());
  }
  // Two events but one heavy pulse: each runner raises the failure for itself, and the handling of
  // it has to ignore the second.
  EXPECT_EQ(fails, 2) << "both raise the event";
  EXPECT_FALSE(game.Manager().CanPlay);
  size_t heavy = 0;
  for (size_t i = pulses; i < game.Haptics().size(); ++i) heavy += game.Haptics()[i] == HapticKind::HeavyImpact;
  EXPECT_EQ(heavy, 1u) << "the fail acts once";
}

TEST(PathMasterFall, TheImpulsePushesTheRunnerBackward) {
  PathMasterGame game;
  Player& runner = game.Runner(BLUE);
  runner.GetTransform()->SetPosition({-2, 0.5f, 0});
  game.Game().Step(1);
  // Read before the contact, because a falling body turns and its Forward would no longer tell
  // where it came from.
  const Vector3 back = runner.GetTransform()->Forward() * -1.0f;
  GameObject* diamond = GameObject::Create("Probe");
  diamond->SetTag(DIAMOND_TAG);
  // The box is 1 deep and centred at z 0.8, so its near face stands at z 0.3, right in front of
  // the runner.
  diamond->GetTransform()->SetPosition({-2, 0.5f, 0.8f});
  diamond->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
  // No run was started, so the body is made dynamic by hand.
  game.Runner(BLUE)._rigidbody->SetIsKinematic(false);
  ASSERT_TRUE(game.Game().StepUntil([&] { return runner.Fallen(); }, 30));
  EXPECT_GT(Vector3::Dot(runner._rigidbody->Velocity(), back), 1.0f);
  game.Game().StepSeconds(1);
  EXPECT_TRUE(game.Failed());
}

TEST(PathMasterFall, TwoScoresThenAFallTakeBackTheFansBeforeTheFailedPanel) {
  // Level 1 with a third runner that loops on the near side, then runs into a Diamond.
  PathMasterOptions options;
  LevelLayout& level = options.layout.levels[0];
  // The layout is changed before the game is built, because the scene is made from a copy of it.
  level.runners.push_back({ColorEnum::GREEN, 0, 0, {}, {}});
  level.diamonds.push_back({0, 1.2f});
  PathMasterGame game(options);
  const int64_t start = game.Balance();
  game.DrawReference(0);
  game.DrawReference(1);
  // The loops buy time for the other two to score. From the first corner to the last they measure
  // 3 + 2 + 3, then 2 across, then 3 + 2 + 3 again: 18 units before the runner heads for the
  // Diamond.
  std::vector<Vector2> loops;
  for (int lap = 0; lap < 2; ++lap) {
    for (const Vector2 corner : {Vector2{1, -4}, Vector2{1, -1}, Vector2{-1, -1}, Vector2{-1, -4}}) loops.push_back(corner);
  }
  game.DrawStroke(2, loops);
  ASSERT_TRUE(game.Game().StepUntil([&] { return game.Runner(2).Fallen(); }, 900));
  EXPECT_EQ(game.Balance(), start + 6) << "two runners scored first";
  const int64_t fallFrame = Time::FrameCount();
  ASSERT_TRUE(game.Game().StepUntil([&] { return game.Failed(); }, 120));
  EXPECT_EQ(game.Balance(), start);
  // Frames turned into seconds at 60 a second: 0.8 s is 48 frames, with 3 frames of slack on
  // either side.
  EXPECT_NEAR(static_cast<double>(Time::FrameCount() - fallFrame) / 60.0, 0.8, 0.05);
  EXPECT_FALSE(game.Completed());
}

TEST(PathMasterMend, APressDuringADunkStopsItAndNoBallFollows) {
  PathMasterGame game;
  game.DrawAllReference();
  // Waits for the turn tween, so the press falls between the arrival and the dunk it would lead
  // to.
  ASSERT_TRUE(game.Game().StepUntil([&] { return game.Runner(BLUE).TurnTween().IsActive(); }, 400));
  const int64_t start = game.Balance();
  game.PressAt(game.TileTop(BLUE));
  game.Game().Release();
  // Watches 150 frames, 2.5 s, because a dunk or a ball release still pending from the arrival
  // would show up late and not in the frame of the press.
  for (int frame = 0; frame < 150; ++frame) {
    game.Game().Step(1);
    EXPECT_EQ(DunkState(game.AnimatorOf(BLUE)), 0);
    EXPECT_FALSE(game.TargetOf(BLUE).ball->_renderer->Enabled());
  }
  EXPECT_EQ(game.Balance(), start);
  // The reset also gives the runner its carried ball back.
  EXPECT_TRUE(game.Runner(BLUE).ball->GetGameObject()->ActiveSelf());
}

TEST(PathMasterRetry, APressMidRunRedrawsOneRunnerAndTheOtherRunsItsOldPath) {
  PathMasterGame game({1});
  game.DrawAllLosing();  // both straight
  game.Game().Step(20);
  ASSERT_TRUE(game.Runner(BLUE).canMove);
  // The press on RED resets both runners but leaves BLUE its path, so RED's release finds two
  // paths and starts both.
  game.DrawReference(RED);
  EXPECT_TRUE(game.Runner(BLUE).canMove) << "BLUE runs its old straight path again";
  ASSERT_TRUE(game.StepUntilEnded(900));
  EXPECT_TRUE(game.Completed());
}

TEST(PathMasterAnimation, RagdollRunsBothWaysAndTheBaseHashesStayZero) {
  PathMasterGame game;
  PathMasterAnimationController& anim = game.AnimOf(BLUE);
  EXPECT_EQ(anim._shootItTriggerID, 0);
  EXPECT_EQ(anim._backwardTriggerID, 0);
  EXPECT_EQ(anim._rigidBodies.size(), 4u) << "the root, the head and two arms";
  // On first, then off, so the second pass checks the way back from a ragdoll and not just the
  // starting state.
  for (const bool active : {true, false}) {
    SCOPED_TRACE(active);
    anim.SetRagdollActive(active);
    EXPECT_EQ(game.AnimatorOf(BLUE).Enabled(), !active);
    for (auto& body : anim._rigidBodies) {
      EXPECT_EQ(body->IsKinematic(), !active);
      // Expected in both passes: the bodies stay unconstrained even when they are kinematic again.
      EXPECT_EQ(body->Constraints(), RigidbodyConstraints::None);
    }
  }
}

TEST(PathMasterAnimation, DunksPlayForOneToThreeAndResetPlaysIdle) {
  struct Case {
    int index;
    int dunk;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // A new game for each index, so no trigger or state from the previous case can start a dunk.
    PathMasterGame game;
    game.AnimOf(BLUE).PlayDunkAnimation(c.index);
    game.Game().Step(2);
    EXPECT_EQ(DunkState(game.AnimatorOf(BLUE)), c.dunk);
    game.AnimOf(BLUE).Reset();
    game.Game().Step(1);
    EXPECT_TRUE(InState(game.AnimatorOf(BLUE), "Idle"));
    // The flag is still set a frame after the reset; it is not cleared at once.
    EXPECT_TRUE(game.AnimatorOf(BLUE).GetBool("reset"));
  }
  // Triggers set before a reset are cleared by it.
  PathMasterGame game;
  // No frame is stepped between these calls, so both triggers are still waiting when Reset runs.
  // One left over would pull the animator out of Idle within the 3 frames.
  game.AnimOf(BLUE).StandWithBall();
  game.AnimOf(BLUE).PlayDunkAnimation(2);
  game.AnimOf(BLUE).Reset();
  game.Game().Step(3);
  EXPECT_TRUE(InState(game.AnimatorOf(BLUE), "Idle"));
}

TEST(PathMasterAnimation, TheRunStateSpeedFollowsTheMultiplier) {
  PathMasterGame game;
  EXPECT_FLOAT_EQ(game.AnimatorOf(BLUE).GetFloat("SpeedMultiplier"), game.Layout().playerAnimationSpeedMultiplier);
  game.DrawAllReference();
  game.Game().Step(2);
  const AnimatorStateInfo info = game.AnimatorOf(BLUE).GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Run"));
  EXPECT_FLOAT_EQ(info.speed, game.Layout().playerAnimationSpeedMultiplier);
}

TEST(PathMasterLevels, ActiveLevelsOutsideTheListPlayLevelZero) {
  struct Case {
    int active;
    int level;
  } cases[] = {{-1, 0}, {0, 0}, {4, 4}, {5, 0}};
  // With five levels the valid indices are 0 to 4; −1 and 5 lie just outside and both give 0.
  for (const Case& c : cases) EXPECT_EQ(LevelIndexFor(c.active, 5), c.level) << c.active;
  PathMasterGame game({4});
  EXPECT_EQ(game.LevelNo(), 4);
  EXPECT_EQ(game.Runners(), 3);
  EXPECT_TRUE(game.Controller().GetGameObject()->ActiveSelf());
}

TEST(PathMasterSettings, ShadowDistanceAndGravityComeBackAndTheRelayIsCleared) {
  PathMasterGame game;
  const float before = game.Manager().prevShadowDistance;
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), 15);
  game.Manager().SetEnabled(false);
  EXPECT_FLOAT_EQ(QualitySettings::ShadowDistance(), before);
  const Vector3 gravity = Physics::Gravity();
  // Gravity is changed first, so that disabling the controller has something to put back.
  Physics::SetGravity({0, -1, 0});
  game.Controller().SetEnabled(false);
  EXPECT_EQ(Physics::Gravity(), gravity);
  auto input = InputManager::Instance();
  // All three pointer callbacks must be empty, or the input relay would go on calling into a
  // disabled controller.
  EXPECT_FALSE(static_cast<bool>(input->OnPointerDownEvent));
  EXPECT_FALSE(static_cast<bool>(input->OnPointerUpEvent));
  EXPECT_FALSE(static_cast<bool>(input->OnDragEvent));
}

TEST(PathMasterBadInput, ALineObjectWithoutARendererGetsOne) {
  PathMasterGame game;
  StartingPoint& tile = game.Tile(BLUE);
  GameObject* bare = GameObject::Create("Bare line");
  tile.line = bare;
  // The tile is left with a line object that carries no renderer. CreateLine has to add one to
  // that same object and give it the tile's material.
  tile.lineRenderer = {};
  tile.CreateLine();
  ASSERT_NE(tile.lineRenderer.Get(), nullptr);
  EXPECT_EQ(tile.lineRenderer->GetGameObject(), bare);
  EXPECT_EQ(tile.lineRenderer->SharedMaterial(), tile.lineMaterial);
}

TEST(PathMasterBadInput, AZeroDirectionTurnsTowardTheIdentityWithoutNaN) {
  PointQueue path;
  RunnerMotion m;
  m.position = {1, 0, 1};
  // The next point equals the position, so the direction to it has length zero. From a 90 degree
  // turn, 120 steps of 1/60 s must bring the rotation within 1 degree of the identity.
  m.nextPos = m.position;
  m.rotation = Quaternion::Euler(0, 90, 0);
  m.canMove = true;
  m.isLastPointTarget = true;
  for (int i = 0; i < 120; ++i) RunnerStep(m, path, 0.06f, 1.0f / 60.0f);
  EXPECT_TRUE(std::isfinite(m.rotation.x) && std::isfinite(m.rotation.y) && std::isfinite(m.rotation.z) &&
              std::isfinite(m.rotation.w));
  EXPECT_LT(Quaternion::Angle(m.rotation, Quaternion::Identity()), 1.0f);
  EXPECT_EQ(m.position, Vector3(1, 0, 1));
}

TEST(PathMasterBadInput, WithoutAMainCameraPressesDoNothingAndLogOnce) {
  PathMasterGame game;
  game.DrawReference(BLUE);
  const int bluePath = game.Runner(BLUE).path.Count();
  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  // Worked out while the camera still exists, since the projection needs it.
  const Vector2 tile = game.Screen(game.TileTop(RED));
  Destroy(camera->GetGameObject());
  game.Game().Step(1);
  game.Game().Log().ClearCaptured();
  game.Game().Log().StartCapture();
  for (int i = 0; i < 3; ++i) {
    game.Game().Press(tile);
    game.Game().Step(1);
    game.Game().Release();
    game.Game().Step(1);
  }
  // Three presses give one error, so the message is not repeated for each press.
  EXPECT_EQ(game.Game().Log().Count(LogLevel::Error), 1u);
  EXPECT_EQ(game.Runner(BLUE).path.Count(), bluePath);
  EXPECT_EQ(game.Controller()._currentStartingPoint.Get(), nullptr);
}

TEST(PathMasterBadInput, ATargetWithoutBallOrAnimatorStillStopsAndTurnsItsRunner) {
  PathMasterGame game;
  game.TargetOf(BLUE).ball = {};
  game.TargetOf(BLUE).animatedObj = {};
  game.Game().Log().ClearCaptured();
  // Capture starts after the boot, so the counts below hold errors from the drawing and the run.
  game.Game().Log().StartCapture();
  game.DrawAllReference();
  ASSERT_TRUE(game.Game().StepUntil([&] { return !game.Runner(BLUE).canMove; }, 400));
  EXPECT_TRUE(game.Runner(BLUE).TurnTween().IsActive());
  EXPECT_GE(game.Game().Log().Count(LogLevel::Error), 1u) << "the missing animator";
  // The second error has to come later than the arrival: losing the animator must not keep the
  // dunk from going on to its release frame.
  ASSERT_TRUE(game.Game().StepUntil([&] { return game.Game().Log().Count(LogLevel::Error) >= 2; }, 120))
      << "the missing ball, at the release frame";
}

TEST(PathMasterContent, GroundLiesInsideThePressMaskAndGarbageIsNamed) {
  PathMasterGame game;
  const int ground = LayerMask::NameToLayer(GROUND_LAYER);
  ASSERT_GE(ground, 0);
  // −262144 is −2^18, which in two's complement has bits 18 to 31 set, so the mask takes layers 18
  // and up and leaves out 0 to 17.
  EXPECT_TRUE(LayerMask::Contains(-262144, ground));
  EXPECT_EQ(ground, GROUND_LAYER_INDEX);
  EXPECT_EQ(LayerMask::NameToLayer(GARBAGE_LAYER), GARBAGE_LAYER_INDEX);
  EXPECT_EQ(game.Controller()._layerMask, -262144);
  EXPECT_EQ(game.Tile(BLUE).GetGameObject()->Layer(), ground);
}

}  // namespace
}  // namespace path_master_test
