// Level 1 in the engine's front end, in an offscreen window: the window's mouse presses and drags,
// and the picture mid-drag is saved as mod18_drag.png (in the test's working folder). Pixels of the
// slingshot, the ball, the rim and the arrow are checked, so a scene that draws the wrong thing fails.
#include <algorithm>
#include <filesystem>

#include "engine/render/Camera.h"
#include "minigames/aimed/Mod18/mod18_test_support.h"
#include "shell/kit/testing/WindowDemo.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace mod18_test;
using Basketball::Base::testing::OpenDemoWindow;
using Basketball::Base::testing::PixelAt;
using Basketball::Base::testing::PushMouse;
using Basketball::Base::testing::Rgb;
using Basketball::Base::testing::WindowDemo;

// Whether any pixel within `radius` of the world point's screen point passes `test`.
template <class F>
bool NearWorld(const Bitmap& image, const Vector3& world, int radius, F test) {
  const Vector3 s = Camera::Main()->WorldToScreenPoint(world);
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx)
      if (test(PixelAt(image, static_cast<int>(s.x) + dx, static_cast<int>(s.y) + dy))) return true;
  return false;
}

bool Orange(Rgb c) { return c.r > 150 && c.r > c.g + 40 && c.g > c.b + 20; }
bool Red(Rgb c) { return c.r > 120 && c.g < 80 && c.b < 80; }
bool DarkGrey(Rgb c) { return c.r < 90 && c.g < 90 && c.b < 90 && std::abs(c.r - c.b) < 25; }
bool YellowGreen(Rgb c) { return c.g > 150 && c.r > 110 && c.g > c.b + 80 && c.r < c.g; }

TEST(Mod18Demo, MidDragThePictureShowsTheSlingshotTheBallTheRimAndTheArrow) {
  std::string error;
  auto frontend = OpenDemoWindow("Mod18", error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;
  Mod18Options options;
  Mod18Game game(options);
  WindowDemo window(*frontend, game.Game());
  window.Frames(60);
  ASSERT_TRUE(game.Ready());
  SlingshotMod18* sling = game.Sling();
  // Press in the lower half, then drag down a little and to the left (SDL's y runs down from the
  // top). A part pull: at a full pull the pouch takes the ball below the picture's bottom edge.
  PushMouse(SDL_MOUSEBUTTONDOWN, 350, 620);
  window.Frame();
  for (int i = 1; i <= 3; ++i) {
    PushMouse(SDL_MOUSEMOTION, 350 - i, 620 + i);
    window.Frame();
  }
  window.Frames(20);
  ASSERT_EQ(sling->pointerState, SlingshotMod18::Dragging);
  EXPECT_GT(sling->Pull(), 0.1f) << "pulled by the window's mouse";
  const Bitmap image = frontend->Capture();
  ASSERT_TRUE(frontend->SaveScreenshot("mod18_drag.png"));
  EXPECT_GT(std::filesystem::file_size("mod18_drag.png"), 0u);

  const Vector3 xs = sling->ballLaunchPoint->Position();
  EXPECT_TRUE(NearWorld(image, {xs.x + 0.3f, 0.6f, 0}, 3, DarkGrey)) << "the right post";
  EXPECT_TRUE(NearWorld(image, game.CurrentBall()->Position(), 2, Orange)) << "the ball on the pouch";
  const Vector3 hoop = game.Hoop().GetTransform()->Position();
  EXPECT_TRUE(NearWorld(image, hoop + Vector3{0.45f, 0, 0}, 3, Red) || NearWorld(image, hoop + Vector3{-0.45f, 0, 0}, 3, Red)) << "the rim";
  auto arrow = Mod18Projectile::Instance();
  // Near its far end, past the ball that hides its start.
  const float length = game.Layout().arrowSize.z * arrow->arrow->LocalScale().z;
  EXPECT_TRUE(NearWorld(image, arrow->arrowPivot->Position() + arrow->arrowPivot->Forward() * (0.9f * length), 4, YellowGreen))
      << "the arrow";

  PushMouse(SDL_MOUSEBUTTONUP, 340, 650);
  window.Frames(30);
  EXPECT_FALSE(game.CurrentBall()->IsKinematic()) << "the release launched the ball";
  frontend.reset();
}

}  // namespace
