/*
 * Exercises textures by writing pixels, passing them through PNG encoding, a render target or
 * bilinear sampling, and reading them back. Refused input is checked twice, by the result and by
 * the logged error. The active render target is shared state, so the test that sets it also clears
 * it before handing the target back to the pool.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/testing/TestGame.h"

using namespace engine;
using engine::testing::TestGame;

namespace {

TEST(Texture2D, PngRoundTripKeepsPixelsAndRowOrder) {
  TestGame game;
  game.Boot();
  Texture2D image(3, 2);
  image.SetPixel(0, 0, Color::Red());    // bottom left
  image.SetPixel(2, 1, Color::Blue());   // top right
  // The three coloured pixels lie asymmetrically, so a flipped row or column would show, and the
  // half alpha covers the fourth channel.
  image.SetPixel(1, 1, Color(0, 1, 0, 0.5f));
  const std::vector<uint8_t> png = image.EncodeToPNG();
  ASSERT_GT(png.size(), 8u);
  // A PNG file opens with an 8-byte signature whose second byte is the letter P.
  EXPECT_EQ(png[1], 'P');
  Texture2D back;
  ASSERT_TRUE(back.LoadImage(png));
  EXPECT_EQ(back.Width(), 3);
  EXPECT_EQ(back.Height(), 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Color32 a = image.GetPixel32(x, y), b = back.GetPixel32(x, y);
      EXPECT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) << x << "," << y;
    }
  }
  EXPECT_FALSE(back.LoadImage({1, 2, 3}));
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "LoadImage"));
  EXPECT_EQ(back.Width(), 3) << "a failed load keeps the image";
}

TEST(Texture2D, ReadPixelsCopiesFromTheActiveTargetAndClipsToBoth) {
  TestGame game;
  game.Boot();
  Texture2D image(4, 4, TextureFormat::RGB24, false);
  EXPECT_FALSE(image.ReadPixels({0, 0, 4, 4}, 0, 0));
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "no render target is active"));

  auto target = RenderTexture::GetTemporary(2, 2, 24);
  target->Clear(Color::Green());
  RenderTexture::SetActive(target);
  // The target offers 2 by 2 pixels, and from (3, 3) the 4 by 4 image has room for one, so (2, 2)
  // must stay untouched.
  ASSERT_TRUE(image.ReadPixels({0, 0, 8, 8}, 3, 3));  // only one pixel fits
  EXPECT_EQ(image.GetPixel32(3, 3).g, 255);
  EXPECT_EQ(image.GetPixel32(2, 2).g, 0);
  RenderTexture::SetActive(nullptr);
  RenderTexture::ReleaseTemporary(target);
  EXPECT_EQ(RenderTexture::GetTemporary(2, 2, 24), target) << "the pool hands the same one back";
  EXPECT_EQ(target->Depth(), 24);
}

TEST(Texture2D, BilinearSamplingAndBadSizes) {
  TestGame game;
  game.Boot();
  Texture2D image(2, 1);
  image.wrapMode = TextureWrapMode::Clamp;
  image.SetPixel(0, 0, Color(0, 0, 0, 0));
  image.SetPixel(1, 0, Color(1, 1, 1, 1));
  // With two pixels the centres lie at u = 0.25 and 0.75, so 0.5 is an even blend and 0.25 is
  // purely the first pixel. At 1.0, clamping holds the last pixel, where wrapping would blend in
  // the first.
  EXPECT_NEAR(image.GetPixelBilinear(0.5f, 0.5f).a, 0.5f, 0.01f);
  EXPECT_NEAR(image.GetPixelBilinear(0.25f, 0.5f).a, 0.0f, 0.01f);
  EXPECT_NEAR(image.GetPixelBilinear(1.0f, 0.5f).a, 1.0f, 0.01f);
  EXPECT_EQ(image.GetPixelBilinear(std::nanf(""), 0), Color::Clear());

  // Each dimension is limited on its own: the negative width becomes 0 and the oversized height
  // drops to the maximum.
  Texture2D huge(-5, 1 << 20);
  EXPECT_EQ(huge.Width(), 0);
  EXPECT_EQ(huge.Height(), Texture::maxSize);
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "size -5"));
  EXPECT_TRUE(Texture2D(0, 0).EncodeToPNG().empty());
}

}  // namespace
