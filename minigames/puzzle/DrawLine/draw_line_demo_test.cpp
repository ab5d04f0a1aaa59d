// DrawLine level 1 in the engine's front end, in an offscreen window: the reference stroke drawn
// with the mouse, pictured mid-stroke and saved as draw_line_level1.png (in the test's working
// folder), then released so the ball rolls into the cup.
#include <filesystem>

#include "engine/render/Camera.h"
#include "minigames/puzzle/DrawLine/draw_line_test_support.h"
#include "minigames/puzzle/kit/testing/WindowDemo.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace draw_line_test;
using Basketball::Puzzle::testing::PixelAt;
using Basketball::Puzzle::testing::Rgb;
using Basketball::Puzzle::testing::WindowDemo;

bool Orange(Rgb c) { return c.r > 180 && c.g > 70 && c.g < 170 && c.b < 80; }
bool LineBlue(Rgb c) { return c.b > 90 && c.r < 60 && c.g < 80; }
bool CupGrey(Rgb c) { return c.r > 50 && c.r < 130 && std::abs(c.r - c.g) < 20 && c.b >= c.r; }

TEST(DrawLineDemo, LevelOneMidStrokeDrawsTheBallTheLineAndTheCup) {
  std::string error;
  auto frontend = Basketball::Puzzle::testing::OpenDemoWindow("DrawLine", error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;

  DrawLineGame game;
  WindowDemo window(*frontend, game.Game(), 960);
  window.Frames(30);
  ASSERT_TRUE(game.Ball().ballLaunched);
  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  auto screen = [&](const Vector2& p) {
    const Vector3 s = camera->WorldToScreenPoint(At(p));
    return Vector2(s.x, s.y);
  };
  const DrawLineLevel& level = game.LevelData();
  const Vector2 from = screen(level.strokeFrom), to = screen(level.strokeTo);
  window.MouseDown(from.x, from.y);
  // Two thirds of the stroke, then the picture.
  for (int i = 1; i <= 16; ++i) {
    const Vector2 p = Vector2::Lerp(from, to, static_cast<float>(i) / 24.0f);
    window.MouseMove(p.x, p.y);
  }
  window.Frames(1);
  ASSERT_TRUE(game.Line().pointerDown);
  ASSERT_GT(game.Line().points.size(), 10u);

  const Bitmap image = frontend->Capture();
  ASSERT_TRUE(frontend->SaveScreenshot("draw_line_level1.png"));
  EXPECT_GT(std::filesystem::file_size("draw_line_level1.png"), 0u);
  const Vector2 ball = screen(game.BallPosition());
  const Vector2 mid = screen(level.strokeFrom + (level.strokeTo - level.strokeFrom) * 0.33f);
  const Vector2 cupFloor = screen(level.cupFloorCentre);
  const Rgb b = PixelAt(image, ball.x, ball.y), l = PixelAt(image, mid.x, mid.y), c = PixelAt(image, cupFloor.x, cupFloor.y);
  EXPECT_TRUE(Orange(b)) << b.r << " " << b.g << " " << b.b;
  EXPECT_TRUE(LineBlue(l)) << l.r << " " << l.g << " " << l.b;
  EXPECT_TRUE(CupGrey(c)) << c.r << " " << c.g << " " << c.b;

  for (int i = 17; i <= 24; ++i) {
    const Vector2 p = Vector2::Lerp(from, to, static_cast<float>(i) / 24.0f);
    window.MouseMove(p.x, p.y);
  }
  window.MouseUp(to.x, to.y);
  for (int i = 0; i < 600 && !game.Ended(); ++i) window.Frame();
  EXPECT_TRUE(game.Completed()) << "the mouse's stroke wins the level";
  frontend.reset();
}

}  // namespace
