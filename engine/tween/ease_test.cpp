/*
 * Samples the scalar ease functions against a table of reference values, then checks the name
 * parser and the handling of bad input. The table serves the first test; the other two walk the
 * enum by casting 0 to kEaseCount - 1, so they rely on contiguous enumerators starting at 0. No
 * game is booted, because these calls need only their arguments. A new ease therefore needs a
 * table row and a name that parses back to it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {
namespace {

// One curve and its samples. Position carries the meaning: index i is the value at t = i / 10.
// Back and elastic rows leave the 0 to 1 range on the way, yet each row begins at 0 and ends at 1,
// which the clamping checks in the last test build on.
struct EaseRow {
  Ease ease;
  std::vector<float> values;  // at t = 0, 0.1, ..., 1
};

// Reference values computed from the closed forms, independently of the engine.
const EaseRow kEaseTable[] = {
    {Ease::Linear, {0.000000f, 0.100000f, 0.200000f, 0.300000f, 0.400000f, 0.500000f, 0.600000f, 0.700000f, 0.800000f, 0.900000f, 1.000000f}},
    {Ease::InSine, {0.000000f, 0.012312f, 0.048943f, 0.108993f, 0.190983f, 0.292893f, 0.412215f, 0.546010f, 0.690983f, 0.843566f, 1.000000f}},
    {Ease::OutSine, {0.000000f, 0.156434f, 0.309017f, 0.453990f, 0.587785f, 0.707107f, 0.809017f, 0.891007f, 0.951057f, 0.987688f, 1.000000f}},
    {Ease::InOutSine, {-0.000000f, 0.024472f, 0.095492f, 0.206107f, 0.345492f, 0.500000f, 0.654508f, 0.793893f, 0.904508f, 0.975528f, 1.000000f}},
    {Ease::InQuad, {0.000000f, 0.010000f, 0.040000f, 0.090000f, 0.160000f, 0.250000f, 0.360000f, 0.490000f, 0.640000f, 0.810000f, 1.000000f}},
    {Ease::OutQuad, {0.000000f, 0.190000f, 0.360000f, 0.510000f, 0.640000f, 0.750000f, 0.840000f, 0.910000f, 0.960000f, 0.990000f, 1.000000f}},
    {Ease::InOutQuad, {0.000000f, 0.020000f, 0.080000f, 0.180000f, 0.320000f, 0.500000f, 0.680000f, 0.820000f, 0.920000f, 0.980000f, 1.000000f}},
    {Ease::InCubic, {0.000000f, 0.001000f, 0.008000f, 0.027000f, 0.064000f, 0.125000f, 0.216000f, 0.343000f, 0.512000f, 0.729000f, 1.000000f}},
    {Ease::OutCubic, {0.000000f, 0.271000f, 0.488000f, 0.657000f, 0.784000f, 0.875000f, 0.936000f, 0.973000f, 0.992000f, 0.999000f, 1.000000f}},
    {Ease::InOutCubic, {0.000000f, 0.004000f, 0.032000f, 0.108000f, 0.256000f, 0.500000f, 0.744000f, 0.892000f, 0.968000f, 0.996000f, 1.000000f}},
    {Ease::InQuart, {0.000000f, 0.000100f, 0.001600f, 0.008100f, 0.025600f, 0.062500f, 0.129600f, 0.240100f, 0.409600f, 0.656100f, 1.000000f}},
    {Ease::OutQuart, {0.000000f, 0.343900f, 0.590400f, 0.759900f, 0.870400f, 0.937500f, 0.974400f, 0.991900f, 0.998400f, 0.999900f, 1.000000f}},
    {Ease::InOutQuart, {0.000000f, 0.000800f, 0.012800f, 0.064800f, 0.204800f, 0.500000f, 0.795200f, 0.935200f, 0.987200f, 0.999200f, 1.000000f}},
    {Ease::InQuint, {0.000000f, 0.000010f, 0.000320f, 0.002430f, 0.010240f, 0.031250f, 0.077760f, 0.168070f, 0.327680f, 0.590490f, 1.000000f}},
    {Ease::OutQuint, {0.000000f, 0.409510f, 0.672320f, 0.831930f, 0.922240f, 0.968750f, 0.989760f, 0.997570f, 0.999680f, 0.999990f, 1.000000f}},
    {Ease::InOutQuint, {0.000000f, 0.000160f, 0.005120f, 0.038880f, 0.163840f, 0.500000f, 0.836160f, 0.961120f, 0.994880f, 0.999840f, 1.000000f}},
    {Ease::InExpo, {0.000000f, 0.001953f, 0.003906f, 0.007812f, 0.015625f, 0.031250f, 0.062500f, 0.125000f, 0.250000f, 0.500000f, 1.000000f}},
    {Ease::OutExpo, {0.000000f, 0.500000f, 0.750000f, 0.875000f, 0.937500f, 0.968750f, 0.984375f, 0.992188f, 0.996094f, 0.998047f, 1.000000f}},
    {Ease::InOutExpo, {0.000000f, 0.001953f, 0.007812f, 0.031250f, 0.125000f, 0.500000f, 0.875000f, 0.968750f, 0.992188f, 0.998047f, 1.000000f}},
    {Ease::InCirc, {0.000000f, 0.005013f, 0.020204f, 0.046061f, 0.083485f, 0.133975f, 0.200000f, 0.285857f, 0.400000f, 0.564110f, 1.000000f}},
    {Ease::OutCirc, {0.000000f, 0.435890f, 0.600000f, 0.714143f, 0.800000f, 0.866025f, 0.916515f, 0.953939f, 0.979796f, 0.994987f, 1.000000f}},
    {Ease::InOutCirc, {0.000000f, 0.010102f, 0.041742f, 0.100000f, 0.200000f, 0.500000f, 0.800000f, 0.900000f, 0.958258f, 0.989898f, 1.000000f}},
    {Ease::InBack, {0.000000f, -0.014314f, -0.046451f, -0.080200f, -0.099352f, -0.087698f, -0.029028f, 0.092868f, 0.294198f, 0.591172f, 1.000000f}},
    {Ease::OutBack, {0.000000f, 0.408828f, 0.705802f, 0.907132f, 1.029028f, 1.087697f, 1.099352f, 1.080200f, 1.046451f, 1.014314f, 1.000000f}},
    {Ease::InOutBack, {-0.000000f, -0.037519f, -0.092556f, -0.078833f, 0.089926f, 0.500000f, 0.910074f, 1.078833f, 1.092556f, 1.037519f, 1.000000f}},
    {Ease::InElastic, {0.000000f, 0.001953f, -0.001953f, -0.003906f, 0.015625f, -0.015625f, -0.031250f, 0.125000f, -0.125000f, -0.250000f, 1.000000f}},
    {Ease::OutElastic, {0.000000f, 1.250000f, 1.125000f, 0.875000f, 1.031250f, 1.015625f, 0.984375f, 1.003906f, 1.001953f, 0.998047f, 1.000000f}},
    {Ease::InOutElastic, {0.000000f, 0.000339f, -0.003906f, 0.023939f, -0.117462f, 0.500000f, 1.117462f, 0.976061f, 1.003906f, 0.999661f, 1.000000f}},
    {Ease::InBounce, {0.000000f, 0.011875f, 0.060000f, 0.069375f, 0.227500f, 0.234375f, 0.090000f, 0.319375f, 0.697500f, 0.924375f, 1.000000f}},
    {Ease::OutBounce, {0.000000f, 0.075625f, 0.302500f, 0.680625f, 0.910000f, 0.765625f, 0.772500f, 0.930625f, 0.940000f, 0.988125f, 1.000000f}},
    {Ease::InOutBounce, {0.000000f, 0.030000f, 0.113750f, 0.045000f, 0.348750f, 0.500000f, 0.651250f, 0.955000f, 0.886250f, 0.970000f, 1.000000f}},
};

TEST(EaseTest, EveryEaseMatchesTheTableAtElevenPoints) {
  // Raising kEaseCount without adding a row fails here, before any value is compared.
  ASSERT_EQ(std::size(kEaseTable), static_cast<size_t>(kEaseCount));
  for (const EaseRow& row : kEaseTable) {
    // Fatal on purpose: the loop below indexes up to 10 and would read past the end of a shorter
    // row.
    ASSERT_EQ(row.values.size(), 11u);
    for (int i = 0; i <= 10; ++i) {
      // Dividing a whole number avoids the error that repeated addition of 0.1 would pile up, and
      // i = 10 gives exactly 1.
      const float t = static_cast<float>(i) / 10.0f;
      // The margin has to cover the six-decimal rounding of the table as well as float error
      // inside the ease.
      EXPECT_NEAR(EaseValue(row.ease, t), row.values[static_cast<size_t>(i)], 2e-5f) << EaseName(row.ease) << " at " << t;
    }
  }
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesAreRejected) {
  for (int i = 0; i < kEaseCount; ++i) {
    const Ease ease = static_cast<Ease>(i);
    const auto parsed = ParseEase(EaseName(ease));
    // Fatal, because the next line dereferences the optional.
    ASSERT_TRUE(parsed.has_value()) << EaseName(ease);
    EXPECT_EQ(*parsed, ease);
  }
  // Parsing ignores case in both directions, all lower and all upper.
  EXPECT_EQ(ParseEase("outquad"), Ease::OutQuad);
  EXPECT_EQ(ParseEase("INOUTBOUNCE"), Ease::InOutBounce);
  // One extra letter is enough to reject a name, so matching only a prefix would not pass.
  EXPECT_FALSE(ParseEase("OutQuadd").has_value());
  EXPECT_FALSE(ParseEase("").has_value());
  // Changing the default also moves values in the tween tests, where a tween without SetEase is
  // expected to read 0.75 halfway.
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST(EaseTest, OutOfRangeAndBadParametersStayDefined) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (int i = 0; i < kEaseCount; ++i) {
    const Ease ease = static_cast<Ease>(i);
    // A NaN time reads as the start of the curve. The comparison would fail if NaN came through,
    // since NaN equals nothing.
    EXPECT_FLOAT_EQ(EaseValue(ease, nan), 0.0f) << EaseName(ease);
    // Time is clamped before the curve is applied. Unclamped, InQuad at -3 would give 9 instead of
    // 0.
    EXPECT_NEAR(EaseValue(ease, -3.0f), 0.0f, 1e-6f) << EaseName(ease);
    EXPECT_NEAR(EaseValue(ease, 7.0f), 1.0f, 1e-6f) << EaseName(ease);
    // With all three shape parameters NaN only a finite result is demanded; which replacement is
    // used is left open.
    EXPECT_TRUE(std::isfinite(EaseValue(ease, 0.37f, nan, nan, nan))) << EaseName(ease);
  }
  // A larger overshoot dips further below 0.
  EXPECT_LT(EaseValue(Ease::InBack, 0.3f, 4.0f), EaseValue(Ease::InBack, 0.3f));
  // Amplitude below 1 is raised to 1: the curve still meets the ends.
  EXPECT_NEAR(EaseValue(Ease::OutElastic, 1.0f, 0.0f, 0.2f, 0.5f), 1.0f, 1e-6f);
}

}  // namespace
}  // namespace engine
