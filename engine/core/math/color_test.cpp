/*
 * Checks colour arithmetic, HSV conversion, hex parsing and byte conversion against hand-worked
 * values. Computed float channels go through ExpectNear, since rounding rarely lands on a literal
 * exactly, while byte colours are compared with EXPECT_EQ. The tests share no state and can run in
 * any order.
 */
#include "engine/core/math/Color.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>

namespace engine {
namespace {

void ExpectNear(const Color& actual, const Color& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.r, expected.r, tolerance) << "r";
  EXPECT_NEAR(actual.g, expected.g, tolerance) << "g";
  EXPECT_NEAR(actual.b, expected.b, tolerance) << "b";
  EXPECT_NEAR(actual.a, expected.a, tolerance) << "a";
}

TEST(ColorTest, ArithmeticAndLerp) {
  ExpectNear(Color(0.2f, 0.4f, 0.6f, 1.0f) + Color(0.1f, 0.1f, 0.1f, 0.0f), Color(0.3f, 0.5f, 0.7f, 1.0f));
  ExpectNear(Color(0.2f, 0.4f, 0.6f, 1.0f) - Color(0.1f, 0.1f, 0.1f, 0.5f), Color(0.1f, 0.3f, 0.5f, 0.5f));
  ExpectNear(Color(0.2f, 0.4f, 0.6f, 1.0f) * 0.5f, Color(0.1f, 0.2f, 0.3f, 0.5f));
  ExpectNear(Color::Gray() * Color(1.0f, 0.5f, 0.0f, 0.5f), Color(0.5f, 0.25f, 0.0f, 0.5f));  // tint
  ExpectNear(Color::Lerp(Color::Black(), Color::White(), 0.25f), Color(0.25f, 0.25f, 0.25f, 1.0f));
  ExpectNear(Color::Lerp(Color::Black(), Color::White(), 4.0f), Color::White());
  ExpectNear(Color::LerpUnclamped(Color::Clear(), Color(0.5f, 0.5f, 0.5f, 0.5f), 2.0f), Color::White());
  EXPECT_EQ(Color(1, 0, 0), Color::Red());  // alpha defaults to opaque
  EXPECT_NE(Color::Red(), Color(1.0f, 0.0f, 0.0f, 0.99f));
}

TEST(ColorTest, HsvMatchesTheColourWheel) {
  struct Case {
    Color rgb;
    float h, s, v;
  };
  // Hue is a fraction of a full turn. For (0.2, 0.4, 0.8) the largest channel is 0.8 and the
  // spread is 0.6, so s = 0.6 / 0.8 = 0.75 and h = (4 + (0.2 - 0.4) / 0.6) / 6 = 0.6111. Greys
  // have no hue and must report 0.
  const Case cases[] = {
      {Color::Red(), 0.0f, 1.0f, 1.0f},
      {Color::Yellow(), 1.0f / 6.0f, 1.0f, 1.0f},
      {Color::Green(), 1.0f / 3.0f, 1.0f, 1.0f},
      {Color::Cyan(), 0.5f, 1.0f, 1.0f},
      {Color::Blue(), 2.0f / 3.0f, 1.0f, 1.0f},
      {Color::Magenta(), 5.0f / 6.0f, 1.0f, 1.0f},
      {Color::Gray(), 0.0f, 0.0f, 0.5f},
      {Color::Black(), 0.0f, 0.0f, 0.0f},
      {Color(0.5f, 0.25f, 0.25f), 0.0f, 0.5f, 0.5f},
      {Color(0.2f, 0.4f, 0.8f), 0.6111111f, 0.75f, 0.8f},
      {Color(1.0f, 0.0f, 0.5f), 0.9166667f, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rgb " << c.rgb.r << ", " << c.rgb.g << ", " << c.rgb.b);
    // No expected value is negative, so an output left unwritten fails.
    float h = -1, s = -1, v = -1;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-5f);
    EXPECT_NEAR(s, c.s, 1e-5f);
    EXPECT_NEAR(v, c.v, 1e-5f);
    // Starts from the table's values, not the h, s and v just computed, so errors in the two
    // directions cannot cancel out.
    ExpectNear(Color::HSVToRGB(c.h, c.s, c.v), c.rgb);
  }
  ExpectNear(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::Red());  // hue wraps
  ExpectNear(Color::HSVToRGB(-1.0f / 3.0f, 1.0f, 1.0f), Color::Blue());
}

TEST(ColorTest, FromHexParsesBothLengthsAndRejectsEverythingElse) {
  const auto opaque = Color::FromHex("#FF8000");
  // Must be an ASSERT: dereferencing an empty optional on the next line would be undefined.
  ASSERT_TRUE(opaque.has_value());
  ExpectNear(*opaque, Color(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));

  const auto translucent = Color::FromHex("#0a0B0c80");
  ASSERT_TRUE(translucent.has_value());
  ExpectNear(*translucent, Color(10.0f / 255.0f, 11.0f / 255.0f, 12.0f / 255.0f, 128.0f / 255.0f));

  for (const char* bad :
       {"", "#", "FF8000", "#FF800", "#FF80001", "#FF8000000", "#GG0000", "#ff 000", "FF8000AA", "#-F8000"}) {
    EXPECT_FALSE(Color::FromHex(bad).has_value()) << '"' << bad << '"';
  }
}

TEST(ColorTest, Color32ConversionRoundsAndClamps) {
  // 0.5 * 255 = 127.5 must round up to 128; truncation would give 127.
  EXPECT_EQ(Color(1.0f, 0.5f, 0.0f, 1.0f).ToColor32(), Color32(255, 128, 0, 255));
  EXPECT_EQ(Color(-1.0f, 2.0f, 0.2f, 0.0f).ToColor32(), Color32(0, 255, 51, 0));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(Color(nan, nan, nan, nan).ToColor32(), Color32(0, 0, 0, 0));
  // Every byte value survives the trip through float.
  for (int value = 0; value <= 255; ++value) {
    // The loop counts in int because a std::uint8_t counter would wrap from 255 to 0 and never
    // end.
    const auto byte = static_cast<std::uint8_t>(value);
    const Color32 c(byte, byte, byte, byte);
    EXPECT_EQ(c.ToColor().ToColor32(), c) << value;
  }
  EXPECT_EQ(Color32(1, 2, 3).a, 255);
}

}  // namespace
}  // namespace engine
