/*
 * Pins down the numeric edge cases of the Mathf helpers with GoogleTest: rounding ties, int
 * saturation, clamped interpolation, wrapping, shortest-way angles and damped motion. Tests with
 * many inputs loop over a local table and stream the input into the assertion, so a failure names
 * its row. The damping tests feed each result and the by-reference velocity back into the next
 * call, because SmoothDamp carries its state through them. Exact comparison is used where a result
 * must be hit precisely, and a tolerance where float rounding is acceptable.
 */
#include "engine/core/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(MathfTest, RoundsHalfToEven) {
  struct Case {
    float in;
    int out;
  };
  // Ties go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4. Two rows defeat a floor(x +
  // 0.5) shortcut in float: 0.49999997 + 0.5 rounds up to 1, and 8388609 + 0.5 rounds to 8388610.
  const Case cases[] = {{0.5f, 0},   {1.5f, 2},        {2.5f, 2}, {3.5f, 4},   {-0.5f, 0},           {-1.5f, -2},
                        {-2.5f, -2}, {0.49999997f, 0}, {1.4f, 1}, {-1.6f, -2}, {8388609.0f, 8388609}};
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
    // Float equality treats -0 and 0 as equal, so either zero passes for the -0.5 row.
    EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.out)) << c.in;
  }
  // Negative input separates floor and ceil from a plain cast, which would give 0 for both.
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
  EXPECT_EQ(Mathf::CeilToInt(1.0001f), 2);
}

TEST(MathfTest, IntConversionsSaturateInsteadOfOverflowing) {
  EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
  EXPECT_EQ(Mathf::FloorToInt(-1e20f), INT_MIN);
  // 2147483648 is one above INT_MAX, so it must saturate; its negative on the next line is exactly
  // INT_MIN and converts without clamping.
  EXPECT_EQ(Mathf::CeilToInt(2147483648.0f), INT_MAX);
  EXPECT_EQ(Mathf::FloorToInt(-2147483648.0f), INT_MIN);
  // NaN has no nearest int and fails every ordered comparison, so range checks alone don't settle
  // it; the expected result is 0.
  EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(Mathf::FloorToInt(Mathf::Infinity), INT_MAX);
}

TEST(MathfTest, SignTreatsZeroAsPositive) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  // Negative zero compares equal to zero, so it must also give 1 despite its sign bit.
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
  EXPECT_EQ(Mathf::Sign(2.0f), 1.0f);
}

TEST(MathfTest, LerpAndInverseLerp) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 0.25f), 2.5f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 2.0f), 4.0f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);

  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
  // A descending range works too: (3.5 - 4) / (2 - 4) = 0.25.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(4.0f, 2.0f, 3.5f), 0.25f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 10.0f), 1.0f);
  EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);  // no division by zero

  EXPECT_FLOAT_EQ(Mathf::Clamp(5.0f, 0.0f, 1.0f), 1.0f);
  EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
}

TEST(MathfTest, SmoothStepEasesAtBothEnds) {
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(10.0f, 20.0f, 0.0f), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(10.0f, 20.0f, 0.5f), 15.0f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(10.0f, 20.0f, 1.0f), 20.0f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(10.0f, 20.0f, 3.0f), 20.0f);
  // Zero slope at the ends: a small step in t moves far less than linearly.
  EXPECT_LT(Mathf::SmoothStep(0.0f, 1.0f, 0.01f), 0.001f);
  // The usual cubic 3t² - 2t³ gives about 0.0003 at t = 0.01 and 0.9997 at t = 0.99, well inside
  // both bounds.
  EXPECT_GT(Mathf::SmoothStep(0.0f, 1.0f, 0.99f), 0.999f);
}

TEST(MathfTest, RepeatAndPingPongWrapIntoRange) {
  struct Case {
    float t, length, repeat, pingPong;
  };
  // PingPong has a period of twice the length. For t = -7.5 and length 3, wrapping by 6 gives 4.5,
  // which folds back to 1.5; Repeat wraps by 3 and also lands on 1.5.
  const Case cases[] = {
      {0.0f, 3.0f, 0.0f, 0.0f},  {1.0f, 3.0f, 1.0f, 1.0f}, {3.0f, 3.0f, 0.0f, 3.0f},  {4.0f, 3.0f, 1.0f, 2.0f},
      {-1.0f, 3.0f, 2.0f, 1.0f}, {7.5f, 3.0f, 1.5f, 1.5f}, {-7.5f, 3.0f, 1.5f, 1.5f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-6f) << c.t;
    EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-6f) << c.t;
  }
  // A tiny negative value must wrap to 0, not to length (which is outside [0, length)).
  EXPECT_EQ(Mathf::Repeat(-1e-10f, 360.0f), 0.0f);
}

TEST(MathfTest, AnglesTakeTheShortWayRound) {
  struct Case {
    float current, target, delta;
  };
  // The result lies in (-180, 180]. A half turn is reported as +180 whichever side the target is
  // given on, so 0 to -180 and 0 to 540 both give 180.
  const Case cases[] = {{10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f}, {0.0f, 180.0f, 180.0f},
                        {0.0f, -180.0f, 180.0f}, {0.0f, 540.0f, 180.0f}, {720.0f, 30.0f, 30.0f},
                        {-90.0f, 90.0f, 180.0f}, {45.0f, 45.0f, 0.0f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f) << c.current << " -> " << c.target;
  }

  // The midpoint may come back as 0 or 360, which are the same direction, so it is compared
  // through DeltaAngle instead of by value.
  EXPECT_NEAR(Mathf::DeltaAngle(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 0.0f), 0.0f, 1e-4f);
  EXPECT_NEAR(Mathf::DeltaAngle(Mathf::LerpAngle(350.0f, 10.0f, 5.0f), 10.0f), 0.0f, 1e-4f);  // clamped

  EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
  // Only 20 degrees remain, less than the step of 30, so the target itself is returned exactly.
  EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
  EXPECT_NEAR(Mathf::MoveTowardsAngle(10.0f, 350.0f, 5.0f), 5.0f, 1e-4f);
}

TEST(MathfTest, MoveTowardsStopsAtTarget) {
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  // The step is a positive distance; the direction comes from the target's side.
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
  EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
  EXPECT_EQ(Mathf::MoveTowards(11.0f, 10.0f, 3.0f), 10.0f);
}

TEST(MathfTest, ApproximatelyIsRelativeWithAFloorNearZero) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-5f));
  // The tolerance grows with the operands: a gap of 0.5 at a million is a relative 5e-7 and
  // passes, while 4 is 4e-6 and fails.
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_FALSE(Mathf::Approximately(1e6f, 1e6f + 4.0f));
}

// Runs SmoothDamp at a fixed step and checks it approaches the target monotonically.
void ExpectSmoothDampConverges(float start, float target, float smoothTime, float deltaTime) {
  // ASSERT macros leave only this helper, so the calling test goes on with its next case; the
  // trace tells which parameters failed.
  SCOPED_TRACE(testing::Message() << start << " -> " << target << " smooth " << smoothTime << " dt " << deltaTime);
  float value = start;
  float velocity = 0.0f;
  // Multiplying by the direction lets the same two checks serve rising and falling motion.
  const float direction = target > start ? 1.0f : -1.0f;
  for (int step = 0; step < 600; ++step) {
    const float next = Mathf::SmoothDamp(value, target, velocity, smoothTime, deltaTime);
    ASSERT_GE((next - value) * direction, 0.0f) << "moved away at step " << step;
    ASSERT_LE((next - target) * direction, 0.0f) << "overshot at step " << step;
    value = next;
  }
  EXPECT_NEAR(value, target, 1e-3f);
}

TEST(MathfTest, SmoothDampApproachesWithoutOvershoot) {
  ExpectSmoothDampConverges(0.0f, 10.0f, 0.3f, 1.0f / 60.0f);
  ExpectSmoothDampConverges(5.0f, -5.0f, 0.1f, 1.0f / 30.0f);
  // A step much longer than the smoothing time would overshoot without the final clamp.
  ExpectSmoothDampConverges(0.0f, 10.0f, 0.05f, 0.5f);
  // Zero smoothing time must still yield usable numbers; a NaN from a division would fail the
  // first ASSERT in the helper.
  ExpectSmoothDampConverges(0.0f, 10.0f, 0.0f, 1.0f / 60.0f);

  // Starting with velocity towards the target right at the target stops there.
  float velocity = 100.0f;
  EXPECT_EQ(Mathf::SmoothDamp(10.0f, 10.0f, velocity, 0.3f, 1.0f / 60.0f), 10.0f);
  // Velocity has to be cleared as well, or the next call would carry the value past the target.
  EXPECT_EQ(velocity, 0.0f);
}

TEST(MathfTest, SmoothDampHonoursMaxSpeed) {
  float value = 0.0f;
  float velocity = 0.0f;
  const float dt = 1.0f / 60.0f;
  const float maxSpeed = 2.0f;
  for (int step = 0; step < 120; ++step) {
    const float next = Mathf::SmoothDamp(value, 100.0f, velocity, 0.5f, maxSpeed, dt);
    // The cap allows 2 / 60, about 0.033 units per step, with 1% slack for float rounding. In 120
    // steps that is about 4 units, so the target at 100 stays out of reach and the cap matters
    // throughout.
    EXPECT_LE(next - value, maxSpeed * dt * 1.01f) << "step " << step;
    value = next;
  }
  // Guards against passing the cap check by never moving.
  EXPECT_GT(value, 0.0f);
}

}  // namespace
}  // namespace engine
