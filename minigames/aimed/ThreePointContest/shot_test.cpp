// The shot's rules on their own: the ladder, the aim point, the launch, the shipped layout's
// launch guard, and the strict reader of "point3_swipe".
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log/Logger.h"
#include "engine/testing/TestGame.h"
#include "minigames/aimed/ThreePointContest/ContestLayout.h"
#include "minigames/aimed/ThreePointContest/ShotRules.h"
#include "minigames/aimed/ThreePointContest/SwipeSetting.h"

namespace {

using namespace Basketball::ThreePointContest;
using engine::Vector3;

const RangeDraw kLow = [](float a, float) { return a; };
const RangeDraw kHigh = [](float, float b) { return b; };

// Each threshold is tried just below and exactly on it, because the boundary value belongs to the
// upper step: in hold mode 0.3499 gives 2.0 and 0.35 gives 2.3. A full bar differs by mode: hold
// keeps the previous height, while swipe stays on its top step, 4.1.
TEST(ContestShot, LadderPicksTheApexAtEveryBoundary) {
  struct Case {
    MTouchType mode;
    float v;
    float expected;  // negative: the previous height (-1)
  };
  const float H = 3.3f;
  const float previous = 2.3f;
  const Case cases[] = {
      {MTouchType::HoldAndRelease, 0.0f, 2.0f},   {MTouchType::HoldAndRelease, 0.3499f, 2.0f},
      {MTouchType::HoldAndRelease, 0.35f, 2.3f},  {MTouchType::HoldAndRelease, 0.6199f, 2.3f},
      {MTouchType::HoldAndRelease, 0.62f, H},     {MTouchType::HoldAndRelease, 0.9999f, H},
      {MTouchType::HoldAndRelease, 1.0f, -1},     {MTouchType::Swipe, 0.0f, 2.0f},
      {MTouchType::Swipe, 0.1499f, 2.0f},         {MTouchType::Swipe, 0.15f, 2.3f},
      {MTouchType::Swipe, 0.3499f, 2.3f},         {MTouchType::Swipe, 0.35f, H},
      {MTouchType::Swipe, 0.6599f, H},            {MTouchType::Swipe, 0.66f, 4.1f},
      {MTouchType::Swipe, 1.0f, 4.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " v " + std::to_string(c.v));
    EXPECT_FLOAT_EQ(HeightForBar(c.mode, c.v, H, previous), c.expected < 0 ? previous : c.expected);
  }
}

// The offsets are checked at both ends of their ranges. A shot at exactly the reference height
// gets only the scatter, so subtracting that aim point from the others leaves the weak or strong
// move alone.
TEST(ContestShot, AimPointMovesShortAndLowOnWeakShotsAndLongAndHighOnStrongOnes) {
  const Vector3 target{0, 3.05f, 0};
  const float radius = 0.06f;
  const float H = 3.0f;
  for (const RangeDraw* draw : {&kLow, &kHigh}) {
    const bool low = draw == &kLow;
    SCOPED_TRACE(low ? "low draws" : "high draws");
    // With one fixed draw for both axes, x and z scatter in opposite directions: low draws give x
    // -0.06 and z +0.06.
    const float scatter = low ? -radius : radius;
    const Vector3 reference = AimPoint(target, radius, H, H, *draw);
    EXPECT_NEAR(reference.x, scatter, 1e-5f);
    EXPECT_NEAR(reference.y, 3.05f, 1e-5f);
    EXPECT_NEAR(reference.z, -scatter, 1e-5f);
    for (float weak : {WEAKEST_HEIGHT, WEAK_HEIGHT}) {
      const Vector3 d = AimPoint(target, radius, weak, H, *draw) - reference;
      // +0.6…1.2 in x, 0.8…1.5 down, −1.2…1.2 in z.
      EXPECT_NEAR(d.x, low ? 1.2f : 0.6f, 1e-5f);
      // The low draw gives the smallest drop but the largest x offset: 0.8 down with +1.2 in x,
      // against 1.5 down with +0.6 for the high draw.
      EXPECT_NEAR(d.y, low ? -0.8f : -1.5f, 1e-5f);
      EXPECT_NEAR(d.z, low ? 1.2f : -1.2f, 1e-5f);
    }
    const Vector3 d = AimPoint(target, radius, STRONG_HEIGHT, H, *draw) - reference;
    // The strong move has the same range on all three axes, so one number serves x, y and z.
    const float up = low ? 0.1f : 1.2f;
    EXPECT_NEAR(d.x, up, 1e-5f);
    EXPECT_NEAR(d.y, up, 1e-5f);
    EXPECT_NEAR(d.z, up, 1e-5f);
  }
}

// Weak and strong are judged against the reference height H, not by fixed steps. At H 4.1 the top
// step only equals the reference, so no strong move applies; at 1.99 even the 2.0 step lies above
// it, so no weak one does. Radius 0 removes the scatter, and the draws are those that would show a
// wrong move.
TEST(ContestShot, ReferenceHeightsOutsideTheLadderTurnOffTheWeakOrStrongMove) {
  const Vector3 target{0, 3.05f, 0};
  const float ladder[] = {WEAKEST_HEIGHT, WEAK_HEIGHT, STRONG_HEIGHT};
  for (float H : {4.1f, 4.5f}) {
    for (float h : ladder) {
      // Nothing strong: the aim never rises above the target.
      EXPECT_LE(AimPoint(target, 0, h, H, kHigh).y, target.y) << "H " << H << " h " << h;
    }
  }
  for (float H : {1.99f, 1.5f}) {
    for (float h : ladder) {
      // Nothing weak: the aim never sinks below the target.
      EXPECT_GE(AimPoint(target, 0, h, H, kLow).y, target.y) << "H " << H << " h " << h;
    }
  }
}

// Checks the result by putting time and velocity back into constant-gravity motion rather than
// comparing with stored speeds. In the first case an apex 3.0 above the start under -9.81 needs an
// upward speed of sqrt(2 * 9.81 * 3), about 7.67.
TEST(ContestShot, LaunchPassesThroughTheAimPointWithItsApexHAboveTheStart) {
  engine::testing::TestGame game;
  struct Case {
    Vector3 start, target;
    float h, g;
  };
  const Case cases[] = {
      {{0, 2.2f, -6.45f}, {0.05f, 3.05f, -0.06f}, 3.0f, -9.81f},
      {{-3.5f, 2.2f, -5.9f}, {1.1f, 2.0f, 0.9f}, 2.0f, -9.81f},
      {{3.2f, 2.2f, -6.0f}, {1.2f, 4.25f, 1.2f}, 4.1f, -11.0f},
      {{0, 2.2f, -6.94f}, {0, 3.05f, 0}, 3.3f, -11.0f},
  };
  for (const Case& c : cases) {
    auto launch = CalculateLaunchVelocity(c.start, c.target, c.h, c.g);
    ASSERT_TRUE(launch.has_value());
    const float t = launch->time;
    const Vector3 v = launch->velocity;
    const Vector3 at = c.start + v * t + Vector3{0, 0.5f * c.g * t * t, 0};
    EXPECT_NEAR(at.x, c.target.x, 1e-4f);
    EXPECT_NEAR(at.y, c.target.y, 1e-4f);
    EXPECT_NEAR(at.z, c.target.z, 1e-4f);
    // Apex: v_y² / (−2g) above the start.
    EXPECT_NEAR(v.y * v.y / (-2.0f * c.g), c.h, 1e-4f);
  }
  EXPECT_EQ(game.Log().Count(engine::LogLevel::Error), 0u);
}

// The target is 2.8 above the start but the apex only 2.0, so the fall from the apex would need
// the square root of a negative number. The launch must still hold finite values, as they go
// straight into a body's velocity.
TEST(ContestShot, TargetAboveTheApexGivesAFiniteArcAndALoggedError) {
  engine::testing::TestGame game;
  auto launch = CalculateLaunchVelocity({0, 2.2f, -6}, {0, 5.0f, 0}, 2.0f, -9.81f);
  ASSERT_TRUE(launch.has_value());
  EXPECT_TRUE(std::isfinite(launch->velocity.x) && std::isfinite(launch->velocity.y) && std::isfinite(launch->velocity.z));
  EXPECT_TRUE(std::isfinite(launch->time));
  EXPECT_GT(launch->time, 0.0f);
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Error, "above the apex"));
}

TEST(ContestShot, ShippedLayoutNeverTriggersTheLaunchGuard) {
  engine::testing::TestGame game;
  for (const ContestLayout* layout : {&ClassicLayout(), &V2Layout()}) {
    // The layout's own height joins the fixed steps because the ladder can also return it as the
    // apex.
    const float ladder[] = {WEAKEST_HEIGHT, WEAK_HEIGHT, layout->height, STRONG_HEIGHT};
    for (const LevelLayout& level : layout->levels) {
      for (int i = 0; i < level.racks; ++i) {
        const Vector3 start = layout->Position(i, level.racks).launchPoint;
        for (float h : ladder) {
          for (const RangeDraw* draw : {&kLow, &kHigh}) {
            const Vector3 aim = AimPoint(layout->rimCentre, layout->aimRadius, h, layout->height, *draw);
            // The guard's condition, stated directly: the aim point may rise at most h above the
            // launch point. Changing a rim, a launch point or a height in a layout can break it.
            EXPECT_LE(aim.y - start.y, h) << layout->sceneName << " position " << i << "/" << level.racks << " h " << h;
            EXPECT_TRUE(CalculateLaunchVelocity(start, aim, h, layout->gravity).has_value());
          }
        }
      }
    }
  }
  EXPECT_EQ(game.Log().Count(engine::LogLevel::Error), 0u);
}

// Outer whitespace and one sign are accepted; a fraction, separator, exponent, hex prefix or inner
// space rejects the whole text. The int32 limits themselves parse, and one step past either gives
// no value instead of wrapping.
TEST(ContestShot, SwipeSettingReadsOnlyStrictIntegers) {
  const std::pair<const char*, std::optional<int32_t>> cases[] = {
      {"0", 0},
      {"1", 1},
      {"-1", -1},
      {" 2 ", 2},
      {"\t+3\n", 3},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"-", std::nullopt},
      {"abc", std::nullopt},
      {"1.0", std::nullopt},
      {"1,000", std::nullopt},
      {"1e3", std::nullopt},
      {"0x1", std::nullopt},
      {"1 2", std::nullopt},
      {"99999999999", std::nullopt},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseStrictInt(text), expected) << "'" << text << "'";
}

}  // namespace
