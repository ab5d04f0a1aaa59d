// DrawLine's rules in the booted game with real 2D physics: the tutorial flag and hand, the time
// table per level index, the strokes, the outcomes and the guarded divisions.
#include <cmath>

#include "engine/core/assets/Assets.h"
#include "engine/core/storage/Prefs.h"
#include "engine/core/time/Time.h"
#include "engine/core/world/Content.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "minigames/puzzle/DrawLine/DrawLineTutorial.h"
#include "minigames/puzzle/DrawLine/draw_line_test_support.h"
#include "minigames/puzzle/kit/SceneParts.h"

namespace {

using namespace draw_line_test;

// False if either coordinate is NaN or infinite, the trace a division by zero would leave.
bool Finite(const Vector2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The gravity is fixed at -9.81 here, so the expected apex matches the running game only while its
// world uses the same value.
Vector2 ApexOfLevel(const DrawLineLevel& level) {
  Vector2 apex;
  EXPECT_TRUE(DrawLineBall::ApexOf(level.ballLaunchPoint, level.ballInitialVelocity, -9.81f, apex));
  return apex;
}

// The apex comes after t = vy / -g. In the first row t = 3 / 9.81 = 0.306 s, so x = -2.6 + 1.5 *
// 0.306 = -2.141 and y = 1.5 + 9 / 19.62 = 1.959. A launch with no upward speed is its own apex,
// and zero or upward gravity must return false with the launch point as the result.
TEST(DrawLineRules, ApexOfTheLaunchArcAndNoDivisionWithoutDownwardGravity) {
  struct Case {
    Vector2 launch, velocity;
    float g;
    bool ok;
    Vector2 apex;
  } cases[] = {
      {{-2.6f, 1.5f}, {1.5f, 3.0f}, -9.81f, true, {-2.141f, 1.959f}},
      {{2.6f, 0.5f}, {-2.0f, 3.5f}, -9.81f, true, {1.886f, 1.124f}},
      {{0, 0}, {1, 0}, -9.81f, true, {0, 0}},
      {{1, 2}, {1, 3}, 0, false, {1, 2}},
      {{1, 2}, {1, 3}, 4, false, {1, 2}},
  };
  for (const Case& c : cases) {
    Vector2 apex;
    EXPECT_EQ(DrawLineBall::ApexOf(c.launch, c.velocity, c.g, apex), c.ok);
    EXPECT_NEAR(apex.x, c.apex.x, 2e-3f);
    EXPECT_NEAR(apex.y, c.apex.y, 2e-3f);
  }
}

// It is the key's presence that counts, not its value: a stored 0 hides the tutorial just as a
// stored 1 does. Any level index but 0 hides it whatever the key.
TEST(DrawLineTutorialFlag, EqualsTheShellsFlagOverLevelAndKey) {
  struct Case {
    int level;
    std::optional<int> key;
    bool shows;
  } cases[] = {{0, std::nullopt, true}, {0, 1, false}, {0, 0, false}, {1, std::nullopt, false}, {1, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + (c.key ? " key " + std::to_string(*c.key) : " no key"));
    DrawLineOptions options;
    options.activeLevel = c.level;
    options.tutorialKey = c.key;
    DrawLineGame game(options);
    EXPECT_EQ(DrawLineBall::ShouldShowTutorial(), c.shows);
    // The ball's answer and the shell's must agree in each row, or the two would disagree about
    // who sees the tutorial.
    EXPECT_EQ(DrawLineBall::ShouldShowTutorial(), Brisko::TutorialFlags::DrawLineShouldShowTutorial());
    ASSERT_TRUE(game.StepUntilLaunched());
    game.Game().Step(2);
    EXPECT_EQ(game.Ball().tutorial->ActiveSelf(), c.shows);
  }
}

TEST(DrawLineTutorialFlag, TheHandLoopsInRealTimeWhileFrozenAndTheFirstStrokeHidesItAndSaves) {
  DrawLineOptions options;
  options.tutorialKey = std::nullopt;
  DrawLineGame game(options);
  ASSERT_TRUE(game.StepUntilLaunched());
  GameObject* tutorial = game.Ball().tutorial.Get();
  ASSERT_TRUE(tutorial->ActiveSelf());
  auto* demo = tutorial->GetComponent<DrawLineTutorial>();
  const DrawLineLevel& first = game.Layout().levels.front();
  EXPECT_NEAR(demo->startPos.x, first.strokeFrom.x, 1e-4f);
  EXPECT_NEAR(demo->endPos.y, first.strokeTo.y, 1e-4f);
  // The line's points have local z 0, so finding tutorialZ here shows that Start converted them to
  // world space.
  EXPECT_NEAR(demo->endPos.z, game.Layout().tutorialZ, 1e-4f);
  // Over 2.5 s of frozen world the hand reaches the end and starts again.
  bool reachedEnd = false, backAtStart = false;
  // One round takes 1 s of sweep and 0.25 s of pause, so 150 frames at 60 a second hold two
  // rounds.
  for (int i = 0; i < 150; ++i) {
    game.Game().Step(1);
    ASSERT_EQ(Time::TimeScale(), 0.0f);
    const Vector3 hand = demo->handPivot->Position();
    if ((hand - demo->endPos).Magnitude() < 0.02f) reachedEnd = true;
    // The start counts only after the end was reached; otherwise the hand's first position would
    // already pass.
    if (reachedEnd && (hand - demo->startPos).Magnitude() < 0.02f) backAtStart = true;
  }
  EXPECT_TRUE(reachedEnd);
  EXPECT_TRUE(backAtStart);
  EXPECT_FALSE(Prefs::HasKey(Brisko::TutorialFlags::DrawLineTutorialKey)) << "written only at the first stroke";
  game.PressAt(At(first.strokeFrom));
  game.Game().Step(1);
  EXPECT_FALSE(tutorial->ActiveSelf());
  EXPECT_EQ(Prefs::GetInt(Brisko::TutorialFlags::DrawLineTutorialKey, 0), 1);
  EXPECT_FALSE(DrawLineBall::ShouldShowTutorial());
}

// Indices 0 and 2 lie below FIRST_LAUNCH_LEVEL, so the ball hangs at its apex with the time scale
// at 0.
TEST(DrawLineTime, ApexLevelsStayFrozenUntilTheFirstStrokeEnds) {
  for (int level : {0, 2}) {
    SCOPED_TRACE("index " + std::to_string(level));
    DrawLineOptions options;
    options.activeLevel = level;
    DrawLineGame game(options);
    ASSERT_TRUE(game.StepUntilLaunched());
    const Vector2 apex = ApexOfLevel(game.LevelData());
    // Longer than STUCK_SECONDS, so a rest count that ran during the freeze would already have
    // lost the level.
    game.Game().StepSeconds(3);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_NEAR(game.BallPosition().x, apex.x, 1e-3f);
    EXPECT_NEAR(game.BallPosition().y, apex.y, 1e-3f);
    EXPECT_FALSE(game.Ended()) << "nothing fails a frozen level";
    const float step = game.Line().initialFixedDeltaTime;
    game.PressAt({-3.0f, 4.2f, 0});
    game.MoveAt({-2.5f, 4.2f, 0});
    EXPECT_EQ(Time::TimeScale(), 0.0f) << "still frozen during the stroke";
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), step);
    game.ReleaseAt({-2.5f, 4.2f, 0});
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    // Free fall covers about 0.5 * 9.81 * 0.04 = 0.196 units in 0.2 s, comfortably more than the
    // 0.1 asked for.
    game.Game().StepSeconds(0.2);
    EXPECT_LT(game.BallPosition().y, apex.y - 0.1f) << "the ball falls once the stroke ends";
  }
}

// Halving the fixed step along with the time scale keeps the number of physics steps per real
// second the same, so the slowed ball still moves smoothly. Both values must return at the lift.
TEST(DrawLineTime, FromIndexThreeAStrokeRunsAtHalfSpeedWithAHalvedStepUntilTheLift) {
  for (int level : {3, 4}) {
    SCOPED_TRACE("index " + std::to_string(level));
    DrawLineOptions options;
    options.activeLevel = level;
    DrawLineGame game(options);
    ASSERT_TRUE(game.StepUntilLaunched());
    const float step = game.Line().initialFixedDeltaTime;
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    game.PressAt({-3.0f, 4.2f, 0});
    EXPECT_EQ(Time::TimeScale(), 0.5f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), step * 0.5f);
    game.MoveAt({-2.5f, 4.2f, 0});
    game.ReleaseAt({-2.5f, 4.2f, 0});
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), step);
  }
}

TEST(DrawLineTime, IndexFourLaunchesAfterThePauseAndASecondOrAtATouchThatDrawsNothing) {
  {
    DrawLineOptions options;
    options.activeLevel = 4;
    DrawLineGame game(options);
    const double start = Time::TimeSinceSceneLoad();
    ASSERT_TRUE(game.StepUntilLaunched());
    const double waited = Time::TimeSinceSceneLoad() - start;
    // SETUP_PAUSE plus LAUNCH_WAIT make 1.25 s from the scene's start. The fixture has already
    // spent the opening fade when the clock is read, so that part is taken off.
    EXPECT_NEAR(waited, 1.25 - DrawLineGame::kOpeningFade, 0.05) << "0.25 s, then 1 s, from the scene's start";
    EXPECT_EQ(game.Body().BodyType(), RigidbodyType2D::Dynamic);
    // Gravity changes the speed by about 0.16 in a 60th of a second, so the tolerance leaves room
    // for the launch being noticed a frame late.
    EXPECT_NEAR(game.Body().Velocity().y, game.LevelData().ballInitialVelocity.y, 0.3f);
  }
  {
    DrawLineOptions options;
    options.activeLevel = 4;
    DrawLineGame game(options);
    // Confirms that the wait is still running, so the launch seen below can come only from the
    // touch.
    EXPECT_FALSE(game.Ball().ballLaunched);
    EXPECT_TRUE(game.Body().IsKinematic());
    game.PressAt({-3.0f, 4.2f, 0});
    EXPECT_TRUE(game.Ball().ballLaunched) << "launched at the touch";
    EXPECT_EQ(game.Body().BodyType(), RigidbodyType2D::Dynamic);
    game.MoveAt({-2.0f, 4.2f, 0});
    game.ReleaseAt({-2.0f, 4.2f, 0});
    EXPECT_FALSE(game.Line().pointerDown);
    EXPECT_TRUE(game.Line().points.empty()) << "the launching touch draws nothing";
    EXPECT_EQ(Time::TimeScale(), 1.0f);
  }
}

// Two ways for a stroke to end without a lift, the level's end and the loss of the line object.
// Either must undo the slow motion, because the time scale and fixed step are global and would
// otherwise stay halved.
TEST(DrawLineTime, TheEndOfTheLevelMidStrokeAndTheLinesDestroyRestoreTimeAndStep) {
  DrawLineOptions options;
  options.activeLevel = 3;
  DrawLineGame game(options);
  ASSERT_TRUE(game.StepUntilLaunched());
  const float step = game.Line().initialFixedDeltaTime;
  // Held far from the flight: the ball reaches "Finish" while the finger is still down.
  game.PressAt({-3.0f, 4.2f, 0});
  ASSERT_EQ(Time::TimeScale(), 0.5f);
  ASSERT_TRUE(game.Game().StepUntil([&] { return game.Ball().gameOver; }, 900));
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), step);
  game.Game().Release();
  game.Game().Step(1);

  DrawLineGame second(options);
  ASSERT_TRUE(second.StepUntilLaunched());
  second.PressAt({-3.0f, 4.2f, 0});
  ASSERT_EQ(Time::TimeScale(), 0.5f);
  // The following step gives the destruction time to take effect before the globals are read.
  engine::Destroy(second.Line().GetGameObject());
  second.Game().Step(1);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), step);
}

// The stroke's invariant: neighbouring fixed points are at least minDistanceBetweenPoints apart,
// while the last point is a live one that sits under the finger. Renderer and collider must mirror
// the list after each move, or the ball would roll on something other than the drawn line.
TEST(DrawLineStrokes, FixedPointsKeepTheirSpacingTheLastFollowsTheFingerAndTheColliderMatches) {
  DrawLineOptions options;
  options.activeLevel = 1;
  DrawLineGame game(options);
  ASSERT_TRUE(game.StepUntilLaunched());
  DrawLine2D& line = game.Line();
  game.PressAt({-3.0f, 4.0f, 0});
  // 40 moves of 0.04 along a bend, checked after every move.
  for (int i = 1; i <= 40; ++i) {
    const float t = 0.04f * static_cast<float>(i);
    const Vector3 finger{-3.0f + t, 4.0f - 0.3f * t * t, 0};
    game.MoveAt(finger);
    const auto& pts = line.points;
    ASSERT_GE(pts.size(), 2u);
    // The bound leaves out the last point, which may lie closer to its neighbour than the minimum,
    // even on top of it.
    for (size_t k = 1; k + 1 < pts.size(); ++k) {
      EXPECT_GE((pts[k] - pts[k - 1]).Magnitude(), line.minDistanceBetweenPoints - 1e-4f) << k;
    }
    EXPECT_NEAR(pts.back().x, finger.x, 2e-3f);
    EXPECT_NEAR(pts.back().y, finger.y, 2e-3f);
    EXPECT_EQ(line.edgeCollider2D->Points(), pts);
    ASSERT_EQ(line.lineRenderer->PositionCount(), static_cast<int>(pts.size()));
    const Vector3 last = line.lineRenderer->GetPosition(line.lineRenderer->PositionCount() - 1);
    EXPECT_NEAR(last.x, finger.x, 2e-3f);
  }
  EXPECT_GT(line.points.size(), 12u);
  game.ReleaseAt({-1.4f, 3.2f, 0});
  EXPECT_EQ(line.edgeCollider2D->Points(), line.points) << "the line stays after the lift";
  const size_t before = line.points.size();
  // A new stroke replaces the line.
  game.PressAt({2.0f, 4.0f, 0});
  // A press alone leaves two points, the fixed start and the live point.
  EXPECT_EQ(line.points.size(), 2u);
  EXPECT_LT(line.points.size(), before);
  EXPECT_NEAR(line.points[0].x, 2.0f, 2e-3f);
  EXPECT_EQ(line.lineRenderer->PositionCount(), 2);
  game.ReleaseAt({2.0f, 4.0f, 0});
}

TEST(DrawLineStrokes, AStrokeOverTheInterfaceNeverStartsAndTouchesAfterTheEndDrawNothing) {
  DrawLineOptions options;
  options.activeLevel = 1;
  DrawLineGame game(options);
  ASSERT_TRUE(game.StepUntilLaunched());
  GameObject* restart = game.Ui().Find("TopRestartButton");
  ASSERT_NE(restart, nullptr);
  // The press lands on a button and the drag then leaves it. Where the press began decides, so
  // moving onto free ground must not start a stroke.
  game.Game().Press(game.Ui().ScreenCenter(*restart));
  game.Game().Step(1);
  game.Game().MoveTo({540, 1000});
  game.Game().Step(2);
  EXPECT_FALSE(game.Line().pointerDown);
  EXPECT_TRUE(game.Line().points.empty());
  game.Game().Release();
  game.Game().Step(1);
  EXPECT_EQ(Time::TimeScale(), 0.0f) << "no stroke ended, so the world stays frozen";

  // This lift releases the frozen ball, which lets the level end; the stroke after it must then be
  // ignored.
  game.Stroke({-3.0f, 4.2f}, {-2.6f, 4.2f}, 3);
  ASSERT_TRUE(game.StepUntilEnded(900));
  game.Stroke({-1.0f, 0.0f}, {1.0f, -1.0f}, 6);
  EXPECT_NEAR(game.Line().points.front().x, -3.0f, 1e-3f) << "the old line is untouched";
  EXPECT_FALSE(game.Line().pointerDown);
}

// The jump leaves a zero-length last segment, since the live point repeats the new one. That
// segment must add no collision shape and no NaN, which is why a single shape is expected from
// three points.
TEST(DrawLineStrokes, TheFirstMoveAfterAPressGivesAFiniteEdgeThatHoldsTheBall) {
  DrawLineGame game;
  ASSERT_TRUE(game.StepUntilLaunched());
  const Vector2 apex = ApexOfLevel(game.LevelData());
  game.PressAt({apex.x - 0.5f, apex.y - 1.0f, 0});
  game.MoveAt({apex.x + 2.5f, apex.y - 1.0f, 0});
  // The fixed point, the new point and its live duplicate.
  ASSERT_EQ(game.Line().points.size(), 3u);
  for (const Vector2& p : game.Line().points) EXPECT_TRUE(Finite(p));
  game.Game().Release();
  game.Game().Step(1);
  // The ball needs about 0.39 s to fall the 0.75 units onto the edge, which leaves time to settle.
  // A sideways speed of 1.5 carries it at most 1.2 units in 0.8 s, short of the edge's end 2.5
  // units from the apex.
  game.Game().StepSeconds(0.8);
  EXPECT_EQ(game.Line().edgeCollider2D->ShapeCount(), 1);
  EXPECT_TRUE(Finite(game.BallPosition()));
  EXPECT_NEAR(game.BallPosition().y, apex.y - 1.0f + game.Layout().ballRadius, 0.05f) << "held on the edge";
}

// A layout whose level 1 cup has no hoop: the ball lands on the cup floor and rests there.
DrawLineLayout RestingCup() {
  // The cup moves to straight below the apex, and the hoop shrinks to nothing so that no win can
  // come before the rest test. The apex is computed from the launch data, which stays unchanged.
  DrawLineLayout layout;
  DrawLineLevel& first = layout.levels.front();
  const Vector2 apex = ApexOfLevel(first);
  first.cupFloorCentre = {apex.x, -1.0f};
  layout.hoopSize = {0, 0};
  return layout;
}

TEST(DrawLineOutcome, RestLosesAfterTwoSecondsWithTheFingerUpAndAHeldFingerPausesTheCount) {
  DrawLineOptions options;
  options.layout = RestingCup();
  DrawLineGame game(options);
  ASSERT_TRUE(game.StepUntilLaunched());
  // A stroke far from the ball, drawn just to end the frozen start.
  game.Stroke({3.0f, 4.2f}, {3.2f, 4.2f}, 2);
  ASSERT_TRUE(game.Game().StepUntil([&] { return game.Ball().ballStuckTime > 1.0f; }, 300));
  // Held for 3 s: the count stands still and nothing ends.
  game.PressAt({3.0f, 4.2f, 0});
  // The count is a little over 1 s here. Holding for 3 s would exceed the limit if the count went
  // on, and an exact match afterwards shows that it was neither advanced nor reset.
  const float held = game.Ball().ballStuckTime;
  game.Game().StepSeconds(3);
  EXPECT_FALSE(game.Ended());
  EXPECT_FLOAT_EQ(game.Ball().ballStuckTime, held);
  game.ReleaseAt({3.0f, 4.2f, 0});
  // The time before the press counts: the loss comes within the rest of the 2 s.
  const int64_t lifted = Time::FrameCount();
  ASSERT_TRUE(game.Game().StepUntil([&] { return game.Ball().gameOver; }, 200));
  const double after = static_cast<double>(Time::FrameCount() - lifted) / 60.0;
  // About 1 s should be left. A count that began again at the lift would need the full 2 s and
  // miss the tolerance.
  EXPECT_NEAR(after, DrawLineBall::STUCK_SECONDS - held, 0.1);
  EXPECT_FALSE(game.Ball().ballLaunched);
  game.Game().StepSeconds(0.5);
  EXPECT_TRUE(game.Failed());
  EXPECT_EQ(game.Haptics().back(), HapticKind::Failure);
}

TEST(DrawLineOutcome, ARiseThroughTheHoopDoesNothingAndAFallWinsOnceAndPaysLater) {
  DrawLineGame game;
  struct Pay {
    int delta;
    float scale, spread;
    bool point;
  };
  std::vector<Pay> pays;
  // Replaces the real payment with a recorder, so the amount, the icon settings and the number of
  // calls can be checked.
  game.Ball().incrementFanCount = [&](int delta, std::optional<Vector2> point, float scale, float spread) {
    pays.push_back({delta, scale, spread, point.has_value()});
  };
  ASSERT_TRUE(game.StepUntilLaunched());
  const Vector2 cup = game.LevelData().cupFloorCentre;
  // Without its floor the cup lets the ball in from below.
  Transform* root = game.Ball().levels.front().root->GetTransform();
  for (int i = 0; i < root->ChildCount(); ++i) {
    if (root->GetChild(i)->GetGameObject()->Name() == "Cup Floor") root->GetChild(i)->GetGameObject()->SetActive(false);
  }
  game.Stroke({3.0f, 4.2f}, {3.2f, 4.2f}, 2);
  // From 0.8 below the floor's centre, a speed of 7 carries the ball 49 / 19.62 = 2.5 units up, to
  // about 1.7 above it. That clears the hoop, whose top is at 0.55, and passes the 1.0 mark that
  // sets wentUp.
  game.Body().SetPosition({cup.x, cup.y - 0.8f});
  game.Body().SetVelocity({0, 7.0f});
  bool wentUp = false;
  ASSERT_TRUE(game.Game().StepUntil([&] {
    if (game.BallPosition().y > cup.y + 1.0f) wentUp = true;
    return game.Ball().gameOver;
  }, 240));
  EXPECT_TRUE(wentUp) << "the rise through the hoop did not end the level";
  EXPECT_LT(game.Body().Velocity().y, 0.0f);
  ASSERT_EQ(pays.size(), 1u);
  EXPECT_EQ(pays[0].delta, 15);
  EXPECT_FLOAT_EQ(pays[0].spread, 75);
  EXPECT_FLOAT_EQ(pays[0].scale, 1);
  EXPECT_TRUE(pays[0].point);
  // COMPLETED_DELAY is 1.5 s, so the level must still be open after 1.4 s and completed by 1.7 s,
  // although the payment was recorded at the win.
  game.Game().StepSeconds(1.4);
  EXPECT_FALSE(game.Completed());
  game.Game().StepSeconds(0.3);
  EXPECT_TRUE(game.Completed());
  // It falls on through the open cup into "Finish": the level stays won.
  game.Game().StepSeconds(2);
  EXPECT_EQ(pays.size(), 1u);
  EXPECT_FALSE(game.Failed());
  EXPECT_EQ(std::count(game.Haptics().begin(), game.Haptics().end(), HapticKind::Success), 1);
  EXPECT_EQ(std::count(game.Haptics().begin(), game.Haptics().end(), HapticKind::Failure), 0);
}

TEST(DrawLineOutcome, FinishLosesWithTheFailureHapticAndTheFailedPanel) {
  DrawLineOptions options;
  options.activeLevel = 3;
  DrawLineGame game(options);
  const int64_t start = game.Balance();
  // Index 3 launches by itself, so the ball reaches the bottom with no touch at all.
  ASSERT_TRUE(game.Game().StepUntil([&] { return game.Ball().gameOver; }, 900));
  // The box's top is at -6.3 + 0.5 = -5.8; adding the ball's radius and 0.1 of slack puts the
  // limit at -5.45.
  EXPECT_LT(game.BallPosition().y, game.Layout().finish.centre.y + 0.5f + game.Layout().ballRadius + 0.1f);
  game.Game().Step(2);
  EXPECT_TRUE(game.Failed());
  EXPECT_EQ(game.Haptics().back(), HapticKind::Failure);
  EXPECT_EQ(game.Balance(), start);
}

// With no level to choose, the set-up must stop after logging: the ball stays kinematic, and the
// level neither launches nor ends.
TEST(DrawLineMends, AnEmptyLevelListLogsAndSetsNothingUp) {
  DrawLineOptions options;
  options.layout.levels.clear();
  DrawLineGame game(options);
  game.Game().StepSeconds(3);
  EXPECT_TRUE(game.Game().Log().Contains(LogLevel::Error, "DrawLine: no levels to play"));
  EXPECT_FALSE(game.Ball().ballLaunched);
  EXPECT_TRUE(game.Body().IsKinematic());
  EXPECT_TRUE(Finite(game.BallPosition()));
  EXPECT_FALSE(game.Ended());
}

TEST(DrawLineMends, AnApexLevelWithoutDownwardGravityStartsAtItsLaunchPointWithoutNaN) {
  PuzzleGameOptions options;
  options.type = Brisko::GameType::DrawLine;
  options.tutorialKeys = {{Brisko::TutorialFlags::DrawLineTutorialKey, 1}};
  // Gravity is cleared inside the scene's builder, so it is already zero when the ball's set-up
  // asks for the apex.
  options.addScenes = [](Content& content) {
    content.AddScene(Basketball::Puzzle::RegistrySceneName(Brisko::GameType::DrawLine, SCENE_NAME), [](Scene& scene) {
      BuildDrawLineScene(scene);
      Physics2D::SetGravity({0, 0});
    });
  };
  PuzzleGame game(options);
  game.StepPastFade();
  auto ball = DrawLineBall::Instance();
  ASSERT_TRUE(ball);
  ASSERT_TRUE(game.Game().StepUntil([&] { return ball->ballLaunched; }, 120));
  EXPECT_TRUE(game.Game().Log().Contains(LogLevel::Error, "does not pull down"));
  const DrawLineLayout layout;
  const DrawLineLevel& first = layout.levels.front();
  Rigidbody2D& body = *ball->rb;
  EXPECT_NEAR(body.Position().x, first.ballLaunchPoint.x, 1e-3f);
  EXPECT_NEAR(body.Position().y, first.ballLaunchPoint.y, 1e-3f);
  // Sideways speed is kept and the vertical speed is zero, as at a true apex, even though the ball
  // starts from the launch point.
  EXPECT_NEAR(body.Velocity().x, first.ballInitialVelocity.x, 1e-3f);
  EXPECT_EQ(body.Velocity().y, 0.0f);
  // A tap away from the ball unfreezes the world, so the finite checks below cover moving physics
  // as well as the set-up.
  game.Game().Press(game.Screen({3.0f, 4.2f, 0}));
  game.Game().Step(1);
  game.Game().Release();
  game.Game().StepSeconds(0.5);
  EXPECT_TRUE(Finite(body.Position()));
  EXPECT_TRUE(Finite(body.Velocity()));
}

}  // namespace
