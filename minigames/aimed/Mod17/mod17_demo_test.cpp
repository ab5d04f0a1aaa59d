// Level 2 of Mod17 in the engine's front end, in an offscreen window: a mouse swipe throws a ball,
// and the picture of the ball in flight is saved as mod17_level2.png (in the test's working folder).
// A few pixels are checked, so that a scene that draws nothing (or the wrong thing) fails.
#include <algorithm>
#include <filesystem>

#include "engine/render/Camera.h"
#include "minigames/aimed/Mod17/mod17_test_support.h"
#include "shell/kit/testing/WindowDemo.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace mod17_test;
using Basketball::Base::testing::OpenDemoWindow;
using Basketball::Base::testing::PixelAt;
using Basketball::Base::testing::Rgb;
using Basketball::Base::testing::WindowDemo;

bool Orange(Rgb c) { return c.r > 120 && c.r > c.g + 40 && c.g > c.b; }
bool White(Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; }
bool Yellow(Rgb c) { return c.r > 120 && c.g > 100 && c.b < 60; }

TEST(Mod17Demo, LevelTwoDrawsABallInFlightTheBackboardsTheArrowAndTheTimer) {
  std::string error;
  auto frontend = OpenDemoWindow("Mod17", error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;

  Mod17Game game(AtLevel(1));
  WindowDemo window(*frontend, game.Game());
  window.Frames(40);  // the arrow shows, the marker 0.4 s later
  Ball* ball = game.Balls()[1];
  Hoop& hoop = *game.Controller()._currentHoop;
  const Vector2 from = game.OnScreen(ball->GetTransform()->Position());
  const Vector2 towards = (hoop.TargetScreenPoint - from).Normalized();
  window.MouseDown(from.x, from.y);
  for (int i = 1; i <= 6; ++i) {
    const Vector2 p = from + towards * (100.0f * static_cast<float>(i) / 6);
    window.MouseMove(p.x, p.y);
  }
  const Vector2 to = from + towards * 100.0f;
  window.MouseUp(to.x, to.y);
  ASSERT_TRUE(ball->isMoving) << "the mouse swipe threw the ball";
  window.Frames(20);

  const Bitmap image = frontend->Capture();
  ASSERT_EQ(image.width, 540);
  ASSERT_EQ(image.height, 960);
  const std::string path = "mod17_level2.png";
  ASSERT_TRUE(frontend->SaveScreenshot(path));
  EXPECT_GT(std::filesystem::file_size(path), 0u);

  const Rgb flying = PixelAt(image, game.OnScreen(ball->GetTransform()->Position()));
  EXPECT_TRUE(Orange(flying)) << flying.r << " " << flying.g << " " << flying.b;
  const Mod17Layout layout;
  const Vector3 rim = layout.RimCentre(layout.levels[1].hoops[1]);
  const Rgb board = PixelAt(image, game.OnScreen(rim + Vector3{0.4f, layout.backboardUp + 0.2f, layout.backboardBehind}));
  EXPECT_TRUE(White(board)) << board.r << " " << board.g << " " << board.b;
  const Rgb arrow = PixelAt(image, game.OnScreen(hoop.arrow->GetTransform()->Position() + Vector3{0, -0.03f, 0}));
  EXPECT_TRUE(Yellow(arrow)) << arrow.r << " " << arrow.g << " " << arrow.b;
  // The timer's digits: white somewhere in their box at the top centre.
  bool timer = false;
  for (int y = 960 - 300; y < 960 - 220 && !timer; ++y) {
    for (int x = 220; x < 320 && !timer; ++x) timer = White(PixelAt(image, Vector2{static_cast<float>(x), static_cast<float>(y)}));
  }
  EXPECT_TRUE(timer);
  frontend.reset();
}

}  // namespace
