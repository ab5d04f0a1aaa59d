// Course 1 in the engine's front end, in an offscreen window: a mouse drag down from the ball
// launches it, and the picture just after the launch is saved as mod15_course1.png (in the test's
// working folder). A few pixels are checked, so that a scene that draws nothing (or the wrong
// thing) fails.
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <SDL2/SDL.h>

#include "engine/gfx/Frontend.h"
#include "engine/render/Camera.h"
#include "minigames/aimed/Mod15/mod15_test_support.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace mod15_test;

struct Rgb {
  int r, g, b;
};

Rgb At(const Bitmap& image, const Vector3& screen) {
  // Screen points count y up from the bottom; the bitmap's row 0 is the top.
  const int x = static_cast<int>(screen.x);
  const int y = image.height - 1 - static_cast<int>(screen.y);
  const uint8_t* p = image.Pixel(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
  return {p[0], p[1], p[2]};
}

bool Orange(Rgb c) { return c.r > 150 && c.r > c.g + 40 && c.g > c.b + 20; }
bool Red(Rgb c) { return c.r > 120 && c.r > c.g + 70 && c.r > c.b + 70; }
bool Green(Rgb c) { return c.g > c.r + 30 && c.g > c.b + 30; }
bool Sky(Rgb c) { return c.b > 180 && c.b > c.r + 40; }

void Push(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x, e.motion.y = y;
    e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
  }
  SDL_PushEvent(&e);
}

TEST(Mod15Demo, CourseOneLaunchedWithTheMouseDrawsBallHoopTerraceAndSky) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string error;
  auto frontend = Frontend::Open(WindowOptions{540, 960, "Mod15", false}, error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;

  Mod15Game game(OnScreen({540, 960}));
  auto frame = [&] {
    frontend->PollEvents(game.Game().GetWorld());
    game.Game().Step(1);
    frontend->Draw(game.Game().GetWorld());
  };
  for (int i = 0; i < 5; ++i) frame();
  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  // SDL's y runs down from the top.
  const Vector3 ball = camera->WorldToScreenPoint(game.Ball().Position());
  const int x = static_cast<int>(ball.x);
  const int y = 960 - static_cast<int>(ball.y);
  Push(SDL_MOUSEBUTTONDOWN, x, y);
  frame();
  for (int i = 1; i <= 6; ++i) {
    Push(SDL_MOUSEMOTION, x, y + 35 * i);  // 210 window pixels down: full power
    frame();
  }
  Push(SDL_MOUSEBUTTONUP, x, y + 210);
  frame();
  ASSERT_TRUE(game.Controller().ballLaunched);
  EXPECT_NEAR(game.Ball().Velocity().Magnitude(), 7.0f, 0.05f);
  // A quarter of a second on (at half speed): the camera has not yet turned down to the ball.
  for (int i = 0; i < 15; ++i) frame();

  const Bitmap image = frontend->Capture();
  ASSERT_EQ(image.width, 540);
  ASSERT_EQ(image.height, 960);
  const std::string path = "mod15_course1.png";
  ASSERT_TRUE(frontend->SaveScreenshot(path));
  EXPECT_GT(std::filesystem::file_size(path), 0u);

  const Mod15Layout& layout = game.Layout();
  const Rgb ballPixel = At(image, camera->WorldToScreenPoint(game.Ball().Position()));
  EXPECT_TRUE(Orange(ballPixel)) << ballPixel.r << " " << ballPixel.g << " " << ballPixel.b;
  HoopMod15* hoop = game.Hoops().front();
  const Vector3 ringSide = hoop->rb->Position() + Vector3(layout.ringRadius, 0, 0);
  const Rgb ring = At(image, camera->WorldToScreenPoint(ringSide));
  EXPECT_TRUE(Red(ring)) << ring.r << " " << ring.g << " " << ring.b;
  const Rgb terrace = At(image, camera->WorldToScreenPoint({1.6f, 0, 10}));
  EXPECT_TRUE(Green(terrace)) << terrace.r << " " << terrace.g << " " << terrace.b;
  // The sky above the course, along the picture's top.
  int skyPixels = 0;
  for (int px = 0; px < image.width; px += 4) skyPixels += Sky(At(image, {static_cast<float>(px), 950, 0}));
  EXPECT_GT(skyPixels, image.width / 4 / 4) << skyPixels;
  frontend.reset();
}

}  // namespace
