// Level 1 of the Wheel in the engine's front end, in an offscreen window: a mouse click throws the
// ball, and the picture of the ball in flight is saved as wheel_level1.png (in the test's working
// folder). A few pixels are checked, so that a scene that draws nothing (or the wrong thing) fails.
#include <algorithm>
#include <filesystem>

#include "engine/render/Camera.h"
#include "minigames/aimed/Wheel/wheel_test_support.h"
#include "shell/kit/testing/WindowDemo.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace wheel_test;
using Basketball::Base::testing::OpenDemoWindow;
using Basketball::Base::testing::PixelAt;
using Basketball::Base::testing::Rgb;
using Basketball::Base::testing::WindowDemo;

bool Orange(Rgb c) { return c.r > 120 && c.r > c.g + 40 && c.g > c.b; }
bool Blue(Rgb c) { return c.b > c.r + 40; }

TEST(WheelDemo, LevelOneDrawsTheWheelItsHoopsAndTheBall) {
  std::string error;
  auto frontend = OpenDemoWindow("Wheel", error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;

  WheelGame wheel(AtLevel(0));
  WindowDemo window(*frontend, wheel.Game());
  for (int i = 0; i < 200 && !wheel.BallReady(); ++i) window.Frame();
  ASSERT_TRUE(wheel.BallReady());
  // Thrown on a clear moment and drawn near the top of its arc, in front of the wheel.
  for (int i = 0; i < 400 && !wheel.ThrowWouldPass(); ++i) window.Frame();
  // The throw comes from the window's mouse, as in the game (SDL's y runs down from the top).
  Ref<GameObject> ball = wheel.Manager().CurrentBall;
  window.WindowClick(270, 600);
  window.Frames(28);
  ASSERT_TRUE(ball);
  EXPECT_FALSE(wheel.Manager().CurrentBall) << "the click threw the waiting ball";
  EXPECT_GT(ball->GetComponent<Rigidbody>()->Velocity().z, 1.0f) << "on its way to the wheel";

  const Bitmap image = frontend->Capture();
  ASSERT_EQ(image.width, 540);
  ASSERT_EQ(image.height, 960);
  const std::string path = "wheel_level1.png";
  ASSERT_TRUE(frontend->SaveScreenshot(path));
  EXPECT_GT(std::filesystem::file_size(path), 0u);

  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  const WheelLayout& layout = wheel.Layout();
  // The hub at the wheel's centre, light grey: neither sky nor floor.
  const Rgb hub = PixelAt(image, camera->WorldToScreenPoint(layout.wheelCentre));
  EXPECT_GT(hub.r, 140) << hub.r << " " << hub.g << " " << hub.b;
  EXPECT_NEAR(hub.r, hub.g, 20) << "the hub is grey";
  // The active hoop rests at the top, its ring in front of the wheel: orange at the ring's edge.
  const Vector3 top = layout.wheelCentre + Vector3(0, layout.wheelRadius, -layout.ringInFront);
  const Rgb ring = PixelAt(image, camera->WorldToScreenPoint(top + Vector3(layout.ringRadius - 0.02f, 0, 0)));
  EXPECT_TRUE(Orange(ring)) << ring.r << " " << ring.g << " " << ring.b;
  // The ball in flight.
  const Rgb ballPixel = PixelAt(image, camera->WorldToScreenPoint(ball->GetTransform()->Position()));
  EXPECT_TRUE(Orange(ballPixel)) << ballPixel.r << " " << ballPixel.g << " " << ballPixel.b;
  // Beside the wheel, above the floor: the blue back wall.
  const Rgb wall = PixelAt(image, camera->WorldToScreenPoint(layout.wheelCentre + Vector3(layout.wheelRadius + 1.0f, 1.5f, 0)));
  EXPECT_TRUE(Blue(wall)) << wall.r << " " << wall.g << " " << wall.b;
  frontend.reset();
}

}  // namespace
