// Integration, forces, clamps, sleep and the world's settings.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/physics_test_helpers.h"

namespace engine {
namespace {

using physics_test::MakeBall;
using physics_test::MakeBox;
using testing::TestGame;

struct Launch {
  Vector3 velocity;
  float time;
};
// The overview's ballistic launch through an apex h above the start (g negative).
Launch BallisticLaunch(const Vector3& from, const Vector3& to, float h, float g) {
  const float dy = to.y - from.y;
  // Time up to the apex plus time down to the target. The roots need g < 0, h >= 0 and h >= dy, or
  // they give NaN. For h = 2, dy = 0 and g = -9.81 each part is 0.64 s, 1.28 s in all.
  const float t = std::sqrt(-2 * h / g) + std::sqrt(2 * (dy - h) / g);
  Vector3 flat = to - from;
  flat.y = 0;
  Vector3 v = flat / t;
  v.y = std::sqrt(-2 * g * h);
  return {v, t};
}

TEST(Ballistics, LandsOnTheTargetAtThePredictedTimeForEveryStepLength) {
  for (float dt : {0.02f, 0.01f, 0.005f}) {
    SCOPED_TRACE(dt);
    TestGame game;
    game.Boot();
    const Vector3 start(0, 10, 0), target(6, 10, 0);
    Rigidbody* ball = MakeBall("Ball", start);
    const Launch launch = BallisticLaunch(start, target, 2.0f, Physics::Gravity().y);
    ball->SetVelocity(launch.velocity);
    ManualSimulationScope manual;
    Vector3 previous = start;
    int crossing = -1;
    Vector3 landing;
    for (int step = 1; step < 1000 && crossing < 0; ++step) {
      ASSERT_TRUE(Physics::Step(dt));
      const Vector3 now = ball->GetTransform()->Position();
      // The ball starts exactly at the target height, so the first steps are left out of the
      // crossing test. After them, previous.y is still above the line when now.y first reaches it.
      if (step > 5 && now.y <= start.y) {
        crossing = step;
        // Share of the last step flown before the height was reached: 0.03 above and then 0.09
        // below gives 0.03 / 0.12 = 0.25.
        const float f = (previous.y - start.y) / (previous.y - now.y);
        landing = previous + (now - previous) * f;
      }
      previous = now;
    }
    ASSERT_GT(crossing, 0);
    // The flat speed is 6 / 1.28 = 4.7 m/s. Applying a full step of gravity before each move would
    // bring the ball down one step early, 9 cm short at 0.02 s, so the 5 cm limit demands a more
    // exact integration.
    EXPECT_LT(Vector3::Distance(landing, target), 0.05f);
    // crossing is the first step at or past the landing, so its time may be late by up to one
    // whole step; the small factor leaves room for rounding.
    EXPECT_NEAR(static_cast<float>(crossing) * dt, launch.time, dt * 1.0001f);
  }
}

TEST(Forces, EachModeChangesVelocityByItsOwnRule) {
  struct Case {
    ForceMode mode;
    float expected;  // Δv after one 0.02 s step for 150 N on 2 kg
  } cases[] = {
      {ForceMode::Force, 150 * 0.02f / 2},
      {ForceMode::Acceleration, 150 * 0.02f},
      {ForceMode::Impulse, 150.0f / 2},
      {ForceMode::VelocityChange, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    TestGame game;
    game.Boot();
    Rigidbody* body = MakeBall("Body", {0, 0, 0}, 0.5f, false);
    // A mass other than 1 is what separates the modes: at 1 kg, Force would equal Acceleration and
    // Impulse would equal VelocityChange. At 2 kg the four results are 1.5, 3, 75 and 150 m/s.
    body->SetMass(2);
    ManualSimulationScope manual;
    body->AddForce({150, 0, 0}, c.mode);
    Physics::Step(0.02f);
    EXPECT_NEAR(body->Velocity().x, c.expected, 1e-3f);
    Physics::Step(0.02f);  // cleared after the step
    EXPECT_NEAR(body->Velocity().x, c.expected, 1e-3f);
  }
}

TEST(Forces, DefaultModeIsContinuousForceAndKinematicBodiesIgnoreForces) {
  TestGame game;
  game.Boot();
  Rigidbody* forced = MakeBall("Forced", {0, 0, 0}, 0.5f, false);
  Rigidbody* impulsed = MakeBall("Impulsed", {5, 0, 0}, 0.5f, false);
  Rigidbody* kinematic = MakeBall("Kinematic", {10, 0, 0}, 0.5f, false);
  kinematic->SetIsKinematic(true);
  ManualSimulationScope manual;
  forced->AddForce({150, 0, 0});
  impulsed->AddForce({150, 0, 0}, ForceMode::Impulse);
  kinematic->AddForce({150, 0, 0}, ForceMode::Impulse);
  Physics::Step(0.02f);
  // 150 N on the default 1 kg for 0.02 s gives 3 m/s, while the impulse is not scaled by the step
  // and gives the full 150.
  EXPECT_NEAR(forced->Velocity().x, 3.0f, 1e-4f);
  EXPECT_NEAR(impulsed->Velocity().x, 150.0f, 1e-3f);
  EXPECT_EQ(kinematic->GetTransform()->Position(), Vector3(10, 0, 0));
}

TEST(Forces, ExplosionPushesAwayAndFadesToTheRadius) {
  TestGame game;
  game.Boot();
  Rigidbody* near = MakeBall("Near", {1, 0, 0}, 0.25f, false);
  Rigidbody* far = MakeBall("Far", {3, 0, 0}, 0.25f, false);
  Rigidbody* outside = MakeBall("Outside", {0, 0, 6}, 0.25f, false);
  for (Rigidbody* r : {near, far, outside}) r->AddExplosionForce(10, {0, 0, 0}, 4, 0, ForceMode::VelocityChange);
  // The fade is 1 - distance / radius, measured to the body's centre: 10 * (1 - 1/4) = 7.5 and 10
  // * (1 - 3/4) = 2.5. No step is run, so a velocity change has to be readable at once.
  EXPECT_NEAR(near->Velocity().x, 7.5f, 1e-3f);
  EXPECT_NEAR(far->Velocity().x, 2.5f, 1e-3f);
  EXPECT_EQ(outside->Velocity(), Vector3::Zero());
}

TEST(AngularVelocity, DefaultClampIsSevenAndUnlimitedKeepsTheSpin) {
  TestGame game;
  game.Boot();
  Rigidbody* clamped = MakeBall("Clamped", {0, 0, 0}, 0.5f, false);
  Rigidbody* free = MakeBall("Free", {5, 0, 0}, 0.5f, false);
  free->SetMaxAngularVelocity(Rigidbody::kUnlimited);
  clamped->SetAngularVelocity({0, 50, 0});
  free->SetAngularVelocity({0, 50, 0});
  ManualSimulationScope manual;
  // The clamp is applied after a step, so the speeds are read only then. The free ball may lose a
  // little to angular drag, 0.05 * 0.02 * 50 = 0.05 rad/s, which is inside the 0.1 allowed.
  Physics::Step(0.02f);
  EXPECT_LE(clamped->AngularVelocity().Magnitude(), 7.0f + 1e-4f);
  EXPECT_NEAR(free->AngularVelocity().y, 50.0f, 0.1f);
}

TEST(Constraints, FrozenAxesDoNotMoveOrTurn) {
  TestGame game;
  game.Boot();
  Rigidbody* body = MakeBall("Body", {0, 5, 0});
  body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  body->SetVelocity({1, 0, 0});
  body->AddTorque({0, 100, 0}, ForceMode::VelocityChange);
  game.StepSeconds(0.5);
  EXPECT_NEAR(body->GetTransform()->Position().y, 5.0f, 1e-4f);
  EXPECT_GT(body->GetTransform()->Position().x, 0.3f);
  EXPECT_EQ(body->AngularVelocity(), Vector3::Zero());
  // Lifting the freeze has to let gravity act again: half a second of fall is about 1.23 m, from 5
  // to about 3.77.
  body->SetConstraints(RigidbodyConstraints::None);
  game.StepSeconds(0.5);
  EXPECT_LT(body->GetTransform()->Position().y, 4.0f);
}

// A ball thrown from rest on the floor flies the same arc as one thrown in the air: the half kick
// its resting step still owed gravity does not come off the launch velocity.
TEST(Ballistics, AThrowFromRestOnTheFloorFliesTheFreeArc) {
  for (float dt : {0.02f, 0.01f}) {
    SCOPED_TRACE(dt);
    TestGame game;
    game.Boot();
    Time::SetFixedDeltaTime(dt);
    MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    const Vector3 start(0, 0.5f, 0);
    Rigidbody* ball = MakeBall("Resting", start, 0.5f);
    game.StepSeconds(0.25);
    const Launch launch = BallisticLaunch(ball->Position(), {6, 3, 0}, 4.0f, Physics::Gravity().y);
    ball->SetVelocity(launch.velocity);
    ManualSimulationScope manual;
    // Rounds because 0.6f / dt may land just below a whole number, where the cast alone would lose
    // a step.
    const int steps = static_cast<int>(std::round(0.6f / dt));
    for (int step = 0; step < steps; ++step) ASSERT_TRUE(Physics::Step(dt));
    const float t = static_cast<float>(steps) * dt;
    const float expected = start.y + launch.velocity.y * t + 0.5f * Physics::Gravity().y * t * t;
    // At 0.6 s the ball is still rising, at about 0.5 + 5.32 - 1.77 = 4.05. Losing a half kick of
    // 9.81 * 0.02 / 2 = 0.098 m/s would put it 0.059 m low, or 0.029 m at the shorter step, both
    // beyond the 0.01 allowed.
    EXPECT_NEAR(ball->Position().y, expected, 0.01f);
  }
}

// Before it falls asleep, a body resting on a support reads as still, not as falling at g·Δt/2:
// stillness tests (a stuck ball) read the velocity of bodies that are awake.
TEST(Sleep, AnAwakeBodyRestingOnASupportReadsAsStill) {
  for (float dt : {0.02f, 0.01f}) {
    SCOPED_TRACE(dt);
    TestGame game;
    game.Boot();
    Time::SetFixedDeltaTime(dt);
    MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody* resting = MakeBall("Resting", {0, 0.5f, 0}, 0.5f);
    game.StepSeconds(0.25);
    // A sleeping body reports zero anyway, so the speed check that follows means something only
    // while the body is awake.
    EXPECT_FALSE(resting->IsSleeping());
    // g·Δt/2 would be 0.098 or 0.049 m/s for the two step lengths, both well above this limit.
    EXPECT_LT(resting->Velocity().Magnitude(), 0.01f);
    EXPECT_NEAR(resting->GetTransform()->Position().y, 0.5f, 0.02f);
  }
}

TEST(Sleep, RestingBodyReportsZeroAndADeactivatedBodyKeepsPoseAndVelocity) {
  TestGame game;
  game.Boot();
  MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
  Rigidbody* resting = MakeBall("Resting", {0, 0.6f, 0}, 0.5f);
  Rigidbody* flying = MakeBall("Flying", {5, 20, 0}, 0.25f);
  flying->SetUseGravity(false);
  flying->SetVelocity({0, 0, 2});
  game.StepSeconds(0.5);
  flying->GetGameObject()->SetActive(false);
  const Vector3 pose = flying->GetTransform()->Position();
  // Long enough for the resting ball to fall asleep, and for the flying one to drift 6 m if
  // deactivation did not stop it.
  game.StepSeconds(3);
  EXPECT_TRUE(resting->IsSleeping());
  EXPECT_EQ(resting->Velocity().x, 0.0f);
  EXPECT_EQ(resting->Velocity().y, 0.0f);
  EXPECT_EQ(resting->Velocity().z, 0.0f);
  EXPECT_EQ(resting->AngularVelocity().SqrMagnitude(), 0.0f);
  EXPECT_NEAR(resting->GetTransform()->Position().y, 0.5f, 0.02f);

  flying->GetGameObject()->SetActive(true);
  // Checked before another step runs, so pose and velocity have to be back as soon as the object
  // is active.
  EXPECT_EQ(flying->GetTransform()->Position(), pose);
  EXPECT_NEAR(flying->Velocity().z, 2.0f, 1e-4f);
  game.Step(3);
  EXPECT_GT(flying->GetTransform()->Position().z, pose.z);

  resting->AddForce({0, 0, 1}, ForceMode::VelocityChange);  // a force wakes it
  EXPECT_FALSE(resting->IsSleeping());
}

TEST(PhysicsWorld, GravityDefaultsResetsAtUnloadAndTimeScaleZeroStopsSteps) {
  Content content;
  content.AddScene("A", [](Scene&) {});
  content.AddScene("B", [](Scene&) {});
  TestGame game(content);
  game.Boot();
  EXPECT_EQ(Physics::Gravity(), Vector3(0, -9.81f, 0));
  Physics::SetGravity({0, -20, 0});
  Rigidbody* ball = MakeBall("Ball", {0, 10, 0});
  DontDestroyOnLoad(ball->GetGameObject());
  // At time scale 0 no fixed step comes due, so half a second leaves the ball exactly where it
  // was.
  Time::SetTimeScale(0);
  game.StepSeconds(0.5);
  EXPECT_EQ(ball->GetTransform()->Position(), Vector3(0, 10, 0));
  Time::SetTimeScale(1);
  game.LoadScene("B");
  // Leaving the scene has put back the default. The fall check at the end could not show this,
  // since 9.81 and 20 both take the ball below 9 within 0.5 s.
  EXPECT_EQ(Physics::Gravity(), Vector3(0, -9.81f, 0));
  game.StepSeconds(0.5);
  EXPECT_LT(ball->GetTransform()->Position().y, 9.0f);
}

TEST(PhysicsWorld, ADynamicBodyUnderAStaticParentSimulatesInWorldSpace) {
  TestGame game;
  game.Boot();
  GameObject* parent = GameObject::Create("Parent");
  parent->GetTransform()->SetPosition({10, 0, 0});
  parent->GetTransform()->SetEulerAngles({0, 90, 0});
  GameObject* child = GameObject::Create("Child", parent->GetTransform());
  child->AddComponent<SphereCollider>();
  auto* body = child->AddComponent<Rigidbody>();
  // Given in world axes: read in the parent's frame, which is turned by 90 degrees, the same
  // vector would move the child along z and leave x at 10.
  body->SetVelocity({1, 0, 0});
  body->SetUseGravity(false);
  game.StepSeconds(1);
  const Vector3 p = child->GetTransform()->Position();
  EXPECT_NEAR(p.x, 11.0f, 0.05f);
  EXPECT_NEAR(p.z, 0.0f, 1e-3f);
}

// Poses are written back parents first, whatever order the bodies joined the world in: a child
// written before its moving parent would be dragged along by the parent's write.
TEST(PhysicsWorld, NestedDynamicBodiesMoveLikeFlatOnesInAnyJoiningOrder) {
  for (const bool childFirst : {false, true}) {
    TestGame game;
    game.Boot();
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform()->SetPosition({0, 5, 0});
    GameObject* child = GameObject::Create("Child", parent->GetTransform());
    child->GetTransform()->SetLocalPosition({1, 0, 0});
    GameObject* flat = GameObject::Create("Flat");
    flat->GetTransform()->SetPosition({1, 5, -10});  // far enough not to touch
    child->AddComponent<SphereCollider>()->SetRadius(0.2f);
    parent->AddComponent<SphereCollider>()->SetRadius(0.2f);
    flat->AddComponent<SphereCollider>()->SetRadius(0.2f);
    Rigidbody* parentBody = nullptr;
    Rigidbody* childBody = nullptr;
    if (childFirst) childBody = child->AddComponent<Rigidbody>();
    parentBody = parent->AddComponent<Rigidbody>();
    if (!childFirst) childBody = child->AddComponent<Rigidbody>();
    Rigidbody* flatBody = flat->AddComponent<Rigidbody>();
    Physics::IgnoreCollision(parent->GetComponent<Collider>(), child->GetComponent<Collider>());
    parentBody->SetVelocity({0, 0, 2});  // the parent moves away sideways; the child falls straight
    childBody->SetVelocity({0, 1, 0});
    // Same start velocity as the child but no parent, so this body traces the path the child
    // should follow.
    flatBody->SetVelocity({0, 1, 0});
    game.StepSeconds(1);
    // Takes off the 10 m by which the two started apart along z; what remains is the drift caused
    // by the parent.
    const Vector3 d = child->GetTransform()->Position() - flat->GetTransform()->Position() - Vector3{0, 0, 10};
    EXPECT_LT(d.Magnitude(), 1e-3f) << (childFirst ? "child joined first" : "parent joined first");
    // Shows that the parent did move; had it stood still, there would have been nothing to drag
    // the child along.
    EXPECT_NEAR(parent->GetTransform()->Position().z, 2.0f, 0.02f);
  }
}

TEST(PhysicsBadInput, RefusedValuesLogAndLeaveBodiesAndTransformsFinite) {
  TestGame game;
  game.Boot();
  Rigidbody* body = MakeBall("Body", {0, 1, 0});
  const float nan = std::nanf("");
  const float inf = std::numeric_limits<float>::infinity();
  // The calls are stored here and run one by one in the loop, with their captures held by
  // reference, so body and the constants have to outlive the table. The label only names the case
  // in a failure message and may repeat.
  struct Case {
    const char* what;
    std::function<void()> call;
  } cases[] = {
      {"mass", [&] { body->SetMass(nan); }},
      {"mass", [&] { body->SetMass(0); }},
      {"mass", [&] { body->SetMass(-2); }},
      {"velocity", [&] { body->SetVelocity({nan, 0, 0}); }},
      {"force", [&] { body->AddForce({inf, 0, 0}); }},
      {"torque", [&] { body->AddTorque({0, nan, 0}); }},
      {"position", [&] { body->SetPosition({0, inf, 0}); }},
      {"drag", [&] { body->SetDrag(-1); }},
      {"radius", [&] { body->GetComponent<SphereCollider>()->SetRadius(-1); }},
      {"size", [&] { MakeBox("Box", {}, {1, 1, 1})->GetComponent<BoxCollider>()->SetSize({-1, 1, 1}); }},
      {"gravity", [&] { Physics::SetGravity({0, nan, 0}); }},
      {"step", [&] { Physics::Step(nan); }},
      {"step", [&] { Physics::Step(-1); }},
      {"step", [&] { Physics::Step(0); }},
      {"explosion", [&] { body->AddExplosionForce(nan, {}, 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Emptied for every case, so that the count belongs to one call: exactly one error, neither
    // silence nor a second report.
    game.Log().ClearCaptured();
    game.Log().StartCapture();
    c.call();
    EXPECT_EQ(game.Log().Count(LogLevel::Error), 1u);
  }
  EXPECT_FLOAT_EQ(body->Mass(), 1.0f);
  EXPECT_EQ(Physics::Gravity(), Vector3(0, -9.81f, 0));
  // A NaN or infinity that had got into the body would spread to its pose and velocity once steps
  // are run.
  game.StepSeconds(0.5);
  const Vector3 p = body->GetTransform()->Position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  EXPECT_TRUE(std::isfinite(body->Velocity().y));
}

}  // namespace
}  // namespace engine
