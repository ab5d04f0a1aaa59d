// The rail scene's level 1 in the engine's front end, in an offscreen window: the window's mouse
// presses and drags, and the picture mid-drag is saved as mod18v2_drag.png (in the test's working
// folder). Pixels of the slingshot, the yellow rail and the monitor showing the rim from above are
// checked, so a scene that draws the wrong thing fails.
#include <algorithm>
#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "minigames/aimed/Mod18/RenderCameraToRT.h"
#include "minigames/aimed/Mod18/mod18_test_support.h"
#include "shell/kit/testing/WindowDemo.h"

// The program's leak check is set off once, in mod18_demo_test.cpp (the GL driver's allocations).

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

bool Red(Rgb c) { return c.r > 120 && c.g < 80 && c.b < 80; }
bool DarkGrey(Rgb c) { return c.r < 90 && c.g < 90 && c.b < 90 && std::abs(c.r - c.b) < 25; }
bool Yellow(Rgb c) { return c.r > 150 && c.g > 120 && c.b < 90; }

TEST(Mod18v2Demo, MidDragThePictureShowsTheSlingshotTheRailAndTheMonitorsRim) {
  std::string error;
  auto frontend = OpenDemoWindow("Mod18v2", error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;
  Mod18Game game(Mod18v2Options(0));
  // The hoop held where the monitor's visible half shows it.
  game.Hoop().minX = game.Hoop().maxX = 0.6f;
  WindowDemo window(*frontend, game.Game());
  window.Frames(60);
  ASSERT_TRUE(game.Ready());
  SlingshotMod18* sling = game.Sling();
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
  ASSERT_TRUE(frontend->SaveScreenshot("mod18v2_drag.png"));

  const Vector3 xs = sling->ballLaunchPoint->Position();
  EXPECT_TRUE(NearWorld(image, {xs.x + 0.3f, 0.6f, 0}, 3, DarkGrey)) << "the right post";
  const RailLayout& rail = game.Layout().rail;
  EXPECT_TRUE(NearWorld(image, rail.keys[1].position - Vector3{0, rail.floorBelowPath, 0}, 4, Yellow)) << "the rail";
  // The rim's red inside the monitor's picture (the part of it on screen).
  Transform* screen = FindObjectOfType<RenderCameraToRT>()->target->GetTransform();
  const float half = game.Layout().aimView.monitorSize / 2;
  int minX = image.width, maxX = 0, minY = image.height, maxY = 0;
  for (float u : {-half, half}) {
    for (float v : {-half, half}) {
      const Vector3 p = Camera::Main()->WorldToScreenPoint(screen->TransformPoint({u, v, 0}));
      minX = std::min(minX, static_cast<int>(p.x)), maxX = std::max(maxX, static_cast<int>(p.x));
      minY = std::min(minY, static_cast<int>(p.y)), maxY = std::max(maxY, static_cast<int>(p.y));
    }
  }
  int red = 0;
  for (int y = std::max(minY, 0); y < std::min(maxY, image.height); ++y)
    for (int x = std::max(minX, 0); x < std::min(maxX, image.width); ++x) red += Red(PixelAt(image, x, y)) ? 1 : 0;
  EXPECT_GT(red, 10) << "the rim seen from above on the monitor";

  PushMouse(SDL_MOUSEBUTTONUP, 340, 650);
  window.Frames(30);
  EXPECT_FALSE(game.CurrentBall()->IsKinematic()) << "the release launched the ball";
  frontend.reset();
}

}  // namespace
