/*
 * Checks the drawing building blocks below the front end: batched quads and text, fonts, and image
 * files. The batch test draws into an offscreen window and reads the framebuffer back, so it needs
 * the fixture's GL context. The font and PNG tests need no window and capture the log to check
 * that failures are reported.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/gfx/Font.h"
#include "engine/gfx/Gl.h"
#include "engine/gfx/GlObjects.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Window.h"
#include "engine/testing/Fixtures.h"
#include "engine/testing/TestGame.h"

using namespace engine;

namespace {

// Opens the window before each test, since GL calls and textures need its context; without a
// driver the test is skipped.
class Offscreen : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);  // a display, when there is one, is not needed
    std::string error;
    window = Window::Open(WindowOptions{200, 100, "test", false}, error);
    if (!window) GTEST_SKIP() << "no offscreen video driver: " << error;
  }
  std::unique_ptr<Window> window;
};

TEST_F(Offscreen, BatchDrawsFlatQuadsAndTextThatReadBack) {
  glViewport(0, 0, window->Width(), window->Height());
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // Without blending the half-transparent quad would write its full blue of 255 instead of about
  // 128.
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  Batch2D batch;
  batch.Begin(window->Width(), window->Height());
  batch.Quad(Rect(10, 10, 40, 30), Vector4(0, 0, 1, 1), Color(1, 0, 0, 1), 0);
  batch.Quad(Rect(100, 50, 40, 40), Vector4(0, 0, 1, 1), Color(0, 0, 1, 0.5f), 0);
  auto font = Font::Load(Font::DefaultPath(false));
  ASSERT_NE(font, nullptr);
  GlTexture atlas(font->Atlas());
  std::vector<Font::Quad> quads;
  // The baseline starts at (150, 10) and the window ends at x 200, so the count below covers only
  // what fits in those 50 px.
  font->Layout("HH", 40, Vector2(150, 10), quads);
  for (auto& q : quads) batch.Quad(q.screen, q.uv, Color(0, 1, 0, 1), atlas.Id());
  // Quads may still wait in the batch, so it must be flushed before the framebuffer is read.
  batch.Flush();

  Bitmap shot = ReadFramebuffer(window->Width(), window->Height());
  // Bitmap rows go top-down; screen y goes up.
  auto at = [&](int x, int y) { return shot.Pixel(x, shot.height - 1 - y); };
  EXPECT_EQ(at(30, 25)[0], 255);
  EXPECT_EQ(at(30, 25)[2], 0);
  EXPECT_EQ(at(5, 5)[0], 0);
  EXPECT_NEAR(at(120, 70)[2], 128, 2) << "half-transparent blue over black";
  int green = 0;
  for (int y = 10; y < 45; ++y)
    for (int x = 150; x < 200; ++x) green += at(x, y)[1] > 128;
  EXPECT_GT(green, 50) << "glyph pixels inside the text's box";
}

TEST(Font, MeasuresAndDecodes) {
  engine::testing::CapturedLog log;
  auto font = Font::Load(Font::DefaultPath(true));
  ASSERT_NE(font, nullptr);
  EXPECT_GT(font->Measure("WWW", 20), font->Measure("iii", 20));
  // Width grows in proportion to size, which the UI relies on when it fits glyphs to boxes.
  EXPECT_NEAR(font->Measure("ab", 40), 2 * font->Measure("ab", 20), 0.01f);
  // The first character takes two bytes in UTF-8, so the index must move by 2 to reach 0xFF. That
  // byte cannot start a sequence and decodes to the replacement character U+FFFD.
  std::string s = "é\xff";
  size_t i = 0;
  EXPECT_EQ(NextCodepoint(s, i), 0xE9u);
  EXPECT_EQ(NextCodepoint(s, i), 0xFFFDu);
  EXPECT_EQ(Font::Load("/nonexistent.ttf"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read"));
}

TEST(Png, RoundTripsAndReportsBadPaths) {
  engine::testing::TempDir dir;
  engine::testing::CapturedLog log;
  Bitmap image;
  image.width = 3;
  image.height = 2;
  // 3 × 2 pixels of 4 bytes make 24. Byte 4 is the red of the second pixel in the top row; its
  // alpha is 0, so the colour must survive full transparency.
  image.rgba.assign(24, 0);
  image.rgba[4] = 200;  // (1, 0) red
  ASSERT_TRUE(WritePng(dir.Join("a.png"), image));
  Bitmap back = ReadImageFile(dir.Join("a.png"));
  ASSERT_EQ(back.width, 3);
  EXPECT_EQ(back.Pixel(1, 0)[0], 200);
  EXPECT_FALSE(WritePng(dir.Join("missing/a.png"), image));
  EXPECT_TRUE(ReadImageFile(dir.Join("none.png")).Empty());
  // One error for the write into a missing folder and one for the missing file; the successful
  // round trip logs none.
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

}  // namespace
