// Level 2 of Mod17 in the engine's front end, in an offscreen window: a mouse swipe throws a ball,
// and the picture of the ball in flight is saved as mod17_level2.png (in the test's working folder).
// A few pixels are checked, so that a scene that draws nothing (or the wrong thing) fails.
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <SDL2/SDL.h>

#include "engine/gfx/Frontend.h"
#include "engine/render/Camera.h"
#include "minigames/aimed/Mod17/mod17_test_support.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace mod17_test;

struct Rgb {
  int r, g, b;
};

Rgb At(const Bitmap& image, const Vector2& screen) {
  // Screen points count y up from the bottom; the bitmap's row 0 is the top.
  const int x = static_cast<int>(screen.x);
  const int y = image.height - 1 - static_cast<int>(screen.y);
  const uint8_t* p = image.Pixel(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
  return {p[0], p[1], p[2]};
}

bool Orange(Rgb c) { return c.r > 120 && c.r > c.g + 40 && c.g > c.b; }
bool White(Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; }
bool Yellow(Rgb c) { return c.r > 120 && c.g > 100 && c.b < 60; }

void PushMouse(Uint32 type, Vector2 screen, int height) {
  SDL_Event e{};
  e.type = type;
  const int x = static_cast<int>(screen.x);
  const int y = height - 1 - static_cast<int>(screen.y);  // SDL's y runs down from the top
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x, e.motion.y = y, e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
  }
  SDL_PushEvent(&e);
}

TEST(Mod17Demo, LevelTwoDrawsABallInFlightTheBackboardsTheArrowAndTheTimer) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string error;
  auto frontend = Frontend::Open(WindowOptions{540, 960, "Mod17", false}, error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;

  Mod17Game game(AtLevel(1));
  auto frame = [&] {
    frontend->PollEvents(game.Game().GetWorld());
    game.Game().Step(1);
    frontend->Draw(game.Game().GetWorld());
  };
  for (int i = 0; i < 40; ++i) frame();  // the arrow shows, the marker 0.4 s later
  Ball* ball = game.Balls()[1];
  Hoop& hoop = *game.Controller()._currentHoop;
  const Vector2 from = game.OnScreen(ball->GetTransform()->Position());
  const Vector2 towards = (hoop.TargetScreenPoint - from).Normalized();
  PushMouse(SDL_MOUSEBUTTONDOWN, from, 960);
  frame();
  for (int i = 1; i <= 6; ++i) {
    PushMouse(SDL_MOUSEMOTION, from + towards * (100.0f * static_cast<float>(i) / 6), 960);
    frame();
  }
  PushMouse(SDL_MOUSEBUTTONUP, from + towards * 100.0f, 960);
  frame();
  ASSERT_TRUE(ball->isMoving) << "the mouse swipe threw the ball";
  for (int i = 0; i < 20; ++i) frame();

  const Bitmap image = frontend->Capture();
  ASSERT_EQ(image.width, 540);
  ASSERT_EQ(image.height, 960);
  const std::string path = "mod17_level2.png";
  ASSERT_TRUE(frontend->SaveScreenshot(path));
  EXPECT_GT(std::filesystem::file_size(path), 0u);

  const Rgb flying = At(image, game.OnScreen(ball->GetTransform()->Position()));
  EXPECT_TRUE(Orange(flying)) << flying.r << " " << flying.g << " " << flying.b;
  const Mod17Layout layout;
  const Vector3 rim = layout.RimCentre(layout.levels[1].hoops[1]);
  const Rgb board = At(image, game.OnScreen(rim + Vector3{0.4f, layout.backboardUp + 0.2f, layout.backboardBehind}));
  EXPECT_TRUE(White(board)) << board.r << " " << board.g << " " << board.b;
  const Rgb arrow = At(image, game.OnScreen(hoop.arrow->GetTransform()->Position() + Vector3{0, -0.03f, 0}));
  EXPECT_TRUE(Yellow(arrow)) << arrow.r << " " << arrow.g << " " << arrow.b;
  // The timer's digits: white somewhere in their box at the top centre.
  bool timer = false;
  for (int y = 960 - 300; y < 960 - 220 && !timer; ++y) {
    for (int x = 220; x < 320 && !timer; ++x) timer = White(At(image, Vector2{static_cast<float>(x), static_cast<float>(y)}));
  }
  EXPECT_TRUE(timer);
  frontend.reset();
}

}  // namespace
