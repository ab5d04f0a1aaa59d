// Trigger and collision callbacks: pairs, receivers, enabling rules, filtering and manual stepping.
#include <gtest/gtest.h>

#include "engine/physics/physics_test_helpers.h"

namespace engine {
namespace {

using physics_test::MakeBall;
using physics_test::MakeBox;
using physics_test::Recorder;
using testing::TestGame;

// The trigger sits on a child without a body of its own, so it belongs to the holder's kinematic
// body and its events reach the holder's recorder. The ball, in turn, is told the collider's own
// object, hence enter:Volume and not enter:Holder.
TEST(Triggers, ChildTriggerOfKinematicBodyReportsEnterStaysExitToTheBodysObject) {
  TestGame game;
  game.Boot();
  GameObject* holder = GameObject::Create("Holder");
  holder->AddComponent<Rigidbody>()->SetIsKinematic(true);
  auto* holderLog = holder->AddComponent<Recorder>();
  GameObject* volume = GameObject::Create("Volume", holder->GetTransform());
  auto* box = volume->AddComponent<BoxCollider>();
  box->SetSize({2, 1, 2});
  box->SetIsTrigger(true);
  // The box reaches y = ±0.5 and the ball's radius is 0.25, so they overlap while the centre is
  // between 0.75 and -0.75. In a fall from 2 that lasts from about 0.50 s to 0.75 s, some twelve
  // steps of 0.02 s.
  Rigidbody* ball = MakeBall("Ball", {0, 2, 0});
  auto* ballLog = ball->GetGameObject()->AddComponent<Recorder>();

  game.StepSeconds(2);
  ASSERT_EQ(holderLog->Count("enter:Ball"), 1);
  ASSERT_EQ(holderLog->Count("exit:Ball"), 1);
  EXPECT_EQ(ballLog->Count("enter:Volume"), 1);
  EXPECT_EQ(ballLog->Count("exit:Volume"), 1);
  // One stay on every step strictly between the enter and the exit.
  int64_t enterStep = -1, exitStep = -1, lastStay = -1;
  int stays = 0;
  for (auto& e : holderLog->log) {
    if (e.what == "enter:Ball") enterStep = e.step;
    if (e.what == "exit:Ball") exitStep = e.step;
    if (e.what == "stay:Ball") {
      if (lastStay >= 0) {
        EXPECT_EQ(e.step, lastStay + 1);
      }
      lastStay = e.step;
      ++stays;
    }
  }
  EXPECT_GT(stays, 2);
  // With an enter on step 26 and an exit on step 38, stays fall on 27 to 37, which is 38 - 26 - 1
  // = 11. A stay sent along with the enter or the exit would make the count too high.
  EXPECT_EQ(stays, exitStep - enterStep - 1);
}

// A trigger pair is reported when at least one side is a trigger and at least one has a body,
// kinematic or not. Near x = 5 the trigger has no body and the ball does; near x = 20 three
// overlapping boxes cover the other combinations.
TEST(Triggers, PairTableNeedsATriggerAndABody) {
  TestGame game;
  game.Boot();
  Rigidbody* ball = MakeBall("Ball", {5, 0, 0}, 0.5f, false);
  auto* ballLog = ball->GetGameObject()->AddComponent<Recorder>();
  GameObject* mover = MakeBox("Mover", {0, 0, 0}, {1, 1, 1}, true);  // no body, moved by its transform
  auto* moverLog = mover->AddComponent<Recorder>();
  GameObject* kinematic = MakeBox("Kinematic", {20, 0, 0}, {1, 1, 1});
  kinematic->AddComponent<Rigidbody>()->SetIsKinematic(true);
  auto* kinematicLog = kinematic->AddComponent<Recorder>();
  // Kinematic spans x from 19.5 to 20.5 and the wall from 20 to 21, so they overlap by 0.5. With
  // no trigger and no dynamic body between them, neither side may get a hit.
  GameObject* wall = MakeBox("Wall", {20.5f, 0, 0}, {1, 1, 1});
  auto* wallLog = wall->AddComponent<Recorder>();
  GameObject* staticTrigger = MakeBox("StaticTrigger", {20, 0, 0}, {1, 1, 1}, true);
  auto* staticTriggerLog = staticTrigger->AddComponent<Recorder>();

  // The trigger is still five metres away during these steps, so the later enter has to come from
  // the transform write, which the world must pick up even for a collider without a body.
  game.Step(3);
  mover->GetTransform()->SetPosition({5, 0, 0});
  game.Step(3);
  EXPECT_EQ(ballLog->Count("enter:Mover"), 1);
  EXPECT_EQ(moverLog->Count("enter:Ball"), 1);
  EXPECT_TRUE(wallLog->log.empty());
  EXPECT_EQ(kinematicLog->CountPrefix("hit"), 0);
  EXPECT_EQ(kinematicLog->Count("enter:StaticTrigger"), 1);  // kinematic body + trigger: reports
  EXPECT_EQ(staticTriggerLog->Count("enter:Wall"), 0);       // no body: never
}

TEST(Triggers, DisabledComponentsGetNothingAndReenablingReportsEnterWithoutExit) {
  TestGame game;
  game.Boot();
  GameObject* volume = MakeBox("Volume", {0, 0, 0}, {2, 2, 2}, true);
  auto* on = volume->AddComponent<Recorder>();
  auto* off = volume->AddComponent<Recorder>();
  off->SetEnabled(false);
  MakeBall("Ball", {0, 0, 0}, 0.25f, false);
  game.Step(2);
  EXPECT_EQ(on->Count("enter:Ball"), 1);
  EXPECT_TRUE(off->log.empty());

  auto* box = volume->GetComponent<BoxCollider>();
  box->SetEnabled(false);
  game.Step(3);
  EXPECT_EQ(on->Count("exit:Ball"), 0);
  // Marks the end of the log, so that log[before] is the first entry after the collider returns.
  // It has to be an enter: a stay there would mean that the pair had outlived the disabling.
  const size_t before = on->log.size();
  box->SetEnabled(true);
  game.Step(1);
  ASSERT_GT(on->log.size(), before);
  EXPECT_EQ(on->log[before].what, "enter:Ball");
  EXPECT_EQ(on->Count("enter:Ball"), 2);

  volume->SetActive(false);  // deactivation drops the pair silently too
  game.Step(2);
  volume->SetActive(true);
  game.Step(1);
  EXPECT_EQ(on->Count("exit:Ball"), 0);
  EXPECT_EQ(on->Count("enter:Ball"), 3);
  EXPECT_TRUE(off->log.empty());
}

// The hoop slides at 2 m/s from x = -2. With half widths of 0.25 and 0.5 it meets the detector at
// x = -0.75 after about 0.63 s and leaves it at 0.75 after about 1.38 s, so one enter and one exit
// fit into the 2.5 s.
TEST(Triggers, KinematicBodyMovedEveryFrameLikeATweenCrossesATrigger) {
  struct Slide : Component {
    void Update() override {
      Vector3 p = GetTransform()->Position();
      p.x += 2.0f * Time::DeltaTime();
      GetTransform()->SetPosition(p);
    }
  };
  TestGame game;
  game.Boot();
  GameObject* hoop = MakeBox("Hoop", {-2, 0, 0}, {0.5f, 0.5f, 0.5f});
  hoop->AddComponent<Rigidbody>()->SetIsKinematic(true);
  hoop->AddComponent<Slide>();
  GameObject* detector = MakeBox("Detector", {0, 0, 0}, {1, 1, 1}, true);
  auto* log = detector->AddComponent<Recorder>();
  game.StepSeconds(2.5);
  EXPECT_EQ(log->Count("enter:Hoop"), 1);
  EXPECT_EQ(log->Count("exit:Hoop"), 1);
}

TEST(Collisions, RelativeVelocityIsOtherMinusSelfAndCarriesContactData) {
  TestGame game;
  game.Boot();
  Rigidbody* ball = MakeBall("Ball", {0, 0, 0}, 0.25f, false);
  ball->SetVelocity({0, 0, 5});
  auto* ballLog = ball->GetGameObject()->AddComponent<Recorder>();
  GameObject* wall = MakeBox("Wall", {0, 0, 3}, {4, 4, 1});
  auto* wallLog = wall->AddComponent<Recorder>();
  game.StepSeconds(1);
  ASSERT_EQ(ballLog->Count("hit:Wall"), 1);
  ASSERT_EQ(wallLog->Count("hit:Ball"), 1);
  // Wall minus ball is 0 - 5 = -5, and the wall gets the opposite sign. The figure has to be taken
  // before the contact is solved, because solving it changes the ball's velocity.
  EXPECT_NEAR(ballLog->lastCollision.relativeVelocity.z, -5.0f, 1e-3f);
  EXPECT_NEAR(wallLog->lastCollision.relativeVelocity.z, 5.0f, 1e-3f);
  EXPECT_EQ(ballLog->lastCollision.gameObject, wall);
  EXPECT_EQ(wallLog->lastCollision.rigidbody, ball);
  ASSERT_GE(ballLog->lastCollision.contactCount, 1);
  const ContactPoint& c = ballLog->lastCollision.GetContact(0);
  EXPECT_NEAR(c.normal.z, -1.0f, 1e-3f);  // pushes the ball back
  EXPECT_NEAR(c.point.z, 2.5f, 0.05f);
  EXPECT_NEAR(wallLog->lastCollision.GetContact(0).normal.z, 1.0f, 1e-3f);
}

TEST(Collisions, SwitchingAFloorToTriggerAtRunTimeLetsTheBallFallThrough) {
  TestGame game;
  game.Boot();
  GameObject* floor = MakeBox("Floor", {0, -0.5f, 0}, {4, 1, 4});
  auto* floorLog = floor->AddComponent<Recorder>();
  Rigidbody* ball = MakeBall("Ball", {0, 0.5f, 0});
  game.StepSeconds(1);
  EXPECT_EQ(floorLog->Count("hit:Ball"), 1);
  EXPECT_NEAR(ball->GetTransform()->Position().y, 0.25f, 0.02f);
  // The ball is resting on the floor here, so a settled contact has to turn into a trigger pair.
  // The underside is at y = -1 and the ball is clear of it below -1.25, after about 0.55 s of
  // fall, so the exit also comes within the second.
  floor->GetComponent<BoxCollider>()->SetIsTrigger(true);
  game.StepSeconds(1);
  EXPECT_LT(ball->GetTransform()->Position().y, -1.5f);
  EXPECT_EQ(floorLog->Count("enter:Ball"), 1);
  EXPECT_EQ(floorLog->Count("exit:Ball"), 1);
}

TEST(Collisions, BounceNeedsTwoMetresPerSecondOfClosingSpeed) {
  // Impact speed is sqrt(2 * 9.81 * drop): about 6.3 m/s for 2 m and 1.4 m/s for 0.1 m, one on
  // each side of the limit. Bounciness is the same in both runs, so only the speed decides.
  for (float drop : {2.0f, 0.1f}) {
    SCOPED_TRACE(drop);
    TestGame game;
    game.Boot();
    MakeBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
    Rigidbody* ball = MakeBall("Ball", {0, 0.25f + drop, 0});
    ball->GetComponent<SphereCollider>()->Material().bounciness = 1;
    ball->GetComponent<SphereCollider>()->Material().bounceCombine = PhysicMaterialCombine::Maximum;
    float maxUp = 0;
    bool landed = false;
    for (int i = 0; i < 120; ++i) {
      game.Step(1);
      if (ball->GetTransform()->Position().y < 0.3f) landed = true;
      if (landed) maxUp = std::max(maxUp, ball->Velocity().y);
    }
    if (drop > 1) {
      EXPECT_GT(maxUp, 4.0f);
    } else {
      EXPECT_LT(maxUp, 0.3f);
    }
  }
}

TEST(Filtering, LayerRulesAndIgnorePairsSurviveLoadsAndDeactivation) {
  Content content;
  content.AddScene("First", [](Scene&) {});
  content.AddScene("Second", [](Scene&) {});
  TestGame game(content);
  game.Boot();
  const int a = 8, b = 9;
  Physics::IgnoreLayerCollision(a, b);
  Rigidbody* c = MakeBall("C", {10, 1, 0});
  GameObject* d = MakeBox("D", {10, -0.5f, 0}, {4, 1, 4});
  DontDestroyOnLoad(c->GetGameObject());
  DontDestroyOnLoad(d);
  // Holds C at y = 1 through the load and the deactivation, so that its fall starts only after the
  // ignored pair has been through both.
  c->SetUseGravity(false);
  Physics::IgnoreCollision(c->GetComponent<Collider>(), d->GetComponent<Collider>());
  game.LoadScene("Second");

  Rigidbody* ballA = MakeBall("A", {0, 1, 0});
  ballA->GetGameObject()->SetLayer(a);
  GameObject* floorB = MakeBox("B", {0, -0.5f, 0}, {4, 1, 4});
  floorB->SetLayer(b);
  // The control pair has the same shapes but no rule against it. Its ball coming to rest at 0.25
  // shows that such a floor does stop a ball.
  Rigidbody* control = MakeBall("Control", {-10, 1, 0});
  MakeBox("ControlFloor", {-10, -0.5f, 0}, {4, 1, 4});

  c->GetGameObject()->SetActive(false);
  game.Step(1);
  c->GetGameObject()->SetActive(true);
  c->SetUseGravity(true);
  game.StepSeconds(1.5);
  EXPECT_LT(ballA->GetTransform()->Position().y, -2.0f);
  EXPECT_LT(c->GetTransform()->Position().y, -2.0f);
  EXPECT_NEAR(control->GetTransform()->Position().y, 0.25f, 0.05f);
  EXPECT_TRUE(Physics::GetIgnoreCollision(c->GetComponent<Collider>(), d->GetComponent<Collider>()));
}

TEST(Filtering, IgnoredPairsNeitherCollideNorTrigger) {
  TestGame game;
  game.Boot();
  Rigidbody* ball = MakeBall("Ball", {0, 0, 0}, 0.25f, false);
  auto* log = ball->GetGameObject()->AddComponent<Recorder>();
  GameObject* volume = MakeBox("Volume", {0, 0, 0}, {1, 1, 1}, true);
  Physics::IgnoreCollision(ball->GetComponent<Collider>(), volume->GetComponent<Collider>());
  game.Step(3);
  EXPECT_TRUE(log->log.empty());
  // Ball and volume have overlapped all along and neither moves, so the enter has to come from
  // lifting the rule itself, not from a new approach.
  Physics::IgnoreCollision(ball->GetComponent<Collider>(), volume->GetComponent<Collider>(), false);
  game.Step(2);
  EXPECT_EQ(log->Count("enter:Volume"), 1);
}

TEST(ManualStep, DeliversContactsInsideTheCallWithoutFixedStepHandlers) {
  struct Driver : Component {
    Recorder* log = nullptr;
    int fixedUpdates = 0;
    int entersBefore = -1, entersAfter = -1, fixedBefore = -1, fixedAfter = -1;
    int64_t countBefore = -1, countAfter = -1;
    bool done = false;
    bool result = false;
    void FixedUpdate() override { ++fixedUpdates; }
    void Update() override {
      if (done) return;
      done = true;
      entersBefore = log->Count("enter:Ball");
      fixedBefore = fixedUpdates;
      countBefore = Time::FixedStepCount();
      // Free fall over 0.5 s is about 1.23 m, which takes the ball from y = 1 to about -0.23,
      // inside the volume. The count is read straight after the call, so the enter has to be
      // delivered before Step returns.
      result = Physics::Step(0.5f);
      entersAfter = log->Count("enter:Ball");
      fixedAfter = fixedUpdates;
      countAfter = Time::FixedStepCount();
    }
  };
  TestGame game;
  game.Boot();
  Physics::SetAutoSimulation(false);
  GameObject* volume = MakeBox("Volume", {0, 0, 0}, {1, 1, 1}, true);
  auto* log = volume->AddComponent<Recorder>();
  Rigidbody* ball = MakeBall("Ball", {0, 1, 0});
  game.Step(5);
  EXPECT_EQ(ball->GetTransform()->Position(), Vector3(0, 1, 0));  // automatic stepping is off
  auto* driver = GameObject::Create("Driver")->AddComponent<Driver>();
  driver->log = log;
  game.Step(1);
  // Has to be checked first: the before and after fields all start at -1, so the last two
  // equalities below would also hold if Update had not run.
  ASSERT_TRUE(driver->done);
  EXPECT_TRUE(driver->result);
  EXPECT_EQ(driver->entersBefore, 0);
  EXPECT_EQ(driver->entersAfter, 1);
  EXPECT_EQ(driver->fixedBefore, driver->fixedAfter);
  EXPECT_EQ(driver->countBefore, driver->countAfter);
  Physics::SetAutoSimulation(true);
}

TEST(ManualStep, ScopeRestoresTheSwitchWhenAnExceptionLeaves) {
  TestGame game;
  game.Boot();
  try {
    // A local of the try block, so its destructor runs while the exception unwinds, before the
    // handler is entered.
    ManualSimulationScope manual;
    EXPECT_FALSE(Physics::AutoSimulation());
    throw std::runtime_error("boom");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(Physics::AutoSimulation());
}

TEST(ManualStep, AStepFromInsideAContactCallbackIsRefused) {
  struct Nested : Component {
    // Starts as true, so that false can only have come from the nested Step.
    bool result = true;
    void OnTriggerEnter(Collider&) override { result = Physics::Step(0.02f); }
  };
  TestGame game;
  game.Boot();
  GameObject* volume = MakeBox("Volume", {0, 0, 0}, {1, 1, 1}, true);
  auto* nested = volume->AddComponent<Nested>();
  MakeBall("Ball", {0, 0, 0}, 0.25f, false);
  game.Step(2);
  EXPECT_FALSE(nested->result);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "inside a physics step"));
}

TEST(PhysicsLifecycle, DestroyingAColliderInsideACallbackIsSafeAndForgetsItsPairs) {
  struct Eater : Component {
    void OnTriggerEnter(Collider& other) override { Destroy(other.GetGameObject()); }
  };
  TestGame game;
  game.Boot();
  GameObject* volume = MakeBox("Volume", {0, 0, 0}, {2, 2, 2}, true);
  volume->AddComponent<Eater>();
  auto* log = volume->AddComponent<Recorder>();
  // The centres lie at x = 0, 0.2 and 0.4 in a volume that reaches to 1, so all three balls
  // overlap it from the start and can be destroyed while events for the others are still due.
  for (int i = 0; i < 3; ++i) MakeBall("Ball", {0.2f * static_cast<float>(i), 0, 0}, 0.2f, false);
  game.Step(3);
  EXPECT_EQ(log->Count("enter:Ball"), 3);
  EXPECT_EQ(log->Count("exit:Ball"), 0);
  EXPECT_EQ(GameObject::Find("Ball"), nullptr);
  EXPECT_FALSE(game.Log().Contains(LogLevel::Error, ""));
}

}  // namespace
}  // namespace engine
