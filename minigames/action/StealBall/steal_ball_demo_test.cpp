// StealBall in the engine's front end, in an offscreen window, mid-dribble with the needle swinging:
// saved as steal_ball_dribble.png (in the test's working folder), with a few pixels checked.
#include <cstdlib>
#include <filesystem>

#include "engine/gfx/Frontend.h"
#include "engine/render/Camera.h"
#include "minigames/action/StealBall/steal_ball_test_support.h"
#include "minigames/action/kit/testing/ScreenPixels.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace steal_ball_test;
using namespace Brisko::Action::testing;

TEST(StealBallDemo, MidDribbleDrawsTheDribblerTheBallAndTheNeedle) {
  std::string error;
  auto frontend = OpenDemoWindow("StealBall", error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;

  StealBallGame g;
  WindowDemo window(*frontend, g.Game());
  // Into the first bounce, the needle well into its swing.
  for (int i = 0; i < 200 && g.dribbleProbe->TimeOf("ReleaseBall") < 0; ++i) window.Frame();
  window.Frames(10);

  const Bitmap image = frontend->Capture();
  const std::string path = "steal_ball_dribble.png";
  ASSERT_TRUE(frontend->SaveScreenshot(path));
  EXPECT_GT(std::filesystem::file_size(path), 0u);

  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  const Vector3 chest = g.Dribble()->GetTransform()->Find("Body/Chest")->Position();
  const Rgb shirt = PixelAt(image, camera->WorldToScreenPoint(chest));
  EXPECT_TRUE(IsRed(shirt)) << shirt.r << " " << shirt.g << " " << shirt.b;
  const Rgb ball = PixelAt(image, camera->WorldToScreenPoint(g.BallTransform()->Position()));
  EXPECT_TRUE(IsOrange(ball)) << ball.r << " " << ball.g << " " << ball.b;
  const Rgb stick = PixelAt(image, g.Needle()->TransformPoint({0, 150, 0}));
  EXPECT_TRUE(IsWhite(stick)) << stick.r << " " << stick.g << " " << stick.b;
  frontend.reset();
}

}  // namespace
