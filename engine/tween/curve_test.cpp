/*
 * Tests AnimationCurve: the shapes its factories give, Hermite interpolation, the order and
 * uniqueness of keys, wrapping outside the key range, and the results for empty, single-key and
 * non-finite input. Only the last test sets up a game, because it also looks at the log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/testing/TestGame.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(AnimationCurveTest, LinearEaseInOutAndConstantFactories) {
  // The line climbs 5 per unit of time, so at 1.5 it has reached 10 + 0.5 * 5 = 12.5.
  const AnimationCurve linear = AnimationCurve::Linear(1, 10, 3, 20);
  EXPECT_FLOAT_EQ(linear.Evaluate(1), 10);
  EXPECT_FLOAT_EQ(linear.Evaluate(1.5f), 12.5f);
  EXPECT_FLOAT_EQ(linear.Evaluate(2), 15);
  EXPECT_FLOAT_EQ(linear.Evaluate(3), 20);
  EXPECT_FLOAT_EQ(linear.Evaluate(0), 10);   // clamped before
  EXPECT_FLOAT_EQ(linear.Evaluate(99), 20);  // clamped after
  EXPECT_FLOAT_EQ(linear.Duration(), 2);

  const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  // Flat tangents: the smooth-step polynomial.
  for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.75f, 0.9f, 1.0f})
    EXPECT_NEAR(ease.Evaluate(t), t * t * (3 - 2 * t), 1e-6f) << t;

  const AnimationCurve constant = AnimationCurve::Constant(0, 2, 7);
  for (float t : {-1.0f, 0.0f, 0.7f, 2.0f, 5.0f}) EXPECT_FLOAT_EQ(constant.Evaluate(t), 7);
}

TEST(AnimationCurveTest, HermiteUsesTangentsAndStepsOnInfiniteTangent) {
  // Slope 2 out of the first key, slope 0 into the second: overshoots the straight line early on.
  AnimationCurve curve{{0, 0, 0, 2}, {1, 1, 0, 0}};
  const float s = 0.25f;
  // The first part weighs the outgoing slope, 0.140625 * 2 = 0.28125, and the second is the rise
  // from 0 to 1, 0.15625. Together they give 0.4375, above the straight line's 0.25.
  const float expected = (s * s * s - 2 * s * s + s) * 2 + (-2 * s * s * s + 3 * s * s);
  EXPECT_NEAR(curve.Evaluate(s), expected, 1e-6f);
  EXPECT_GT(curve.Evaluate(s), 0.25f);

  // An infinite outgoing tangent holds 3 right up to the next key, whose own value applies from
  // exactly t = 1.
  AnimationCurve step{{0, 3, 0, kInf}, {1, 5, 0, 0}, {2, 9, 0, 0}};
  EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 3);
  EXPECT_FLOAT_EQ(step.Evaluate(1), 5);
}

TEST(AnimationCurveTest, KeysStaySortedAndUniqueInTime) {
  AnimationCurve curve;
  // AddKey returns the index at which the key lands, so time 0 added after time 2 also gets index
  // 0.
  EXPECT_EQ(curve.AddKey(2, 20), 0);
  EXPECT_EQ(curve.AddKey(0, 0), 0);
  EXPECT_EQ(curve.AddKey(1, 10), 1);
  EXPECT_EQ(curve.AddKey(1, 99), -1);  // a key already holds t = 1
  ASSERT_EQ(curve.KeyCount(), 3);
  EXPECT_FLOAT_EQ(curve.Key(0).time, 0);
  EXPECT_FLOAT_EQ(curve.Key(2).time, 2);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 10);

  // Times 0, 1, 2 become 1, 2, 3, so the moved key ends at index 2 and the curve now starts at 1.
  EXPECT_EQ(curve.MoveKey(0, {3, 30}), 2);  // moved past the others
  EXPECT_FLOAT_EQ(curve.StartTime(), 1);
  EXPECT_EQ(curve.MoveKey(0, {2, 0}), -1);  // collides with t = 2: nothing changes
  EXPECT_FLOAT_EQ(curve.Key(0).time, 1);
  EXPECT_FLOAT_EQ(curve.Key(0).value, 10);

  AnimationCurve unsorted({{2, 2}, {0, 0}, {2, 5}, {1, 1}});
  ASSERT_EQ(unsorted.KeyCount(), 3);
  EXPECT_FLOAT_EQ(unsorted.Evaluate(2), 2);  // the first of the duplicates is kept
}

TEST(AnimationCurveTest, WrapModes) {
  AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 1);
  curve.postWrap = CurveWrap::Loop;
  curve.preWrap = CurveWrap::PingPong;
  // The curve spans 2 units. Loop takes 4.5 to 0.5, which gives 0.25. PingPong before the start
  // mirrors time: -0.5 reads as 0.5, -2 as the far end, and -3 as 1 on the way back.
  struct Case {
    float t, expected;
  } cases[] = {{2.5f, 0.25f}, {4.5f, 0.25f}, {3.0f, 0.5f}, {-0.5f, 0.25f}, {-2.0f, 1.0f}, {-3.0f, 0.5f}};
  for (const Case& c : cases) EXPECT_NEAR(curve.Evaluate(c.t), c.expected, 1e-5f) << c.t;

  curve.postWrap = CurveWrap::PingPong;
  EXPECT_NEAR(curve.Evaluate(3.0f), 0.5f, 1e-5f);
  EXPECT_NEAR(curve.Evaluate(4.0f), 0.0f, 1e-5f);
}

TEST(AnimationCurveTest, DegenerateInputHasDefinedResults) {
  testing::TestGame game;
  // Capture has to start before the rejected AddKey calls for their error to be found below.
  game.Log().StartCapture();
  AnimationCurve empty;
  EXPECT_FLOAT_EQ(empty.Evaluate(1), 0);
  EXPECT_FLOAT_EQ(empty.Duration(), 0);

  AnimationCurve single;
  single.AddKey(1, 4);
  // A single key spans no time, so looping has no period to wrap by and the key's value is
  // expected.
  single.postWrap = CurveWrap::Loop;
  EXPECT_FLOAT_EQ(single.Evaluate(100), 4);

  AnimationCurve curve = AnimationCurve::Linear(0, 1, 1, 2);
  curve.postWrap = CurveWrap::Loop;
  // Even with Loop set, NaN and minus infinity give the first value and plus infinity the last.
  EXPECT_FLOAT_EQ(curve.Evaluate(kNaN), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(kInf), 2);
  EXPECT_FLOAT_EQ(curve.Evaluate(-kInf), 1);

  EXPECT_EQ(curve.AddKey(kNaN, 1), -1);
  EXPECT_EQ(curve.AddKey(0.5f, kInf), -1);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "AnimationCurve::AddKey"));
  EXPECT_EQ(curve.KeyCount(), 2);

  AnimationCurve nanTangent{{0, 0, kNaN, kNaN}, {1, 1}};
  EXPECT_TRUE(std::isfinite(nanTangent.Evaluate(0.5f)));

  // With both keys at time 1, the end value 5 is expected on either side.
  const AnimationCurve zeroLength = AnimationCurve::Linear(1, 0, 1, 5);
  EXPECT_FLOAT_EQ(zeroLength.Evaluate(0), 5);
  EXPECT_FLOAT_EQ(zeroLength.Evaluate(2), 5);
}

}  // namespace
}  // namespace engine
