// The 2D world on Box2D: gravity, bodies, edges, triggers and collisions.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestGame.h"

namespace engine {
namespace {

using testing::TestGame;

// Logs callbacks in arrival order, so tests can check sequence as well as counts. Trigger entries
// carry the other object's tag but collision entries carry its name, so a test that counts
// "enter:Ball" has to set the tag, not just name the object.
struct Recorder2D : Component {
  std::vector<std::string> log;
  Collision2D last;
  void OnTriggerEnter2D(Collider2D& other) override { log.push_back("enter:" + other.GetGameObject()->Tag()); }
  void OnTriggerStay2D(Collider2D& other) override { log.push_back("stay:" + other.GetGameObject()->Tag()); }
  void OnTriggerExit2D(Collider2D& other) override { log.push_back("exit:" + other.GetGameObject()->Tag()); }
  void OnCollisionEnter2D(const Collision2D& c) override {
    // Copied because the argument is a reference owned by the caller, while the tests read it
    // after the step.
    last = c;
    log.push_back("hit:" + c.gameObject->Name());
  }
  int Count(const std::string& what) const { return static_cast<int>(std::count(log.begin(), log.end(), what)); }
};

// Returns the body, not the object, since tests go on to set its velocity or type. The body is
// dynamic by default, so the circle falls unless gravity is zeroed.
Rigidbody2D* MakeCircle(const std::string& name, const Vector2& at, float radius) {
  GameObject* o = GameObject::Create(name);
  o->GetTransform()->SetPosition({at.x, at.y, 0});
  o->AddComponent<CircleCollider2D>()->SetRadius(radius);
  return o->AddComponent<Rigidbody2D>();
}

// Adds no Rigidbody2D, so the box stays put as scenery; tests that need a moving or kinematic box
// add the body themselves.
GameObject* MakeBox2D(const std::string& name, const Vector2& at, const Vector2& size, bool trigger) {
  GameObject* o = GameObject::Create(name);
  o->GetTransform()->SetPosition({at.x, at.y, 0});
  auto* box = o->AddComponent<BoxCollider2D>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return o;
}

TEST(Edge2D, DuplicatePointsAreDroppedAndTheBallRollsOffIntoTheTrigger) {
  TestGame game;
  game.Boot();
  GameObject* ground = GameObject::Create("Ground");
  auto* edge = ground->AddComponent<EdgeCollider2D>();
  // The second point repeats the first and the fourth lies a millionth above the third, so three
  // distinct points remain.
  edge->SetPoints({{0, 0}, {0, 0}, {1, 0}, {1, 1e-6f}, {2, 0}});
  Physics2D::World().SyncTransforms();
  // Consecutive kept points make one shape each: three points give two segments, 0 to 1 and 1 to
  // 2.
  EXPECT_EQ(edge->ShapeCount(), 2);
  Rigidbody2D* ball = MakeCircle("Ball", {0.3f, 0.3f}, 0.25f);
  ball->GetGameObject()->SetTag("Ball");
  ball->SetVelocity({1.5f, 0});
  // Spans x 1.85 to 3.35 with its top at y -1.25, below and past the edge's end at x 2, so only a
  // ball that rolled off the end drops into it.
  GameObject* catcher = MakeBox2D("Catcher", {2.6f, -1.5f}, {1.5f, 0.5f}, true);
  auto* log = catcher->AddComponent<Recorder2D>();
  bool rolledOnEdge = false;
  for (int i = 0; i < 180; ++i) {
    game.Step(1);
    const Vector3 p = ball->GetTransform()->Position();
    // A ball resting on the line has its centre one radius, 0.25, above it. The window starts
    // beyond x 1, where the near-duplicate was dropped, so a ball snagged or thrown up at that
    // joint would not pass.
    if (p.x > 1.2f && p.x < 1.8f && std::fabs(p.y - 0.25f) < 0.02f) rolledOnEdge = true;
  }
  EXPECT_TRUE(rolledOnEdge);
  EXPECT_EQ(log->Count("enter:Ball"), 1);
  EXPECT_NE(ball->GetTransform()->EulerAngles().z, 0.0f);  // it rolled, it did not slide
}

// Points 0.001 and 0.002 from the first both merge into it. A NaN point is dropped on its own
// here, leaving two, whereas SetPoints refuses a whole list that contains one.
TEST(Edge2D, CleaningTable) {
  struct Case {
    std::vector<Vector2> in;
    size_t kept;
  } cases[] = {
      {{}, 0},
      {{{1, 1}}, 1},
      {{{0, 0}, {0, 0}}, 1},
      {{{0, 0}, {0.001f, 0}, {0.002f, 0}}, 1},
      {{{0, 0}, {std::nanf(""), 0}, {1, 0}}, 2},
      {{{0, 0}, {1, 0}, {1, 1e-6f}, {2, 0}}, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(EdgeCollider2D::CleanPoints(c.in).size(), c.kept);
}

// A line drawn point by point: every edit copies into the collider's kept room and every rebuild
// cleans into kept scratch lists, so once `Reserve` has run a 256-point stroke allocates nothing.
TEST(Edge2D, AReservedStrokeOf256PointsAllocatesNothing) {
  TestGame game;
  game.Boot();
  auto* edge = GameObject::Create("Stroke")->AddComponent<EdgeCollider2D>();
  constexpr int kPoints = 256;
  edge->Reserve(kPoints);
  std::vector<Vector2> stroke;
  // The test's own vector needs its room up front too, or its growth would be counted against the
  // collider.
  stroke.reserve(kPoints);
  stroke.push_back({-6, 0});
  // Counting starts after both reservations, so only the edits and rebuilds in the loop are
  // measured.
  engine::testing::CountAllocations count;
  for (int i = 1; i < kPoints; ++i) {
    // Neighbours are at least 0.05 apart in x, far enough that none is merged away; 256 points
    // therefore give 255 segments below.
    stroke.push_back({-6 + 0.05f * static_cast<float>(i), 0.02f * static_cast<float>(i % 7)});
    edge->SetPoints(stroke);
    Physics2D::World().SyncTransforms();
  }
  EXPECT_EQ(count.Count(), 0u);
  EXPECT_EQ(edge->ShapeCount(), kPoints - 1);
  EXPECT_EQ(edge->Points().size(), static_cast<size_t>(kPoints));
}

TEST(Edge2D, NonFinitePointsAreRefusedAndTheLineKept) {
  TestGame game;
  game.Boot();
  auto* edge = GameObject::Create("Edge")->AddComponent<EdgeCollider2D>();
  edge->SetPoints({{0, 0}, {1, 0}});
  // Two finite points would remain without the NaN, enough for a line, yet the list is refused
  // whole and the earlier line survives.
  const std::vector<Vector2> bad{{0, 0}, {std::nanf(""), 1}, {2, 0}};
  edge->SetPoints(bad);
  EXPECT_EQ(edge->Points(), (std::vector<Vector2>{{0, 0}, {1, 0}}));
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "must be finite"));
}

TEST(Edge2D, TooFewDistinctPointsLeaveItEmptyAndLiveEditsRebuild) {
  TestGame game;
  game.Boot();
  auto* edge = GameObject::Create("Edge")->AddComponent<EdgeCollider2D>();
  // The points are only 0.00001 apart and merge into one, which cannot form a segment, so no shape
  // is built.
  edge->SetPoints({{0, 0}, {0, 1e-5f}});
  game.Step(2);
  EXPECT_EQ(edge->ShapeCount(), 0);
  edge->SetPoints({{-3, 0}, {3, 0}});
  Rigidbody2D* ball = MakeCircle("Ball", {0, 1}, 0.25f);
  // Falling 0.75 m from y 1 to the resting height 0.25 takes about 0.39 s, which leaves time to
  // settle.
  game.StepSeconds(1);
  EXPECT_EQ(edge->ShapeCount(), 1);
  EXPECT_NEAR(ball->GetTransform()->Position().y, 0.25f, 0.02f);
  // Replaces the line under a resting ball. The old shape has to go and the ball has to start
  // falling again; the 2 m drop takes about 0.64 s and ends at -2 + 0.25 = -1.75.
  edge->SetPoints({{-3, -2}, {3, -2}});
  game.StepSeconds(1.5);
  EXPECT_NEAR(ball->GetTransform()->Position().y, -1.75f, 0.02f);
}

TEST(World2D, GravityDefaultsResetsAtUnloadAndStopsAtTimeScaleZero) {
  Content content;
  content.AddScene("A", [](Scene&) {});
  content.AddScene("B", [](Scene&) {});
  TestGame game(content);
  game.Boot();
  EXPECT_EQ(Physics2D::Gravity(), Vector2(0, -9.81f));
  Physics2D::SetGravity({0, -30});
  // Loading B unloads A, and that unload puts gravity back to the default.
  game.LoadScene("B");
  EXPECT_EQ(Physics2D::Gravity(), Vector2(0, -9.81f));
  Rigidbody2D* ball = MakeCircle("Ball", {0, 5}, 0.25f);
  Time::SetTimeScale(0);
  // With time scale zero no simulated time passes, so the position below is compared exactly
  // rather than within a tolerance.
  game.StepSeconds(0.5);
  EXPECT_EQ(ball->GetTransform()->Position(), Vector3(0, 5, 0));
  Time::SetTimeScale(1);
  // One second of free fall gives a speed near 9.81 and a drop of about 4.9 m, from 5 to roughly
  // 0.1.
  game.StepSeconds(1);
  EXPECT_NEAR(ball->Velocity().y, -9.81f, 0.4f);
  EXPECT_LT(ball->GetTransform()->Position().y, 0.5f);
}

TEST(World2D, CollisionRelativeVelocityIsOtherMinusSelf) {
  TestGame game;
  game.Boot();
  Physics2D::SetGravity({0, 0});
  Rigidbody2D* ball = MakeCircle("Ball", {0, 0}, 0.25f);
  ball->SetVelocity({4, 0});
  auto* ballLog = ball->GetGameObject()->AddComponent<Recorder2D>();
  GameObject* wall = MakeBox2D("Wall", {2, 0}, {0.5f, 4}, false);
  auto* wallLog = wall->AddComponent<Recorder2D>();
  // The ball's front starts at x 0.25 and the wall's face is at 1.75, so at 4 m/s they meet after
  // about 0.375 s.
  game.StepSeconds(1);
  ASSERT_EQ(ballLog->Count("hit:Wall"), 1);
  ASSERT_EQ(wallLog->Count("hit:Ball"), 1);
  // The ball sees wall minus ball, 0 - 4 = -4, and the wall sees 4 - 0 = 4. Velocities from before
  // the step are used, since the solver has already changed the ball's by the time callbacks run.
  EXPECT_NEAR(ballLog->last.relativeVelocity.x, -4.0f, 1e-3f);
  EXPECT_NEAR(wallLog->last.relativeVelocity.x, 4.0f, 1e-3f);
  ASSERT_GE(ballLog->last.contactCount, 1);
  // The normal points towards the receiver: from the wall back to the ball, which is along -x.
  EXPECT_NEAR(ballLog->last.GetContact(0).normal.x, -1.0f, 1e-3f);
}

TEST(World2D, DeactivationKeepsVelocityAndDropsTriggerPairsSilently) {
  TestGame game;
  game.Boot();
  Physics2D::SetGravity({0, 0});
  Rigidbody2D* ball = MakeCircle("Ball", {0, 0}, 0.25f);
  ball->GetGameObject()->SetTag("Ball");
  ball->SetVelocity({0.5f, 0});
  GameObject* zone = MakeBox2D("Zone", {0, 0}, {4, 4}, true);
  auto* log = zone->AddComponent<Recorder2D>();
  game.Step(3);
  EXPECT_EQ(log->Count("enter:Ball"), 1);
  // Deactivation drops the pair without an exit callback. The ball is still inside the zone when
  // it returns, so the pair counts as new and a second enter follows.
  ball->GetGameObject()->SetActive(false);
  game.Step(3);
  ball->GetGameObject()->SetActive(true);
  // Read before any further step, so this checks the velocity restored on activation, not one
  // produced by the simulation.
  EXPECT_NEAR(ball->Velocity().x, 0.5f, 1e-4f);
  game.Step(3);
  EXPECT_EQ(log->Count("exit:Ball"), 0);
  EXPECT_EQ(log->Count("enter:Ball"), 2);
}

// One enter, then stays only, then one exit, and nothing else.
void ExpectEnterStaysExit(const Recorder2D& log, const std::string& other) {
  // Three entries mean at least one stay. The check also has to come first, because front and back
  // on an empty log are undefined.
  ASSERT_GE(log.log.size(), 3u);
  EXPECT_EQ(log.log.front(), "enter:" + other);
  EXPECT_EQ(log.log.back(), "exit:" + other);
  for (size_t i = 1; i + 1 < log.log.size(); ++i) EXPECT_EQ(log.log[i], "stay:" + other);
}

// A pair is reported when at least one side has a Rigidbody2D, even a kinematic or static one; two
// boxes without bodies stay silent. Both the sensor and the solid box receive the callbacks.
TEST(Sensor2D, BodiesThatAreNotDynamicAreSeenWithEnterStayExit) {
  enum class Side { None, Kinematic, Static };
  struct Case {
    const char* what;
    Side sensor;  // the body under the sensor
    Side mover;   // the body under the solid box that is moved through it
    bool reported;
  } cases[] = {
      {"kinematic box through a sensor without a body", Side::None, Side::Kinematic, true},
      {"kinematic box through a kinematic sensor", Side::Kinematic, Side::Kinematic, true},
      {"static-body box through a sensor without a body", Side::None, Side::Static, true},
      {"box without a body through a kinematic sensor", Side::Kinematic, Side::None, true},
      {"box without a body through a sensor without a body", Side::None, Side::None, false},
  };
  auto addBody = [](GameObject* o, Side side) {
    if (side == Side::None) return;
    o->AddComponent<Rigidbody2D>()->SetBodyType(side == Side::Kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Static);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame game;
    game.Boot();
    GameObject* sensor = MakeBox2D("Sensor", {0, 0}, {1, 1}, true);
    sensor->SetTag("Sensor");
    addBody(sensor, c.sensor);
    auto* sensorLog = sensor->AddComponent<Recorder2D>();
    GameObject* mover = MakeBox2D("Mover", {-3, 0}, {0.5f, 0.5f}, false);
    mover->SetTag("Mover");
    addBody(mover, c.mover);
    auto* moverLog = mover->AddComponent<Recorder2D>();
    // The half widths add up to 0.5 + 0.25 = 0.75, so the boxes overlap for about 15 of the 61
    // positions, well above the five stays required. The run ends at x 3, clear of the sensor, so
    // the exit is logged.
    for (int i = 0; i <= 60; ++i) {  // -3 to 3 by 0.1 per frame, moved by its transform
      mover->GetTransform()->SetPosition({-3.0f + 0.1f * static_cast<float>(i), 0, 0});
      game.Step(1);
    }
    if (!c.reported) {
      EXPECT_TRUE(sensorLog->log.empty());
      EXPECT_TRUE(moverLog->log.empty());
      continue;
    }
    ExpectEnterStaysExit(*sensorLog, "Mover");
    ExpectEnterStaysExit(*moverLog, "Sensor");
    EXPECT_GE(sensorLog->Count("stay:Mover"), 5);
  }
}

TEST(Sensor2D, AKinematicBodyMovedByItsVelocityAndADynamicOneAgreeOnTheSensor) {
  for (RigidbodyType2D type : {RigidbodyType2D::Kinematic, RigidbodyType2D::Dynamic}) {
    SCOPED_TRACE(type == RigidbodyType2D::Kinematic ? "kinematic" : "dynamic");
    TestGame game;
    game.Boot();
    // Without this the dynamic ball would fall below the sensor while the kinematic one, which
    // ignores gravity, kept its line.
    Physics2D::SetGravity({0, 0});
    GameObject* sensor = MakeBox2D("Sensor", {0, 0}, {1, 1}, true);
    auto* log = sensor->AddComponent<Recorder2D>();
    Rigidbody2D* ball = MakeCircle("Ball", {-3, 0}, 0.25f);
    ball->GetGameObject()->SetTag("Ball");
    ball->SetBodyType(type);
    ball->SetVelocity({3, 0});
    // The ball goes from x -3 to 3, touching the sensor at about 0.75 s and leaving at about 1.25
    // s, so enter and exit both fall inside the run.
    game.StepSeconds(2);
    ExpectEnterStaysExit(*log, "Ball");
    // In for (1 + 0.5) m at 3 m/s: the stays span half a second either way.
    EXPECT_NEAR(static_cast<float>(log->Count("stay:Ball")) * Time::FixedDeltaTime(), 0.5f, 0.1f);
  }
}

TEST(Query2D, RaycastAndOverlapRespectMasksAndTriggers) {
  TestGame game;
  game.Boot();
  MakeBox2D("Zone", {2, 0}, {1, 1}, true);
  GameObject* wall = MakeBox2D("Wall", {5, 0}, {1, 4}, false);
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
  // The trigger's near face at x 1.5 comes before the wall's at 4.5, so the trigger is the closest
  // hit.
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.gameObject->Name(), "Zone");
  Physics2D::World().SetQueriesHitTriggers(false);
  hit = Physics2D::Raycast({0, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.gameObject, wall);
  // Distance is measured to the surface: the wall is centred at 5 and is 1 wide, so its face is at
  // 4.5.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  // Layer 2 is outside the default raycast mask but inside Everything, so the ray now misses the
  // wall while the default overlap still finds it.
  wall->SetLayer(2);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
  EXPECT_EQ(Physics2D::OverlapCircle({5, 1.5f}, 0.2f), wall->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapCircle({5, 1.5f}, 0.2f, ~LayerMask::Bit(2)), nullptr);
  // A non-finite origin gives an empty hit and a logged error.
  EXPECT_FALSE(Physics2D::Raycast({std::nanf(""), 0}, {1, 0}));
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "Physics2D.Raycast"));
}

TEST(BadInput2D, RefusedValuesAndDegeneratePolygonsLogAndChangeNothing) {
  TestGame game;
  game.Boot();
  Rigidbody2D* ball = MakeCircle("Ball", {0, 3}, 0.25f);
  const float nan = std::nanf("");
  // Cleared so that the count of six covers just the refused calls below, one error for each.
  game.Log().ClearCaptured();
  ball->SetVelocity({nan, 0});
  ball->SetMass(-1);
  ball->AddForce({0, std::numeric_limits<float>::infinity()});
  ball->GetComponent<CircleCollider2D>()->SetRadius(-2);
  Physics2D::SetGravity({nan, 0});
  EXPECT_FALSE(Physics2D::Step(-1));
  EXPECT_EQ(game.Log().Count(LogLevel::Error), 6u);
  auto* poly = GameObject::Create("Poly")->AddComponent<PolygonCollider2D>();
  // Three points on one line enclose nothing, so the collider ends up without a shape and logs an
  // error.
  poly->SetPoints({{0, 0}, {1, 0}, {2, 0}});  // no area
  game.Step(2);
  EXPECT_EQ(poly->ShapeCount(), 0);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "PolygonCollider2D"));
  // The ball still falls normally, which shows that none of the refused values reached the
  // simulation.
  game.StepSeconds(0.5);
  EXPECT_TRUE(std::isfinite(ball->GetTransform()->Position().y));
  EXPECT_LT(ball->GetTransform()->Position().y, 3.0f);
}

}  // namespace
}  // namespace engine
