// CatchTheBall in the engine's front end, in an offscreen window: a mouse press fires the first lob
// and the picture of the ball over the hoop is saved as catch_the_ball.png (in the test's working
// folder). Pixels are checked: the ball's orange, the rim's red and the score text.
#include <algorithm>
#include <filesystem>

#include "engine/render/Camera.h"
#include "minigames/aimed/CatchTheBall/catch_test_support.h"
#include "shell/kit/testing/WindowDemo.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace catch_test {
namespace {

using Basketball::Base::testing::Near;
using Basketball::Base::testing::OpenDemoWindow;
using Basketball::Base::testing::Rgb;
using Basketball::Base::testing::WindowDemo;

TEST(CatchTheBallDemo, ABallOverTheHoop) {
  std::string error;
  auto frontend = OpenDemoWindow("CatchTheBall", error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;

  CatchGame game;
  WindowDemo window(*frontend, game.Game());
  window.Frame();
  window.WindowClick(270, 300);
  GameObject* ball = game.BallInFlight();
  ASSERT_NE(ball, nullptr) << "the press fired a lob";
  // Falling, a little above the hoop's height.
  auto* body = ball->GetComponent<Rigidbody>();
  for (int i = 0; i < 120 && !(body->Velocity().y < 0 && ball->GetTransform()->Position().y < 0.8f); ++i) window.Frame();

  const Bitmap image = frontend->Capture();
  ASSERT_EQ(image.width, 540);
  ASSERT_TRUE(frontend->SaveScreenshot("catch_the_ball.png"));
  EXPECT_GT(std::filesystem::file_size("catch_the_ball.png"), 0u);
  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  const Vector3 ballAt = camera->WorldToScreenPoint(ball->GetTransform()->Position());
  EXPECT_TRUE(Near(image, ballAt, 2, [](Rgb c) { return c.r > 150 && c.r > c.g + 40 && c.g > c.b; })) << ballAt.x << "," << ballAt.y;
  const Vector3 rim = camera->WorldToScreenPoint(game.Hoop()->Position() + Vector3(0, 0, -game.Layout().ringRadius));
  EXPECT_TRUE(Near(image, rim, 3, [](Rgb c) { return c.r > 150 && c.g < 90 && c.b < 90; })) << rim.x << "," << rim.y;
  // The score text, white, at the top centre.
  EXPECT_TRUE(Near(image, {270, 960 - 240, 0}, 40, [](Rgb c) { return c.r > 230 && c.g > 230 && c.b > 230; }));
}

}  // namespace
}  // namespace catch_test
