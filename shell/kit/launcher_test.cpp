/*
 * Checks two launch solvers against closed forms, and the launcher's effect on a live body. Tables
 * of named cases feed the solvers, including inputs that have no solution. The flight and path
 * tests boot the kit scene, launch its ball and measure the simulated motion or the drawn lines.
 * The PlainApexLaunch tests boot an empty scene, which gives the solver's errors a log that the
 * table-driven test can read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/DebugDraw.h"
#include "engine/testing/TestGame.h"
#include "shell/kit/BallLauncher.h"
#include "shell/kit/PlainApexLaunch.h"
#include "shell/kit/testing/KitTestScene.h"

namespace {

using Basketball::Base::BallLauncher;
using Basketball::Base::LaunchVelocity;
using Basketball::Base::PlainApexLaunch;
using engine::LogLevel;
using engine::Vector3;
using engine::testing::TestGame;

constexpr float kG = -9.81f;

// One solvable throw and its expected figures. The height is what the caller passes and the apex
// what the launcher must make of it: in the cases below, the height plus the rise to a higher
// target, plus 0.2 where the target is 4 units away horizontally. The radicands are 2 · apex /
// 9.81 and 2 · (apex − Δy) / 9.81.
struct ClosedForm {
  const char* name;
  Vector3 start;
  Vector3 target;
  float height;
  float apex;          // the apex height above the start the launcher must use
  float riseRadicand;  // t₁²
  float fallRadicand;  // t₂²
};

class LauncherClosedForms : public ::testing::TestWithParam<ClosedForm> {};

TEST_P(LauncherClosedForms, MatchTheClosedForms) {
  const ClosedForm& c = GetParam();
  const std::optional<LaunchVelocity> launch = BallLauncher::CalculateLaunchVelocity(c.start, c.target, c.height, kG);
  ASSERT_TRUE(launch);
  // Climb and fall are timed apart: TwoUp takes about 0.808 + 0.495 = 1.302 s, so its 4 units
  // along z need a speed of about 3.07.
  const double t1 = std::sqrt(c.riseRadicand);
  const double t2 = std::sqrt(c.fallRadicand);
  const double time = t1 + t2;
  EXPECT_NEAR(launch->time, time, 1e-5);
  EXPECT_NEAR(launch->velocity.y, std::sqrt(2.0 * 9.81 * c.apex), 1e-4);
  EXPECT_NEAR(launch->velocity.x, (c.target.x - c.start.x) / time, 1e-5);
  EXPECT_NEAR(launch->velocity.z, (c.target.z - c.start.z) / time, 1e-5);
  // Consistency: the apex is where the vertical speed runs out.
  EXPECT_NEAR(launch->velocity.y * launch->velocity.y / (2 * 9.81), c.apex, 1e-4);
}

// TwoUpDiagonal moves by 2.4 and 3.2, again 4 units in all, and rises by 2, so it must reach the
// same apex as TwoUp although it starts away from the origin. StraightBelow has no horizontal
// distance and keeps its height of 1 as the apex.
INSTANTIATE_TEST_SUITE_P(
    Cases, LauncherClosedForms,
    ::testing::Values(ClosedForm{"TwoUp", {0, 0, 0}, {0, 2, 4}, 1, 3.2f, 6.4f / 9.81f, 2.4f / 9.81f},
                      ClosedForm{"TwoDown", {0, 0, 0}, {0, -2, 4}, 1, 1.2f, 2.4f / 9.81f, 6.4f / 9.81f},
                      ClosedForm{"TwoUpDiagonal", {1, 1, 1}, {1 + 2.4f, 3, 1 + 3.2f}, 1, 3.2f, 6.4f / 9.81f, 2.4f / 9.81f},
                      ClosedForm{"StraightBelow", {0, 5, 0}, {0, 2, 0}, 1, 1, 2 / 9.81f, 8 / 9.81f}),
    [](const auto& info) { return std::string(info.param.name); });

// Inputs without a launch: gravity that is zero or points up, or a height that leaves no arc. The
// throw starts at the kit ball's start position in each case.
struct Refused {
  const char* name;
  Vector3 target;
  float height;
  float gravity;
};

class LauncherRefuses : public ::testing::TestWithParam<Refused> {};

// No solution: the computation says so, and a launch leaves the body exactly as it was.
TEST_P(LauncherRefuses, ReportsNoSolutionAndLeavesTheBodyUntouched) {
  const Refused& c = GetParam();
  // Called before a game exists, so the calculation has to work without a booted world.
  EXPECT_FALSE(BallLauncher::CalculateLaunchVelocity(kit_testing::kBallStart, c.target, c.height, c.gravity));

  engine::Content content;
  content.AddScene("Kit", [](engine::Scene&) { kit_testing::BuildKitScene(); });
  TestGame game(std::move(content));
  ASSERT_TRUE(game.Boot());
  game.Step();
  engine::Rigidbody* ball = kit_testing::Ball();
  kit_testing::Launcher()->Launch(ball, c.target, c.height, c.gravity);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "BallLauncher: no launch solution"));
  // A solved launch makes the body dynamic, as the flight test below checks. A refused one leaves
  // it kinematic, so the ten steps that follow do not move it under whatever gravity was set.
  EXPECT_TRUE(ball->IsKinematic());
  EXPECT_EQ(ball->Velocity(), Vector3{});
  game.Step(10);
  EXPECT_EQ(ball->Position(), kit_testing::kBallStart);
  EXPECT_EQ(engine::Physics::Gravity().y, c.gravity);  // a refused launch keeps the gravity it set
}

INSTANTIATE_TEST_SUITE_P(Cases, LauncherRefuses,
                         ::testing::Values(Refused{"ZeroGravity", {0, 1, 4}, 1, 0},
                                           Refused{"UpwardGravity", {0, 1, 4}, 1, 9.81f},
                                           Refused{"SamePointNoHeight", kit_testing::kBallStart, 0, kG},
                                           Refused{"NegativeHeight", kit_testing::kBallStart, -5, kG}),
                         [](const auto& info) { return std::string(info.param.name); });

// The engine flies the body: sampled every 1 ms step, it passes within 2 cm of the target near T.
struct Sampler : engine::Component {
  // Set by the test right after the component is added, before the first fixed step reads it.
  engine::Rigidbody* body = nullptr;
  Vector3 target;
  // Starts at infinity so that the first finite distance becomes the best.
  float best = std::numeric_limits<float>::infinity();
  float bestTime = 0;
  float elapsed = 0;
  void FixedUpdate() override {
    // Counts from the sampler's own first fixed step, not from the start of the game, so bestTime
    // can be compared with the flight time.
    elapsed += engine::Time::FixedDeltaTime();
    const float d = Vector3::Distance(body->Position(), target);
    if (d < best) {
      best = d;
      bestTime = elapsed;
    }
  }
};

TEST(LauncherFlight, TheEngineFliesTheBodyOntoTheTarget) {
  engine::Content content;
  content.AddScene("Kit", [](engine::Scene&) { kit_testing::BuildKitScene(); });
  TestGame game(std::move(content));
  ASSERT_TRUE(game.Boot());
  // Short steps keep the samples close together: at 10 units per second the ball moves 0.01
  // between two of them, which fits the 0.02 bound on the closest approach.
  engine::Time::SetFixedDeltaTime(0.001f);
  game.Step();
  engine::Rigidbody* ball = kit_testing::Ball();
  const Vector3 target{0.5f, 2.5f, 3.0f};  // away from the net
  // Differs from the −9.81 used elsewhere, so the gravity check after the launch shows that this
  // argument was applied.
  const float gravity = -12.0f;
  // Solved before the launch, while the ball still rests at its start, to give the reference
  // flight time.
  const std::optional<LaunchVelocity> expected =
      BallLauncher::CalculateLaunchVelocity(ball->Position(), target, 1.0f, gravity);
  ASSERT_TRUE(expected);

  auto* sampler = engine::GameObject::Create("Sampler")->AddComponent<Sampler>();
  sampler->body = ball;
  sampler->target = target;
  kit_testing::Launcher()->Launch(ball, target, 1.0f, gravity);
  EXPECT_EQ(engine::Physics::Gravity().y, gravity);
  EXPECT_FALSE(ball->IsKinematic());
  EXPECT_TRUE(ball->UseGravity());
  // The extra 0.3 s carries the ball past the target, so the closest approach falls inside the
  // sampled span and not at its end.
  game.StepSeconds(expected->time + 0.3);

  EXPECT_LT(sampler->best, 0.02f);
  EXPECT_NEAR(sampler->bestTime, expected->time, 0.05f);
}

TEST(LauncherDrawPath, DrawsThirtySegmentsFromStartToTarget) {
  engine::Content content;
  content.AddScene("Kit", [](engine::Scene&) { kit_testing::BuildKitScene(); });
  TestGame game(std::move(content));
  ASSERT_TRUE(game.Boot());
  game.Step();
  BallLauncher* launcher = kit_testing::Launcher();
  launcher->DrawColor = engine::Color::Red();
  const Vector3 target{0, 3, 4};
  launcher->Launch(kit_testing::Ball(), target, 1.0f);
  launcher->DrawPath();
  const auto& lines = game.GetWorld().Get<engine::DebugLines>().Lines();
  ASSERT_EQ(lines.size(), 30u);
  EXPECT_EQ(lines.front().from, kit_testing::kBallStart);
  EXPECT_LT(Vector3::Distance(lines.back().to, target), 1e-3f);
  // The comparison is exact: each segment must begin at the very point where the one before it
  // ended, so the path has no gaps.
  for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].from, lines[i - 1].to);
  EXPECT_EQ(lines.front().color, engine::Color::Red());
}

// The plain apex launch the Wheel and ThreePointContest share.
struct ApexCase {
  const char* name;
  Vector3 start;
  Vector3 target;
  float height;
  float gravity;
  // A clamped case still counts as solved; TargetAboveApex sets both flags.
  bool solved;
  bool clamped;  // Δy > h: an error, a finite arc
};

class PlainApex : public ::testing::TestWithParam<ApexCase> {};

TEST_P(PlainApex, FollowsTheClosedFormWithItsGuard) {
  const ApexCase& c = GetParam();
  engine::Content content;
  content.AddScene("Empty", [](engine::Scene&) {});
  TestGame game(std::move(content));
  ASSERT_TRUE(game.Boot());
  const std::optional<LaunchVelocity> launch = PlainApexLaunch(c.start, c.target, c.height, c.gravity);
  ASSERT_EQ(launch.has_value(), c.solved);
  // Each message must appear exactly when its flag calls for it, so an ordinary case also checks
  // that neither was logged.
  EXPECT_EQ(game.Log().Contains(LogLevel::Error, "fall time clamped to 0"), c.clamped);
  EXPECT_EQ(game.Log().Contains(LogLevel::Error, "not applied"), !c.solved);
  if (!launch) return;

  const double g = c.gravity;
  const double h = c.height;
  const double dy = c.target.y - c.start.y;
  // Mirrors the clamp: TargetAboveApex has 2 · (2.5 − 1.5) / −9.81 ≈ −0.204, taken as 0, which
  // leaves only the climb of about 0.553 s.
  const double fall = std::max(0.0, 2 * (dy - h) / g);
  const double time = std::sqrt(-2 * h / g) + std::sqrt(fall);
  EXPECT_NEAR(launch->time, time, 1e-5);
  EXPECT_NEAR(launch->velocity.y, std::sqrt(-2 * g * h), 1e-4);
  EXPECT_NEAR(launch->velocity.x, (c.target.x - c.start.x) / time, 1e-5);
  EXPECT_NEAR(launch->velocity.z, (c.target.z - c.start.z) / time, 1e-5);
  // A clamped arc ends at the apex, at 1.5 instead of 2.5 in TargetAboveApex, so it cannot meet
  // the target.
  if (!c.clamped) {
    // The arc meets the target at T.
    const double y = c.start.y + launch->velocity.y * time + g * time * time / 2;
    EXPECT_NEAR(y, c.target.y, 1e-4);
  }
}

// Several cases sit on a boundary. TargetAtApex has a fall time of 0 and must not log the clamp.
// NegativeHeight has Δy equal to the height, so it passes the clamp test and is refused for its
// negative climb radicand. ZeroHeightSamePoint has two radicands of 0 and is refused because the
// flight would take no time.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlainApex,
    ::testing::Values(
        // The Wheel's layout: spawner (0, 2.1, 0.5) to target (0, 2.4, 4.5), apex 1.5: about 1.05 s.
        ApexCase{"WheelReference", {0, 2.1f, 0.5f}, {0, 2.4f, 4.5f}, 1.5f, kG, true, false},
        ApexCase{"ThreePointStrong", {0, 2.2f, -6.45f}, {0, 3.05f, 0}, 4.1f, -9.81f, true, false},
        ApexCase{"ThreePointV2", {0, 2.2f, -6.94f}, {0.1f, 3.05f, 0}, 3.3f, -11.0f, true, false},
        ApexCase{"TargetBelow", {0, 3, 0}, {2, 0, 2}, 1, kG, true, false},
        ApexCase{"TargetAtApex", {0, 0, 0}, {0, 1.5f, 3}, 1.5f, kG, true, false},
        ApexCase{"TargetAboveApex", {0, 0, 0}, {0, 2.5f, 3}, 1.5f, kG, true, true},
        ApexCase{"ZeroGravity", {0, 0, 0}, {0, 0, 3}, 1.5f, 0, false, false},
        ApexCase{"UpwardGravity", {0, 0, 0}, {0, 0, 3}, 1.5f, 9.81f, false, false},
        ApexCase{"NegativeHeight", {0, 0, 0}, {0, -1, 3}, -1, kG, false, false},
        ApexCase{"ZeroHeightSamePoint", {0, 0, 0}, {0, 0, 0}, 0, kG, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlainApexTiming, WheelReferenceFlightTakesAboutOnePointZeroFiveSeconds) {
  engine::Content content;
  content.AddScene("Empty", [](engine::Scene&) {});
  TestGame game(std::move(content));
  ASSERT_TRUE(game.Boot());
  const auto launch = PlainApexLaunch({0, 2.1f, 0.5f}, {0, 2.4f, 4.5f}, 1.5f, kG);
  ASSERT_TRUE(launch);
  // Compares with a fixed number, so it does not depend on the formula that the table test works
  // out again.
  EXPECT_NEAR(launch->time, 1.05f, 0.01f);
}

}  // namespace
