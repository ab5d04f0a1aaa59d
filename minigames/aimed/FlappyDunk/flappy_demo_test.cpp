// Level 1 of FlappyDunk in the engine's front end, in an offscreen window: the first kick comes from
// a window mouse click, the reference player flies on, and the picture of the ball closing in on
// the first hoop is saved as flappy_dunk_level1.png (in the test's working folder). A few pixels
// are checked, so that a scene that draws nothing (or the wrong thing) fails.
#include <algorithm>
#include <filesystem>

#include "engine/render/Camera.h"
#include "minigames/aimed/FlappyDunk/flappy_test_support.h"
#include "shell/kit/testing/WindowDemo.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace flappy_test;
using Basketball::Base::testing::OpenDemoWindow;
using Basketball::Base::testing::PixelAt;
using Basketball::Base::testing::Rgb;
using Basketball::Base::testing::WindowDemo;

bool Orange(Rgb c) { return c.r > 150 && c.r > c.g + 40 && c.g > c.b; }
bool White(Rgb c) { return std::min({c.r, c.g, c.b}) > 150 && std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 30; }
bool Green(Rgb c) { return c.g > c.r + 30 && c.g > c.b + 30; }
bool Sky(Rgb c) { return c.b > c.r + 40 && c.b > 180; }

TEST(FlappyDunkDemo, LevelOneDrawsTheBallTheHoopTheFloorAndTheSky) {
  std::string error;
  auto frontend = OpenDemoWindow("FlappyDunk", error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;

  FlappyGame game(AtLevel(0));
  WindowDemo window(*frontend, game.Game());
  // The first kick from the window's mouse, as in the game (SDL's y runs down from the top).
  window.WindowClick(270, 600);
  ASSERT_TRUE(game.Manager().HasGameStarted()) << "the click started the game";
  EXPECT_FALSE(game.BallBody().IsKinematic()) << "and kicked the ball";

  // The reference player flies on until the ball is 1.5 m short of the first hoop.
  ReferencePlayer player(game.Game(), game.Layout());
  for (int i = 0; i < 600; ++i) {
    const int hoop = game.Levels().LatestHoop();
    if (hoop >= 0 && game.HoopPosition(hoop).x - game.BallPosition().x < 1.5f) break;
    player.Frame();
    frontend->Draw(game.Game().GetWorld());
  }
  const int hoop = game.Levels().LatestHoop();
  ASSERT_GE(hoop, 0);
  ASSERT_FALSE(game.Ended());

  const Bitmap image = frontend->Capture();
  ASSERT_EQ(image.width, 540);
  ASSERT_EQ(image.height, 960);
  const std::string path = "flappy_dunk_level1.png";
  ASSERT_TRUE(frontend->SaveScreenshot(path));
  EXPECT_GT(std::filesystem::file_size(path), 0u);

  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  const FlappyDunkLayout& layout = game.Layout();
  const Vector3 ball = game.BallPosition();
  const Vector3 ring = game.HoopPosition(hoop);
  const Rgb ballPixel = PixelAt(image, camera->WorldToScreenPoint(ball));
  EXPECT_TRUE(Orange(ballPixel)) << ballPixel.r << " " << ballPixel.g << " " << ballPixel.b;
  // The board's face toward the camera.
  const Vector3 face = ring + layout.boardCentre + Vector3(0, 0, -0.5f * layout.boardSize.z);
  const Rgb board = PixelAt(image, camera->WorldToScreenPoint(face));
  EXPECT_TRUE(White(board)) << board.r << " " << board.g << " " << board.b;
  // The floor's front face under the ball, and the sky high above it.
  const Rgb floor = PixelAt(image, camera->WorldToScreenPoint({ball.x, layout.floorTop - 0.5f, -0.5f * layout.floorSize.z}));
  EXPECT_TRUE(Green(floor)) << floor.r << " " << floor.g << " " << floor.b;
  const Rgb sky = PixelAt(image, camera->WorldToScreenPoint({ball.x, 6.0f, 0}));
  EXPECT_TRUE(Sky(sky)) << sky.r << " " << sky.g << " " << sky.b;
  frontend.reset();
}

}  // namespace
