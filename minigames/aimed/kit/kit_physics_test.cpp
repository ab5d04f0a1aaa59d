// The aimed-shot kit's moving hoop, falling-hoop rule, stuck test and follow step, with real physics.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/random/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestGame.h"
#include "minigames/aimed/kit/FallingHoopRule.h"
#include "minigames/aimed/kit/FollowCamera.h"
#include "minigames/aimed/kit/HoopMod15.h"
#include "minigames/aimed/kit/StuckTest.h"

namespace {

using namespace engine;
using engine::testing::TestGame;
using Brisko::BasketballMod15::HoopMod15;

// Steps whole frames until `steps` more physics steps have run.
void StepPhysics(TestGame& game, int steps) {
  // The target is an absolute step count, so the check after the loop also fails when one frame
  // runs two physics steps and overshoots. The frame budget leaves room for frames that run no
  // physics step: 7 steps may take up to 38 frames.
  const int64_t until = Time::FixedStepCount() + steps;
  game.StepUntil([&] { return Time::FixedStepCount() >= until; }, steps * 4 + 10);
  ASSERT_EQ(Time::FixedStepCount(), until);
}

// A hoop object as the scenes build it: a body, a net cloth below, a "Hoop" trigger child. The
// motion tests use a body without gravity that is not kinematic, because the engine derives a
// contact velocity for a kinematic body from any placement; this one shows what the hoop itself gives.
HoopMod15* MakeHoop(float minX, float maxX, float startX, float speed, const Vector3& at = {0, 0, 0},
                    bool kinematic = true) {
  // Created inactive so that the hoop's fields are set before it wakes. The random factor and sign
  // are applied to `speed` during the activation at the end, so callers read the final speed as
  // soon as this returns.
  GameObject* hoop = GameObject::Create("Hoop", nullptr, false);
  hoop->GetTransform()->SetPosition({startX, at.y, at.z});
  auto* body = hoop->AddComponent<Rigidbody>();
  body->SetIsKinematic(kinematic);
  body->SetUseGravity(false);
  // The net must stay the first child and the trigger the second, since a later test fetches the
  // trigger with GetChild(1).
  GameObject::Create("Net", hoop->GetTransform())->AddComponent<Cloth>();
  GameObject* trigger = GameObject::Create("Trigger", hoop->GetTransform());
  trigger->SetTag("Hoop");
  auto* box = trigger->AddComponent<BoxCollider>();
  box->SetIsTrigger(true);
  box->SetSize({1.0f, 0.4f, 1.0f});
  auto* component = hoop->AddComponent<HoopMod15>();
  component->minX = minX;
  component->maxX = maxX;
  component->speed = speed;
  hoop->SetActive(true);
  return component;
}

// Reference wave in double precision, with period 2: up from 0 to 1, then back down. Using floor
// keeps the remainder in 0 … 2 for negative phases too: −0.25 gives r = 1.75 and a result of 0.25,
// where a plain fmod would keep the negative sign.
double Triangle(double phase) {
  const double r = phase - 2.0 * std::floor(phase / 2.0);
  return 1.0 - std::fabs(r - 1.0);
}

struct MotionCase {
  const char* name;
  float minX, maxX, startX, sceneSpeed;
  uint64_t seed;
  int steps;
};

// Works out where the hoop should be from its start phase and drawn speed, and compares that with
// the body after the given number of physics steps. A fixed seed per case makes the draw
// repeatable.
TEST(HoopMotion, TriangleWavePlacementWithTheDrawnFactorAndSign) {
  const MotionCase cases[] = {
      {"inside, forward", -1.0f, 1.0f, 0.0f, 0.5f, 3, 40},
      {"long run into negative phase", -1.0f, 1.0f, -0.5f, 0.8f, 7, 170},
      {"start beyond maxX jumps in on step 1", -1.0f, 1.0f, 5.0f, 0.3f, 11, 1},
      {"start below minX jumps in on step 1", -2.0f, 2.0f, -9.0f, 0.3f, 12, 1},
      {"minX equals maxX", 2.0f, 2.0f, 2.0f, 1.0f, 5, 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame game;
    game.Boot();
    // Predict the engine's draws: the factor first, then the sign.
    Random::InitState(c.seed);
    const float factor = Random::Range(0.8f, 1.1f);
    const float sign = Random::Value() < 0.5f ? -1.0f : 1.0f;
    // Seeding again rewinds the generator, so the hoop draws the very numbers just predicted.
    // Nothing else may draw between this line and the hoop's activation.
    Random::InitState(c.seed);
    HoopMod15* hoop = MakeHoop(c.minX, c.maxX, c.startX, c.sceneSpeed, {0, 1.5f, 4}, false);
    ASSERT_FLOAT_EQ(hoop->speed, c.sceneSpeed * factor * sign);
    EXPECT_GE(std::fabs(hoop->speed / c.sceneSpeed), 0.8f);
    EXPECT_LE(std::fabs(hoop->speed / c.sceneSpeed), 1.1f);

    // The start phase is the hoop's place in its range, clamped: a start at 5 in −1 … 1 gives 3,
    // cut to 1, which is why such a hoop jumps to the range on its first step. Equal limits would
    // divide by zero, so they take phase 0.
    const double phase0 = c.minX == c.maxX ? 0.0 : std::clamp((c.startX - c.minX) / (c.maxX - c.minX), 0.0f, 1.0f);
    StepPhysics(game, c.steps);
    // `speed` counts phase per second, not metres: at 0.5 a full trip from one limit to the other
    // takes 2 s however wide the range is.
    const double phase = phase0 + static_cast<double>(hoop->speed) * Time::FixedDeltaTime() * c.steps;
    const double expected = c.minX + (c.maxX - c.minX) * Triangle(phase);
    const Vector3 at = hoop->rb->Position();
    EXPECT_NEAR(at.x, expected, 1e-4);
    EXPECT_GE(at.x, c.minX - 1e-5f);
    EXPECT_LE(at.x, c.maxX + 1e-5f);
    EXPECT_FLOAT_EQ(at.y, 1.5f);
    EXPECT_FLOAT_EQ(at.z, 4.0f);
    EXPECT_EQ(hoop->rb->Velocity(), Vector3::Zero()) << "placed, never pushed";
  }
}

// Phases a whole period apart must agree: −0.25 and 1.75 both give 0.25, and 2.5 gives the same
// 0.5 as phase 0.5.
TEST(HoopMotion, NegativePhaseRunsTheSameWave) {
  EXPECT_FLOAT_EQ(HoopMod15::TriangleWave(-0.25f), 0.25f);
  EXPECT_FLOAT_EQ(HoopMod15::TriangleWave(-1.0f), 1.0f);
  EXPECT_FLOAT_EQ(HoopMod15::TriangleWave(1.75f), 0.25f);
  EXPECT_FLOAT_EQ(HoopMod15::TriangleWave(2.5f), 0.5f);
}

// A scene speed of zero stays zero whatever factor and sign are drawn, so this test needs no seed.
TEST(HoopMotion, SpeedZeroNeverWritesTheBody) {
  TestGame game;
  game.Boot();
  // A start outside the range would jump in at the first write.
  HoopMod15* hoop = MakeHoop(-1.0f, 1.0f, 5.0f, 0.0f, {}, false);
  StepPhysics(game, 30);
  EXPECT_FLOAT_EQ(hoop->rb->Position().x, 5.0f);
  // The phase is still taken from the start and clamped, (5 + 1) / 2 = 3 becoming 1, although the
  // body itself never moves.
  EXPECT_FLOAT_EQ(hoop->xLerp, 1.0f);
  EXPECT_EQ(hoop->rb->Velocity(), Vector3::Zero());
}

TEST(HoopMotion, AdvanceIsThePhysicsStepAndZeroPlacesTheHoopAtItsPhase) {
  TestGame game;
  game.Boot();
  HoopMod15* stepped = MakeHoop(-1.0f, 1.0f, 0.2f, 0.4f, {0, 2, 3}, false);
  HoopMod15* advanced = MakeHoop(-1.0f, 1.0f, 0.2f, 0.4f, {0, 2, 3}, false);
  // Each hoop drew its own factor and sign on activation, so the speed and phase are copied before
  // the first step to make the two comparable.
  advanced->speed = stepped->speed;
  advanced->xLerp = stepped->xLerp;
  StepPhysics(game, 7);
  // The second hoop took the same seven steps; seven more by hand on it alone.
  for (int i = 0; i < 7; ++i) advanced->Advance(Time::FixedDeltaTime());
  // Both hoops move again here, so the seven steps made by hand remain as the only difference in
  // phase between them.
  StepPhysics(game, 7);
  EXPECT_NEAR(advanced->xLerp - stepped->xLerp, 7 * advanced->speed * Time::FixedDeltaTime(), 1e-6f);
  // Back to the first hoop's phase: Advance(0) places it there.
  advanced->xLerp = stepped->xLerp;
  advanced->Advance(0);
  EXPECT_NEAR(advanced->rb->Position().x, stepped->rb->Position().x, 1e-6f);
}

TEST(HoopNet, StartPointsTheNetAtTheBallColliderAndLeavesItWithoutOne) {
  TestGame game;
  game.Boot();
  GameObject* ball = GameObject::Create("Ball");
  auto* sphere = ball->AddComponent<SphereCollider>();
  // The collider is static state shared by all hoops, so it is set before the hoop exists and read
  // when the hoop starts during the next frame.
  HoopMod15::SetBallCollider(sphere);
  HoopMod15* hoop = MakeHoop(0, 0, 0, 0);
  game.Step();
  ASSERT_EQ(hoop->cloth->SphereColliders().size(), 1u);
  EXPECT_EQ(hoop->cloth->SphereColliders()[0].first.Get(), sphere);
  EXPECT_FALSE(hoop->cloth->SphereColliders()[0].second);

  HoopMod15::ResetBallCollider();
  // The list is emptied by hand first, so that a refresh without a ball collider can be seen to
  // add nothing, not even a null pair.
  hoop->cloth->ClearSphereColliders();
  hoop->RefreshBallCollider();
  EXPECT_TRUE(hoop->cloth->SphereColliders().empty());
}

// --- falling-hoop rule ----------------------------------------------------------------------------

struct BasketProbe : Component {
  // `entries` counts every trigger entry and `baskets` only those the rule accepts. Comparing the
  // two tells an entry that was refused from one that never happened.
  int baskets = 0;
  int entries = 0;
  HoopMod15* lastHoop = nullptr;
  void OnTriggerEnter(Collider& other) override {
    ++entries;
    if (HoopMod15* hoop = Brisko::AimedShot::FallingHoopOf(other, *GetComponent<Rigidbody>())) {
      ++baskets;
      lastHoop = hoop;
    }
  }
};

// The velocity is set on the body before any physics step, so the first step already moves the
// ball. The sphere's radius widens the trigger's reach by 0.1 m above and below.
BasketProbe* LaunchBall(const Vector3& from, const Vector3& velocity, bool gravity) {
  GameObject* ball = GameObject::Create("Ball");
  ball->GetTransform()->SetPosition(from);
  ball->AddComponent<SphereCollider>()->SetRadius(0.1f);
  auto* body = ball->AddComponent<Rigidbody>();
  body->SetUseGravity(gravity);
  body->SetVelocity(velocity);
  return ball->AddComponent<BasketProbe>();
}

struct FallCase {
  const char* name;
  float startY;
  float upSpeed;
  bool gravity;
  int entries;
  int baskets;
};

// Trigger entries are counted along with baskets, so a case with no basket also proves that the
// ball did reach the hoop. In the second case 6 m/s lifts the ball about 1.8 m, from −1 to roughly
// 0.8, clear of the top edge at 0.3, and the fall makes a second entry.
TEST(FallingHoopRule, OnlyAnEntryWhileFallingCounts) {
  // The trigger spans y −0.2 … 0.2 (plus the ball's 0.1 m radius on either side).
  const FallCase cases[] = {
      {"rising straight through counts nothing", -1.0f, 5.0f, false, 1, 0},
      {"rising through, clearing the top and falling back counts once", -1.0f, 6.0f, true, 2, 1},
      // v² = 2·g·d: from −0.5 with 2.8 m/s the apex is at −0.1, inside the trigger.
      {"turning back inside the trigger counts nothing", -0.5f, 2.8f, true, 1, 0},
      {"dropped from above counts once", 1.5f, 0.0f, true, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame game;
    game.Boot();
    HoopMod15* hoop = MakeHoop(0, 0, 0, 0);
    BasketProbe* ball = LaunchBall({0, c.startY, 0}, {0, c.upSpeed, 0}, c.gravity);
    // Two seconds cover the slowest case: the ball thrown up at 6 m/s enters again on its way down
    // after about 0.9 s.
    game.StepSeconds(2.0);
    EXPECT_EQ(ball->entries, c.entries);
    EXPECT_EQ(ball->baskets, c.baskets);
    if (c.baskets > 0) {
      EXPECT_EQ(ball->lastHoop, hoop);
    }
  }
}

TEST(FallingHoopRule, AnUntaggedTriggerOrOneWithoutAHoopParentGivesNone) {
  TestGame game;
  game.Boot();
  GameObject* loose = GameObject::Create("Loose");
  // This box carries the right tag but has no hoop above it, and the body is already falling, so
  // the missing parent is the only reason left for a null result.
  loose->SetTag("Hoop");
  auto* looseBox = loose->AddComponent<BoxCollider>();
  GameObject* ball = GameObject::Create("Ball");
  auto* body = ball->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  body->SetVelocity({0, -1, 0});
  EXPECT_EQ(Brisko::AimedShot::FallingHoopOf(*looseBox, *body), nullptr);

  HoopMod15* hoop = MakeHoop(0, 0, 0, 0);
  auto* trigger = hoop->GetTransform()->GetChild(1)->GetGameObject()->GetComponent<BoxCollider>();
  EXPECT_EQ(Brisko::AimedShot::FallingHoopOf(*trigger, *body), hoop);
  // The same trigger and body were accepted one line earlier; only the tag changes, so the tag
  // alone decides this result.
  trigger->GetGameObject()->SetTag("Untagged");
  EXPECT_EQ(Brisko::AimedShot::FallingHoopOf(*trigger, *body), nullptr);
}

// --- stuck test -----------------------------------------------------------------------------------

TEST(StuckTest, StrictlyAboveTwoSecondsOnTheFloatSum) {
  constexpr float step = 1.0f / 64.0f;  // exact in binary: 128 steps sum to exactly 2
  Brisko::AimedShot::StuckTest test;
  // The 128th step brings the sum to exactly 2, which must still be refused because the comparison
  // is strict.
  for (int i = 0; i < 128; ++i) ASSERT_FALSE(test.Step(0.0f, step)) << "step " << i;
  EXPECT_EQ(test.ballStuckTime, 2.0f);
  EXPECT_TRUE(test.Step(0.0009f, step)) << "the next slow step makes it stuck";
  EXPECT_FALSE(test.Step(0.001f, step)) << "0.001 is not slow";
  EXPECT_EQ(test.ballStuckTime, 0.0f);
  // The fast step cleared the sum, so this slow one starts from 1/64 s: being stuck is not
  // remembered.
  EXPECT_FALSE(test.Step(0.0f, step));
}

// --- follow step ----------------------------------------------------------------------------------

TEST(FollowCameraStep, MovesTowardTheOffsetAndTurnsOnlyWhenAsked) {
  TestGame game;
  game.Boot();
  GameObject* cameraObject = GameObject::Create("Camera");
  Brisko::AimedShot::FollowCamera follow;
  follow.cameraTR = cameraObject->GetTransform();
  // The camera's goal is the ball's position plus this offset: (0, 0, 10) + (0, 1, −4) = (0, 1,
  // 6).
  follow.cameraOffset = {0, 1, -4};
  const Vector3 ball{0, 0, 10};
  const Quaternion before = cameraObject->GetTransform()->Rotation();

  Brisko::AimedShot::StepFollowCamera(follow, ball, {0, 0, 20}, 0.02f, false);
  // Lerp factor 10 × 0.02 = 0.2 toward (0, 1, 6); the distance lerp is 0, so the speed is ignored.
  EXPECT_NEAR(cameraObject->GetTransform()->Position().z, 1.2f, 1e-5);
  EXPECT_NEAR(cameraObject->GetTransform()->Position().y, 0.2f, 1e-5);
  EXPECT_NEAR(Quaternion::Angle(before, cameraObject->GetTransform()->Rotation()), 0.0f, 1e-3);

  follow.cameraFollowDistanceLerp = 1;  // offset × max(1, |v| × 1.5) = × 30
  // Back to the origin, so the expected position is again just the lerp factor times the goal.
  cameraObject->GetTransform()->SetPosition({0, 0, 0});
  Brisko::AimedShot::StepFollowCamera(follow, ball, {0, 0, 20}, 0.02f, true);
  // With a speed of 20 the offset is multiplied by 30, so its z of −4 becomes −120. The goal is z
  // = 10 − 120 = −110, and a fifth of the way there is −22.
  EXPECT_NEAR(cameraObject->GetTransform()->Position().z, 0.2f * (10 - 120), 1e-3);
  const Vector3 toBall = (ball - cameraObject->GetTransform()->Position()).Normalized();
  const float turnedBy = Quaternion::Angle(before, cameraObject->GetTransform()->Rotation());
  // The full turn to face the ball from the camera's new place. The step must turn some way
  // towards it without passing it, so only the two bounds are checked.
  const float wanted = Quaternion::Angle(before, Quaternion::LookRotation(toBall));
  EXPECT_GT(turnedBy, 0.0f);
  EXPECT_LT(turnedBy, wanted + 1e-3f);
}

}  // namespace
