// Mod8Swipe's level 2 in the engine's front end, in an offscreen window: a mouse swipe throws at a
// top hoop, and the picture of the ball in flight, the six hoops and the icons is saved as
// mod8_swipe.png (in the test's working folder). Pixels are checked: the ball's orange, a rim's
// colour and a progress icon.
#include <algorithm>
#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "minigames/aimed/Mod8Swipe/mod8_swipe_test_support.h"
#include "shell/kit/testing/WindowDemo.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace mod8_swipe_test {
namespace {

using Basketball::Base::testing::Near;
using Basketball::Base::testing::OpenDemoWindow;
using Basketball::Base::testing::Rgb;
using Basketball::Base::testing::WindowDemo;

bool Orange(Rgb c) { return c.r > 150 && c.r > c.g + 40 && c.g > c.b && c.g > 60; }
bool Rim(Rgb c) { return c.r > 150 && c.g < 110 && c.b < 90; }
bool DarkIcon(Rgb c) { return c.r < 60 && c.g < 60 && c.b < 70; }

TEST(Mod8SwipeDemo, LevelTwoDrawsTheSixHoopsTheIconsAndTheBall) {
  std::string error;
  auto frontend = OpenDemoWindow("Mod8Swipe", error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;

  // The window's own screen from the boot, so the hoops take their screen points in its pixels.
  SwipeOptions options{2};
  options.screenWidth = 540, options.screenHeight = 960;
  SwipeGame game(options);
  WindowDemo window(*frontend, game.Game());
  for (int i = 0; i < 200 && !game.ReadyToSwipe(); ++i) window.Frame();
  ASSERT_TRUE(game.ReadyToSwipe());

  // A window swipe (y down) at the top row's middle hoop, at half the reference press and length.
  auto& manager = game.Manager();
  Hoop* t1 = manager._topRowhoops[1].Get();
  const Vector2 from = kPressPoint * 0.5f;
  const Vector2 to = SwipeGame::SwipeEnd(*t1, kTopSwipe * 0.5f, from);
  auto mouse = [&](Uint32 type, Vector2 p) { window.WindowMouse(type, static_cast<int>(p.x), static_cast<int>(960 - p.y)); };
  mouse(SDL_MOUSEBUTTONDOWN, from);
  for (int k = 1; k <= 6; ++k) mouse(SDL_MOUSEMOTION, from + (to - from) * (static_cast<float>(k) / 6));
  mouse(SDL_MOUSEBUTTONUP, to);
  ASSERT_FALSE(manager.ballInHand) << "the swipe threw";
  EXPECT_NEAR(manager.targetPos.x, 0, t1->TargetRadius + 1e-3f) << "at the middle hoop";
  Rigidbody* body = manager.ballRB.Get();
  ASSERT_NE(body, nullptr);
  // Released, then near the top of its arc.
  for (int i = 0; i < 60 && body->Velocity().y <= 0.5f; ++i) window.Frame();
  for (int i = 0; i < 60 && body->Velocity().y > 0.5f; ++i) window.Frame();

  const Bitmap image = frontend->Capture();
  ASSERT_EQ(image.width, 540);
  ASSERT_EQ(image.height, 960);
  ASSERT_TRUE(frontend->SaveScreenshot("mod8_swipe.png"));
  EXPECT_GT(std::filesystem::file_size("mod8_swipe.png"), 0u);

  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  // World points to window pixels: the camera answers in the window's own size.
  const Vector3 ballAt = camera->WorldToScreenPoint(body->GetTransform()->Position());
  EXPECT_TRUE(Near(image, ballAt, 2, Orange)) << "the ball at " << ballAt.x << "," << ballAt.y;
  for (auto& hoop : manager.hoops) {
    const Vector3 rim = camera->WorldToScreenPoint(hoop->GetTransform()->Position() + Vector3(0, 0, -0.35f));
    EXPECT_TRUE(Near(image, rim, 3, Rim)) << hoop->Name() << " at " << rim.x << "," << rim.y;
  }
  // The first progress icon, dark, at the top.
  const Vector2 icon = game.Ui().ScreenCenter(*manager.darkImageUI[0]->GetGameObject());
  EXPECT_TRUE(Near(image, {icon.x, icon.y, 0}, 4, DarkIcon)) << icon.x << "," << icon.y;
}

}  // namespace
}  // namespace mod8_swipe_test
