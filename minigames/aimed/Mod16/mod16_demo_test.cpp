// Level 1 of Mod16 in the engine's front end, in an offscreen window: a mouse click shoots the
// waiting ball, and the picture of the ball in flight is saved as mod16_level1.png (in the test's
// working folder). A few pixels are checked, so that a scene that draws nothing (or the wrong
// thing) fails.
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <SDL2/SDL.h>

#include "engine/gfx/Frontend.h"
#include "engine/render/Camera.h"
#include "minigames/aimed/Mod16/mod16_test_support.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace mod16_test;

struct Rgb {
  int r, g, b;
};

Rgb At(const Bitmap& image, int x, int yUp) {
  // Screen points count y up from the bottom; the bitmap's row 0 is the top.
  const int y = image.height - 1 - yUp;
  const uint8_t* p = image.Pixel(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
  return {p[0], p[1], p[2]};
}

bool Orange(Rgb c) { return c.r > 150 && c.r > c.g + 40 && c.g > c.b + 20; }
bool Yellow(Rgb c) { return c.r > 150 && c.g > 120 && c.b < 90; }
bool Red(Rgb c) { return c.r > 120 && c.g < 70 && c.b < 70; }

// Some pixel within `radius` of the screen point has the colour.
template <class Test>
bool Near(const Bitmap& image, const Vector2& screen, int radius, Test test) {
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      if (test(At(image, static_cast<int>(screen.x) + dx, static_cast<int>(screen.y) + dy))) return true;
    }
  }
  return false;
}

void PushMouse(Uint32 type, Vector2 screen, int height) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = static_cast<int>(screen.x);
  e.button.y = height - 1 - static_cast<int>(screen.y);  // SDL's y runs down from the top
  SDL_PushEvent(&e);
}

TEST(Mod16Demo, LevelOneDrawsABallInFlightTheLaneRingAndASpinner) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string error;
  auto frontend = Frontend::Open(WindowOptions{540, 960, "Mod16", false}, error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;

  Mod16Game game(AtLevel(0, 540, 960));
  auto frame = [&] {
    frontend->PollEvents(game.Game().GetWorld());
    game.Game().Step(1);
    frontend->Draw(game.Game().GetWorld());
  };
  for (int i = 0; i < 20; ++i) frame();
  Ball* ball = game.Controller().currentBall.Get();
  ASSERT_NE(ball, nullptr);
  PushMouse(SDL_MOUSEBUTTONDOWN, {270, 400}, 960);
  frame();
  PushMouse(SDL_MOUSEBUTTONUP, {270, 400}, 960);
  frame();
  ASSERT_EQ(game.Controller().currentBall.Get(), nullptr) << "the click shot the ball";
  for (int i = 0; i < 18; ++i) frame();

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
