// Contacts made and lost inside one step, and continuous detection against thin walls.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/physics/physics_test_helpers.h"

namespace engine {
namespace {

using physics_test::MakeBall;
using physics_test::MakeBox;
using testing::TestGame;

// Collision enters and exits with the fixed step and the relative velocity they came with.
struct ContactLog : Component {
  struct Entry {
    bool enter;
    int64_t step;
    Vector3 relativeVelocity;
  };
  std::vector<Entry> log;
  void OnCollisionEnter(const Collision& c) override { log.push_back({true, Time::FixedStepCount(), c.relativeVelocity}); }
  void OnCollisionExit(const Collision& c) override { log.push_back({false, Time::FixedStepCount(), c.relativeVelocity}); }
};

void ExpectOneEnterThenOneExit(const ContactLog& log, const Vector3& relativeVelocity) {
  ASSERT_EQ(log.log.size(), 2u);
  EXPECT_TRUE(log.log[0].enter);
  EXPECT_FALSE(log.log[1].enter);
  EXPECT_EQ(log.log[1].step, log.log[0].step + 1);  // the exit comes at the very next step
  EXPECT_LT((log.log[0].relativeVelocity - relativeVelocity).Magnitude(), 0.05f)
      << log.log[0].relativeVelocity.x << ", " << log.log[0].relativeVelocity.y << ", " << log.log[0].relativeVelocity.z;
}

TEST(InStepContacts, APairThatTouchesAndPartsWithinOneStepGetsItsEnterThenItsExit) {
  struct Case {
    const char* what;
    // Builds the scene, returns the ball and the other object; the touch happens at the next step.
    std::function<std::pair<Rigidbody*, GameObject*>(TestGame&)> build;
    Vector3 ballSees;  // relative velocity (other − ball) in the ball's enter
  } cases[] = {
      {"spawned on a floor, leaving upwards",
       [](TestGame&) {
         GameObject* floor = MakeBox("Floor", {0, -0.5f, 0}, {4, 1, 4});
         Rigidbody* ball = MakeBall("Ball", {0, 0.25f, 0}, 0.25f, false);
         ball->SetVelocity({0, 5, 0});
         return std::make_pair(ball, floor);
       },
       {0, -5, 0}},
      {"teleported onto a box edge, leaving diagonally",
       [](TestGame& game) {
         GameObject* box = MakeBox("Box", {0, 0, 0}, {1, 1, 1});
         Rigidbody* ball = MakeBall("Ball", {5, 5, 0}, 0.25f, false);
         game.Step(2);
         // 5 cm into the edge: Bullet rounds box edges by the shape's margin.
         const float out = 0.2f / std::sqrt(2.0f);
         ball->SetPosition({0.5f + out, 0.5f + out, 0});
         ball->SetVelocity({4, 4, 0});
         return std::make_pair(ball, box);
       },
       {-4, -4, 0}},
      {"struck by a fast kinematic paddle",
       [](TestGame& game) {
         GameObject* paddle = MakeBox("Paddle", {-1, 0, 0}, {0.2f, 1, 1});
         auto* body = paddle->AddComponent<Rigidbody>();
         body->SetIsKinematic(true);
         Rigidbody* ball = MakeBall("Ball", {0, 0, 0}, 0.25f, false);
         game.Step(2);
         body->MovePosition({-0.3f, 0, 0});  // 0.7 m in one step: 35 m/s
         return std::make_pair(ball, paddle);
       },
       {35, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame game;
    game.Boot();
    auto [ball, other] = c.build(game);
    auto* ballLog = ball->GetGameObject()->AddComponent<ContactLog>();
    auto* otherLog = other->AddComponent<ContactLog>();
    ASSERT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
    game.Step(6);
    ExpectOneEnterThenOneExit(*ballLog, c.ballSees);
    ExpectOneEnterThenOneExit(*otherLog, c.ballSees * -1.0f);
  }
}

TEST(InStepContacts, ARestingPairStillEndsAtTheStepItPartsAndTriggersKeepTheAfterStepRule) {
  TestGame game;
  game.Boot();
  GameObject* floor = MakeBox("Floor", {0, -0.5f, 0}, {4, 1, 4});
  Rigidbody* ball = MakeBall("Ball", {0, 0.25f, 0}, 0.25f, false);
  auto* log = ball->GetGameObject()->AddComponent<ContactLog>();
  game.Step(3);
  ASSERT_EQ(log->log.size(), 1u);  // resting: one enter, no exit yet
  ball->SetVelocity({0, 5, 0});
  game.Step(1);
  const int64_t parted = Time::FixedStepCount();
  game.Step(3);
  ASSERT_EQ(log->log.size(), 2u);
  EXPECT_FALSE(log->log[1].enter);
  EXPECT_EQ(log->log[1].step, parted);
  (void)floor;

  // A trigger the ball is teleported into and out of between two steps sees nothing.
  physics_test::Recorder* volumeLog = MakeBox("Volume", {10, 0, 0}, {1, 1, 1}, true)->AddComponent<physics_test::Recorder>();
  ball->SetVelocity({100, 0, 0});
  ball->SetPosition({9.6f, 0, 0});  // in the volume when the step begins, past it after
  game.Step(3);
  EXPECT_TRUE(volumeLog->log.empty());
}


// A 0.12 m ball shot at a 5 cm static wall; returns the farthest x its centre reached.
float FarthestAgainstAThinWall(TestGame& game, Rigidbody* ball, float speed) {
  MakeBox("Wall", {0, 0, 0}, {0.05f, 2, 2});
  ball->SetVelocity({speed, 0, 0});
  float farthest = ball->GetTransform()->Position().x;
  for (int i = 0; i < 30; ++i) {
    game.Step(1);
    farthest = std::max(farthest, ball->GetTransform()->Position().x);
  }
  return farthest;
}

TEST(ContinuousDetection, AFastBallInAnyContinuousModeStopsAtAThinWall) {
  const CollisionDetectionMode modes[] = {CollisionDetectionMode::Continuous, CollisionDetectionMode::ContinuousDynamic,
                                          CollisionDetectionMode::ContinuousSpeculative};
  for (CollisionDetectionMode mode : modes) {
    for (float speed : {10.0f, 20.0f, 50.0f}) {
      SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(mode) << " at " << speed << " m/s");
      TestGame game;
      game.Boot();
      Rigidbody* ball = MakeBall("Ball", {-1.5f, 0, 0}, 0.12f, false);
      ball->SetCollisionDetectionMode(mode);
      auto* log = ball->GetGameObject()->AddComponent<ContactLog>();
      EXPECT_LT(FarthestAgainstAThinWall(game, ball, speed), 0.0f);
      ASSERT_FALSE(log->log.empty());
      EXPECT_TRUE(log->log[0].enter);
    }
  }
}

TEST(ContinuousDetection, ACentredChildColliderCountsAndSeveralCollidersKeepTheirCompound) {
  TestGame game;
  game.Boot();
  // The sphere on a child object at the body's centre: still one primitive at the centre.
  GameObject* holder = GameObject::Create("Holder");
  holder->GetTransform()->SetPosition({-1.5f, 0, 0});
  auto* body = holder->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  body->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
  GameObject* child = GameObject::Create("Sphere", holder->GetTransform());
  child->AddComponent<SphereCollider>()->SetRadius(0.12f);
  EXPECT_LT(FarthestAgainstAThinWall(game, body, 50), 0.0f);

  // Two colliders: a compound that still collides and reports as one body.
  TestGame again;
  again.Boot();
  Rigidbody* pair = MakeBall("Pair", {0, 2, 0}, 0.25f);
  GameObject* second = GameObject::Create("Second", pair->GetTransform());
  second->GetTransform()->SetLocalPosition({0.5f, 0, 0});
  second->AddComponent<SphereCollider>()->SetRadius(0.25f);
  MakeBox("Floor", {0, -0.5f, 0}, {4, 1, 4});
  again.StepSeconds(2);
  EXPECT_NEAR(pair->GetTransform()->Position().y, 0.25f, 0.02f);
  EXPECT_EQ(pair->Colliders().size(), 2u);
}

TEST(ContinuousDetection, AZeroSizeOrNaNColliderLogsOnceAndStaysDiscrete) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    Vector3 scale;
    std::function<void(GameObject&)> addCollider;
  } cases[] = {
      {"zero radius", {1, 1, 1}, [](GameObject& o) { o.AddComponent<SphereCollider>()->SetRadius(0); }},
      {"zero scale", {0, 0, 0}, [](GameObject& o) { o.AddComponent<SphereCollider>()->SetRadius(0.12f); }},
      {"NaN scale", {nan, 1, 1}, [](GameObject& o) { o.AddComponent<SphereCollider>()->SetRadius(0.12f); }},
      {"flat box", {1, 1, 1}, [](GameObject& o) { o.AddComponent<BoxCollider>()->SetSize({1, 0, 1}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame game;
    game.Boot();
    GameObject* o = GameObject::Create("Ball");
    o->GetTransform()->SetPosition({-1.5f, 5, 0});
    o->GetTransform()->SetLocalScale(c.scale);
    c.addCollider(*o);
    auto* ball = o->AddComponent<Rigidbody>();
    ball->SetUseGravity(false);
    game.Log().StartCapture();
    ball->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
    ball->SetVelocity({50, 0, 0});
    game.Step(5);
    ball->SetMass(2);  // a rebuild of the body's mass and shape does not log again
    ball->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
    game.Step(5);
    size_t warnings = 0;
    for (const LogEntry& e : game.Log().Captured()) warnings += e.message.find("discrete detection") != std::string::npos;
    EXPECT_EQ(warnings, 1u);
    EXPECT_EQ(ball->GetCollisionDetectionMode(), CollisionDetectionMode::ContinuousDynamic);  // the setting is kept
  }
}

}  // namespace
}  // namespace engine
