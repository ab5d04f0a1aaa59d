// Level 1 of Mod16 in the engine's front end, in an offscreen window: a mouse click shoots the
// waiting ball, and the picture of the ball in flight is saved as mod16_level1.png (in the test's
// working folder). A few pixels are checked, so that a scene that draws nothing (or the wrong
// thing) fails.
#include <algorithm>
#include <filesystem>

#include "engine/render/Camera.h"
#include "minigames/aimed/Mod16/mod16_test_support.h"
#include "shell/kit/testing/WindowDemo.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace mod16_test;
using Basketball::Base::testing::OpenDemoWindow;
using Basketball::Base::testing::PixelAt;
using Basketball::Base::testing::Rgb;
using Basketball::Base::testing::WindowDemo;

bool Orange(Rgb c) { return c.r > 150 && c.r > c.g + 40 && c.g > c.b + 20; }
bool Yellow(Rgb c) { return c.r > 150 && c.g > 120 && c.b < 90; }
bool Red(Rgb c) { return c.r > 120 && c.g < 70 && c.b < 70; }

// Some pixel within `radius` of the screen point has the colour.
template <class Test>
bool Near(const Bitmap& image, const Vector2& screen, int radius, Test test) {
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      if (test(PixelAt(image, static_cast<int>(screen.x) + dx, static_cast<int>(screen.y) + dy))) return true;
    }
  }
  return false;
}

TEST(Mod16Demo, LevelOneDrawsABallInFlightTheLaneRingAndASpinner) {
  std::string error;
  auto frontend = OpenDemoWindow("Mod16", error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;

  Mod16Game game(AtLevel(0, 540, 960));
  WindowDemo window(*frontend, game.Game());
  window.Frames(20);
  Ball* ball = game.Controller().currentBall.Get();
  ASSERT_NE(ball, nullptr);
  window.MouseDown(270, 400);
  window.MouseUp(270, 400);
  ASSERT_EQ(game.Controller().currentBall.Get(), nullptr) << "the click shot the ball";
  window.Frames(18);

  const Bitmap image = frontend->Capture();
  ASSERT_EQ(image.width, 540);
  ASSERT_EQ(image.height, 960);
  const std::string path = "mod16_level1.png";
  ASSERT_TRUE(frontend->SaveScreenshot(path));
  EXPECT_GT(std::filesystem::file_size(path), 0u);

  EXPECT_TRUE(Near(image, game.OnScreen(ball->GetTransform()->Position()), 2, Orange)) << "the ball in flight";
  const Vector3 target = game.Controller().targetTransform->Position();
  const Mod16Layout& layout = game.Layout();
  EXPECT_TRUE(Near(image, game.OnScreen(target + Vector3{0, 0, -layout.ringRadius}), 3, Yellow)) << "the lane ring";
  bool red = false;
  for (Transform* child : game.Holder(0)->GetTransform()->Children()) {
    if (child->GetGameObject()->GetComponent<ThemeTwoObstacle>()) red = red || Near(image, game.OnScreen(child->Position()), 12, Red);
  }
  EXPECT_TRUE(red) << "a spinner";
  frontend.reset();
}

}  // namespace
