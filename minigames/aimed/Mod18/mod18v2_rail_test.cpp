// The rail scene's ball: the contact search, the catch gates on the scene's own rail, the ride and
// its release, the enlarged sphere and the hidden counter.
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/device/Haptics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "minigames/aimed/Mod18/BallMod18v2.h"
#include "minigames/aimed/Mod18/Mod18v2Path.h"
#include "minigames/aimed/Mod18/mod18_test_support.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace {

using namespace mod18_test;

// The rail shot: the centre slingshot, full pull, x 1.55.
constexpr float kRailAim = 1.55f;

BallMod18v2* RailBall(Mod18Game& game) { return game.CurrentBall()->GetGameObject()->GetComponent<BallMod18v2>(); }
Collider* Rail() { return GameObject::Find("Rail")->GetComponent<Collider>(); }
SphereCollider* SphereOf(BallMod18v2* ball) { return ball->GetGameObject()->GetComponent<SphereCollider>(); }

// Ten samples 0.1 apart along +z from the origin.
std::vector<Vector3> StraightSamples() {
  std::vector<Vector3> samples;
  for (int i = 0; i < 10; ++i) samples.push_back({0, 0, 0.1f * static_cast<float>(i)});
  return samples;
}

TEST(Mod18v2Ball, BothScenesAreRegisteredUnderTheRegistrysNames) {
  Content content;
  AddMod18Scenes(content);
  std::vector<std::string> names;
  for (const auto& scene : content.scenes) names.push_back(scene.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Mod18", "Mod18v2"}));
  EXPECT_EQ(Mod18v2Table().levels.size(), 5u);
  EXPECT_EQ(Mod18Table().levels.size(), 4u);
}

TEST(Mod18v2Ball, FindClosestContactPointOverAStraightPath) {
  Mod18Game game(Mod18v2Options(0));
  ASSERT_TRUE(game.WaitReady());
  BallMod18v2* ball = RailBall(game);
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->animSamples.size(), 10u) << "sampled at the start";
  ball->animSamples = StraightSamples();
  struct Case {
    const char* name;
    Vector3 hit;
    float t;
    Vector3 direction;
    Vector3 point;
  };
  const float step = 0.3f / 10;  // normalised time between samples
  const Case cases[] = {
      {"at sample 2", {0, 0, 0.2f}, 2 * step, {0, 0, 0.1f}, {0, 0, 0.2f}},
      {"halfway between 3 and 4", {0.05f, 0, 0.35f}, 0.105f, {0, 0, 0.1f}, {0, 0, 0.35f}},
      // Nearest at 0: the segment (0, 1) by d0 / (d0 + d1) = 0.05 / 0.2.
      {"before sample 0", {0, 0, -0.05f}, 0.25f * step, {0, 0, 0.1f}, {0, 0, 0.025f}},
      // Nearest at the last: the far neighbour counts as infinite, so (8, 9) by dp / (dp + d0).
      {"past the last sample", {0, 0, 0.95f}, 8.75f * step, {0, 0, 0.1f}, {0, 0, 0.875f}},
      {"farther than 0.5 from all", {0, 0.6f, 0.4f}, -1, Vector3::Forward(), Vector3::Zero()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    float t = 7;
    Vector3 direction;
    const Vector3 point = ball->FindClosestContactPoint(c.hit, t, direction);
    EXPECT_NEAR(t, c.t, 1e-5f);
    EXPECT_LT((direction - c.direction).Magnitude(), 1e-5f);
    EXPECT_LT((point - c.point).Magnitude(), 1e-5f);
  }
  // Coinciding samples (a path that stands still): the first of the equals, fraction 0, no NaN.
  ball->animSamples.assign(10, Vector3{1, 2, 3});
  float t = 7;
  Vector3 direction{1, 1, 1};
  const Vector3 point = ball->FindClosestContactPoint({1, 2, 3}, t, direction);
  EXPECT_EQ(t, 0.0f);
  EXPECT_EQ(direction.SqrMagnitude(), 0.0f);
  EXPECT_LT((point - Vector3{1, 2, 3}).Magnitude(), 1e-6f);
}

// What the rail shot meets, with the gate changed by `prepare`.
struct GateCase {
  const char* name;
  std::function<void(BallMod18v2&)> prepare;
  bool caught;
};

TEST(Mod18v2Ball, TheRailCatchesOnlyThroughEveryGate) {
  const GateCase cases[] = {
      {"the reference shot", [](BallMod18v2&) {}, true},
      {"a rail not tagged \"Respawn\"", [](BallMod18v2&) { Rail()->GetGameObject()->SetTag("Untagged"); }, false},
      {"too slow", [](BallMod18v2& b) { b.locomotionSpeedRange = {7, 9}; }, false},
      {"too fast", [](BallMod18v2& b) { b.locomotionSpeedRange = {3, 5}; }, false},
      {"too steep", [](BallMod18v2& b) { b.locomotionMaxAngle = 12; }, false},
      {"a path that stands still", [](BallMod18v2& b) { b.animSamples.assign(10, b.animSamples[3]); }, false},
  };
  for (const GateCase& c : cases) {
    SCOPED_TRACE(c.name);
    Mod18Game game(Mod18v2Options(0));
    ASSERT_TRUE(game.WaitReady());
    BallMod18v2* ball = RailBall(game);
    c.prepare(*ball);
    const size_t pulses = game.Haptics().size();
    ASSERT_TRUE(game.Shoot([] { return kRailAim; }));
    // Judged at the first contact, the rail's (a later, slower touch may still be caught).
    ASSERT_TRUE(game.Game().StepUntil([&] { return ball->radiusReset; }, 90));
    const bool caught = ball->animLocomotion;
    EXPECT_EQ(caught, c.caught);
    if (!caught) {
      EXPECT_EQ(game.Haptics().size(), pulses);
      EXPECT_FALSE(Physics::GetIgnoreCollision(SphereOf(ball), Rail()));
      continue;
    }
    Rigidbody* body = ball->rb.Get();
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_EQ(body->GetCollisionDetectionMode(), CollisionDetectionMode::Discrete);
    EXPECT_FALSE(ball->ballLaunched);
    EXPECT_EQ(ball->pathCollider.Get(), Rail());
    EXPECT_TRUE(Physics::GetIgnoreCollision(SphereOf(ball), Rail()));
    ASSERT_EQ(game.Haptics().size(), pulses + 1);
    EXPECT_EQ(game.Haptics().back(), HapticKind::MediumImpact);
    // "Path" plays from the contact's t (about 9 % along), a step on.
    const AnimatorStateInfo info = ball->anim->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Path"));
    EXPECT_GT(info.normalizedTime, 0.03f);
    EXPECT_LT(info.normalizedTime, 0.2f);
  }
}

TEST(Mod18v2Ball, NoCatchWhileRidingNorThroughACollider) {
  Mod18Game game(Mod18v2Options(0));
  ASSERT_TRUE(game.WaitReady());
  BallMod18v2* ball = RailBall(game);
  ASSERT_TRUE(game.Shoot([] { return kRailAim; }));
  ASSERT_TRUE(game.Game().StepUntil([&] { return ball->animLocomotion; }, 90));
  game.Game().Step(6);
  // A second rail contact while riding changes nothing.
  Collision contact;
  contact.collider = Rail();
  const float lerp = ball->positionLerpT;
  const float time = ball->anim->GetCurrentAnimatorStateInfo(0).normalizedTime;
  const size_t pulses = game.Haptics().size();
  ball->ballLaunched = true;
  ball->HandleCollision(contact);
  EXPECT_EQ(ball->positionLerpT, lerp);
  EXPECT_EQ(ball->anim->GetCurrentAnimatorStateInfo(0).normalizedTime, time);
  EXPECT_EQ(game.Haptics().size(), pulses);

  // Off the rail, beside sample 3 and moving along the path: caught, unless a board stands between.
  for (bool blocked : {false, true}) {
    SCOPED_TRACE(blocked ? "blocked" : "clear");
    ball->animLocomotion = false;
    ball->ballLaunched = true;
    Rigidbody* body = ball->rb.Get();
    body->SetIsKinematic(false);
    ball->positionLerpT = 0.5f;
    const Vector3 along = ball->animSamples[4] - ball->animSamples[3];
    const Vector3 side = Vector3::Cross(Vector3::Up(), along).Normalized();
    const Vector3 start = ball->animSamples[3] + side * 0.35f;
    body->SetPosition(start);
    body->SetVelocity(along.Normalized() * 6.0f);
    GameObject* board = nullptr;
    if (blocked) {
      board = GameObject::Create("Board");
      board->GetTransform()->SetPosition(ball->animSamples[3] + side * 0.17f);
      board->GetTransform()->LookAt(board->GetTransform()->Position() + side);
      board->AddComponent<BoxCollider>()->SetSize({0.6f, 0.6f, 0.02f});
    }
    game.Game().Step(0);
    ASSERT_GT(ball->positionLerpT, 0.0f) << "left from the first ride";
    ball->HandleCollision(contact);
    EXPECT_EQ(ball->animLocomotion, !blocked);
    // A second catch blends onto the path again rather than jumping onto it.
    if (!blocked) EXPECT_EQ(ball->positionLerpT, 0.0f);
    if (board) Destroy(board);
  }
}

TEST(Mod18v2Ball, TheRideBlendsOntoThePathAndThrowsAtItsEnd) {
  Mod18Game game(Mod18v2Options(0));
  ASSERT_TRUE(game.WaitReady());
  BallMod18v2* ball = RailBall(game);
  Transform* reference = ball->animReferenceBall.Get();
  Mod18v2Path& path = *Mod18v2Path::Instance();
  ASSERT_TRUE(game.Shoot([] { return kRailAim; }));
  ASSERT_TRUE(game.Game().StepUntil([&] { return ball->animLocomotion; }, 90));
  Rigidbody* body = ball->rb.Get();
  const float gap = (body->Position() - reference->Position()).Magnitude();
  // Over 0.5 s the ball blends onto the reference, then stays on it.
  game.Game().StepSeconds(0.25);
  EXPECT_GT(ball->positionLerpT, 0.3f);
  EXPECT_LT(ball->positionLerpT, 0.7f);
  EXPECT_LT((body->Position() - reference->Position()).Magnitude(), gap + 1e-3f);
  game.Game().StepSeconds(0.3);
  EXPECT_GE(ball->positionLerpT, 1.0f);
  // On the reference as it was at the step's start (the animator moves it after the ball).
  EXPECT_LT((body->Position() - ball->prevReferencePos).Magnitude(), 1e-3f) << "on the reference";
  EXPECT_LT((body->Position() - reference->Position()).Magnitude(), 0.1f);

  // The release at normalised time 1.
  ASSERT_TRUE(game.Game().StepUntil([&] { return !ball->animLocomotion; }, 120));
  EXPECT_FALSE(body->IsKinematic());
  EXPECT_EQ(body->GetCollisionDetectionMode(), CollisionDetectionMode::Continuous);
  EXPECT_EQ(body->MaxAngularVelocity(), std::numeric_limits<float>::infinity());
  EXPECT_TRUE(ball->ballLaunched);
  EXPECT_LT((body->AngularVelocity() - path.ExitAngularVelocity).Magnitude(), 0.5f);
  const Vector3 exit = path.ExitVelocityReference->Forward() * path.ExitVelocity;
  EXPECT_LT((body->Velocity() - exit).Magnitude(), 0.25f) << "the exit throw (one step of gravity at most)";
  // The rail collides again only after 0.5 s.
  EXPECT_TRUE(Physics::GetIgnoreCollision(SphereOf(ball), Rail()));
  game.Game().StepSeconds(0.4);
  EXPECT_TRUE(Physics::GetIgnoreCollision(SphereOf(ball), Rail()));
  game.Game().StepSeconds(0.15);
  EXPECT_FALSE(Physics::GetIgnoreCollision(SphereOf(ball), Rail()));
}

TEST(Mod18v2Ball, TheExitThrowFallsThroughTheRingsCentre) {
  Mod18Game game(Mod18v2Options(0));
  ASSERT_TRUE(game.WaitReady());
  BallMod18v2* ball = RailBall(game);
  ASSERT_TRUE(game.Shoot([] { return kRailAim; }));
  ASSERT_TRUE(game.Game().StepUntil([&] { return ball->animLocomotion; }, 90));
  ASSERT_TRUE(game.Game().StepUntil([&] { return !ball->animLocomotion; }, 120));
  Rigidbody* body = ball->rb.Get();
  Vector3 previous = body->Position();
  // The hoop parked aside: the rule is about the throw itself, not the hoop's phase.
  game.Hoop().minX = game.Hoop().maxX = 4;
  ASSERT_TRUE(game.Game().StepUntil(
      [&] {
        const Vector3 now = body->Position();
        const bool crossed = previous.y >= 3.0f && now.y < 3.0f;
        if (!crossed) previous = now;
        return crossed;
      },
      120));
  const Vector3 now = body->Position();
  const float k = (previous.y - 3.0f) / (previous.y - now.y);
  const Vector3 at = previous + (now - previous) * k;
  EXPECT_NEAR(at.x, 0.0f, 0.05f);
  EXPECT_NEAR(at.z, 8.0f, 0.05f);
}

TEST(Mod18v2Ball, TheSphereIsLargerUntilTheFirstContactAndTheCounterHidesUntilTheLaunch) {
  Mod18Game game(Mod18v2Options(0));
  ASSERT_TRUE(game.WaitReady());
  BallMod18v2* ball = RailBall(game);
  const float radius = game.Layout().ballRadius;
  auto* ui = Playframe::UI();
  ASSERT_NE(ui, nullptr);
  EXPECT_NEAR(SphereOf(ball)->Radius(), radius * 1.1f, 1e-5f);
  EXPECT_FALSE(ui->IsVisible(UIElementType::TotalCoinsText));
  EXPECT_EQ(ui->CurrentLevelLabelAlpha(), 0.0f);
  // The prediction copy takes the current ball's radius.
  game.Controller().targetScore = 1;
  ASSERT_TRUE(game.Shoot([&] { return game.AimAtHoop(); }));
  EXPECT_NEAR(game.Controller().fakeBall->GetGameObject()->GetComponent<SphereCollider>()->Radius(), radius * 1.1f, 1e-5f);
  EXPECT_TRUE(ui->IsVisible(UIElementType::TotalCoinsText)) << "back at the launch";
  EXPECT_EQ(ui->CurrentLevelLabelAlpha(), 1.0f);
  EXPECT_NEAR(SphereOf(ball)->Radius(), radius * 1.1f, 1e-5f) << "still in flight";
  ASSERT_TRUE(game.Game().StepUntil([&] { return ball->radiusReset; }, 180));
  EXPECT_NEAR(SphereOf(ball)->Radius(), radius, 1e-5f);
  // Later contacts leave it.
  game.Game().StepSeconds(1.0);
  EXPECT_NEAR(SphereOf(ball)->Radius(), radius, 1e-5f);
}

TEST(Mod18v2Ball, EachLaterBallHidesTheCounterWhenItFirstBecomesActive) {
  Mod18Game game(Mod18v2Options(0));
  ASSERT_TRUE(game.WaitReady());
  auto* ui = Playframe::UI();
  ASSERT_TRUE(game.WideShot());
  EXPECT_TRUE(ui->IsVisible(UIElementType::TotalCoinsText));
  ASSERT_TRUE(game.WaitReady());
  BallMod18v2* second = RailBall(game);
  EXPECT_EQ(second->GetGameObject()->Name().find("PredictionBall"), std::string::npos);
  EXPECT_FALSE(ui->IsVisible(UIElementType::TotalCoinsText));
  EXPECT_EQ(ui->CurrentLevelLabelAlpha(), 0.0f);
  EXPECT_NEAR(SphereOf(second)->Radius(), game.Layout().ballRadius * 1.1f, 1e-5f);
}

TEST(Mod18v2Ball, ASampleResolutionBelowTwoIsLoggedAndTakenAsTwo) {
  Mod18Game game(Mod18v2Options(0));
  ASSERT_TRUE(game.WideShot());
  // The next ball starts when it is first activated: lower its resolution before that.
  Rigidbody* next = game.Controller().balls[1].Get();
  auto* ball = next->GetGameObject()->GetComponent<BallMod18v2>();
  ball->animSampleResolution = 0;
  ASSERT_TRUE(game.WaitReady());
  EXPECT_TRUE(game.Game().Log().Contains(LogLevel::Error, "animSampleResolution"));
  EXPECT_EQ(ball->animSampleResolution, 2);
  ASSERT_EQ(ball->animSamples.size(), 2u);
  EXPECT_TRUE(std::isfinite(ball->animSamples[1].x));
}

}  // namespace
