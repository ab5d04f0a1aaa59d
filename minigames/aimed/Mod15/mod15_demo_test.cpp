// Course 1 in the engine's front end, in an offscreen window: a mouse drag down from the ball
// launches it, and the picture just after the launch is saved as mod15_course1.png (in the test's
// working folder). A few pixels are checked, so that a scene that draws nothing (or the wrong
// thing) fails.
#include <algorithm>
#include <filesystem>

#include "engine/render/Camera.h"
#include "minigames/aimed/Mod15/mod15_test_support.h"
#include "shell/kit/testing/WindowDemo.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace mod15_test;
using Basketball::Base::testing::OpenDemoWindow;
using Basketball::Base::testing::PixelAt;
using Basketball::Base::testing::PushMouse;
using Basketball::Base::testing::Rgb;
using Basketball::Base::testing::WindowDemo;

bool Orange(Rgb c) { return c.r > 150 && c.r > c.g + 40 && c.g > c.b + 20; }
bool Red(Rgb c) { return c.r > 120 && c.r > c.g + 70 && c.r > c.b + 70; }
bool Green(Rgb c) { return c.g > c.r + 30 && c.g > c.b + 30; }
bool Sky(Rgb c) { return c.b > 180 && c.b > c.r + 40; }

TEST(Mod15Demo, CourseOneLaunchedWithTheMouseDrawsBallHoopTerraceAndSky) {
  std::string error;
  auto frontend = OpenDemoWindow("Mod15", error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;

  Mod15Game game(OnScreen({540, 960}));
  WindowDemo window(*frontend, game.Game());
  window.Frames(5);
  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  // SDL's y runs down from the top.
  const Vector3 ball = camera->WorldToScreenPoint(game.Ball().Position());
  const int x = static_cast<int>(ball.x);
  const int y = 960 - static_cast<int>(ball.y);
  PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
  window.Frame();
  for (int i = 1; i <= 6; ++i) {
    PushMouse(SDL_MOUSEMOTION, x, y + 35 * i);  // 210 window pixels down: full power
    window.Frame();
  }
  PushMouse(SDL_MOUSEBUTTONUP, x, y + 210);
  window.Frame();
  ASSERT_TRUE(game.Controller().ballLaunched);
  EXPECT_NEAR(game.Ball().Velocity().Magnitude(), 7.0f, 0.05f);
  // A quarter of a second on (at half speed): the camera has not yet turned down to the ball.
  window.Frames(15);

  const Bitmap image = frontend->Capture();
  ASSERT_EQ(image.width, 540);
  ASSERT_EQ(image.height, 960);
  const std::string path = "mod15_course1.png";
  ASSERT_TRUE(frontend->SaveScreenshot(path));
  EXPECT_GT(std::filesystem::file_size(path), 0u);

  const Mod15Layout& layout = game.Layout();
  const Rgb ballPixel = PixelAt(image, camera->WorldToScreenPoint(game.Ball().Position()));
  EXPECT_TRUE(Orange(ballPixel)) << ballPixel.r << " " << ballPixel.g << " " << ballPixel.b;
  HoopMod15* hoop = game.Hoops().front();
  const Vector3 ringSide = hoop->rb->Position() + Vector3(layout.ringRadius, 0, 0);
  const Rgb ring = PixelAt(image, camera->WorldToScreenPoint(ringSide));
  EXPECT_TRUE(Red(ring)) << ring.r << " " << ring.g << " " << ring.b;
  const Rgb terrace = PixelAt(image, camera->WorldToScreenPoint({1.6f, 0, 10}));
  EXPECT_TRUE(Green(terrace)) << terrace.r << " " << terrace.g << " " << terrace.b;
  // The sky above the course, along the picture's top.
  int skyPixels = 0;
  for (int px = 0; px < image.width; px += 4) skyPixels += Sky(PixelAt(image, {static_cast<float>(px), 950, 0}));
  EXPECT_GT(skyPixels, image.width / 4 / 4) << skyPixels;
  frontend.reset();
}

}  // namespace
