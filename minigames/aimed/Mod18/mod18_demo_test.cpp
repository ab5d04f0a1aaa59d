// Level 1 in the engine's front end, in an offscreen window: the window's mouse presses and drags,
// and the picture mid-drag is saved as mod18_drag.png (in the test's working folder). Pixels of the
// slingshot, the ball, the rim and the arrow are checked, so a scene that draws the wrong thing fails.
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <SDL2/SDL.h>

#include "engine/gfx/Frontend.h"
#include "engine/render/Camera.h"
#include "minigames/aimed/Mod18/mod18_test_support.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace mod18_test;

struct Rgb {
  int r, g, b;
};

Rgb At(const Bitmap& image, int x, int y) {
  const uint8_t* p = image.Pixel(std::clamp(x, 0, image.width - 1), std::clamp(image.height - 1 - y, 0, image.height - 1));
  return {p[0], p[1], p[2]};
}

// Whether any pixel within `radius` of the world point's screen point passes `test`.
template <class F>
bool Near(const Bitmap& image, const Vector3& world, int radius, F test) {
  const Vector3 s = Camera::Main()->WorldToScreenPoint(world);
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx)
      if (test(At(image, static_cast<int>(s.x) + dx, static_cast<int>(s.y) + dy))) return true;
  return false;
}

bool Orange(Rgb c) { return c.r > 150 && c.r > c.g + 40 && c.g > c.b + 20; }
bool Red(Rgb c) { return c.r > 120 && c.g < 80 && c.b < 80; }
bool DarkGrey(Rgb c) { return c.r < 90 && c.g < 90 && c.b < 90 && std::abs(c.r - c.b) < 25; }
bool YellowGreen(Rgb c) { return c.g > 150 && c.r > 110 && c.g > c.b + 80 && c.r < c.g; }

void Mouse(Uint32 type, int x, int y) {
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

TEST(Mod18Demo, MidDragThePictureShowsTheSlingshotTheBallTheRimAndTheArrow) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string error;
  auto frontend = Frontend::Open(WindowOptions{540, 960, "Mod18", false}, error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;
  Mod18Options options;
  Mod18Game game(options);
  auto frame = [&] {
    frontend->PollEvents(game.Game().GetWorld());
    game.Game().Step(1);
    frontend->Draw(game.Game().GetWorld());
  };
  for (int i = 0; i < 60; ++i) frame();
  ASSERT_TRUE(game.Ready());
  SlingshotMod18* sling = game.Sling();
  // Press in the lower half, then drag down a little and to the left (SDL's y runs down from the
  // top). A part pull: at a full pull the pouch takes the ball below the picture's bottom edge.
  Mouse(SDL_MOUSEBUTTONDOWN, 350, 620);
  frame();
  for (int i = 1; i <= 3; ++i) {
    Mouse(SDL_MOUSEMOTION, 350 - i, 620 + i);
    frame();
  }
  for (int i = 0; i < 20; ++i) frame();
  ASSERT_EQ(sling->pointerState, SlingshotMod18::Dragging);
  EXPECT_GT(sling->Pull(), 0.1f) << "pulled by the window's mouse";
  const Bitmap image = frontend->Capture();
  ASSERT_TRUE(frontend->SaveScreenshot("mod18_drag.png"));
  EXPECT_GT(std::filesystem::file_size("mod18_drag.png"), 0u);

  const Vector3 xs = sling->ballLaunchPoint->Position();
  EXPECT_TRUE(Near(image, {xs.x + 0.3f, 0.6f, 0}, 3, DarkGrey)) << "the right post";
  EXPECT_TRUE(Near(image, game.CurrentBall()->Position(), 2, Orange)) << "the ball on the pouch";
  const Vector3 hoop = game.Hoop().GetTransform()->Position();
  EXPECT_TRUE(Near(image, hoop + Vector3{0.45f, 0, 0}, 3, Red) || Near(image, hoop + Vector3{-0.45f, 0, 0}, 3, Red)) << "the rim";
  auto arrow = Mod18Projectile::Instance();
  // Near its far end, past the ball that hides its start.
  const float length = game.Layout().arrowSize.z * arrow->arrow->LocalScale().z;
  EXPECT_TRUE(Near(image, arrow->arrowPivot->Position() + arrow->arrowPivot->Forward() * (0.9f * length), 4, YellowGreen))
      << "the arrow";

  Mouse(SDL_MOUSEBUTTONUP, 340, 650);
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_FALSE(game.CurrentBall()->IsKinematic()) << "the release launched the ball";
  frontend.reset();
}

}  // namespace
