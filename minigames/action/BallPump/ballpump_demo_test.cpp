// The pump game in the engine's front end, in an offscreen window: mid-pump (the ball half flat,
// the handle down, the bar rising) is saved as ballpump_midpump.png (in the test's working folder),
// and a few pixels are checked so that a scene that draws nothing, or the wrong thing, fails.
#include <cstdlib>
#include <filesystem>

#include "ballpump_test_support.h"
#include "engine/gfx/Frontend.h"
#include "engine/render/Camera.h"
#include "minigames/action/kit/testing/ScreenPixels.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace ballpump_test;
using namespace Brisko::Action::testing;

TEST(BallPumpDemo, MidPumpDrawsTheFlattenedBallThePumpAndTheBar) {
  std::string error;
  auto frontend = OpenDemoWindow("BallPump", error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;

  BallPumpGame g(AtLevel(0));
  WindowDemo window(*frontend, g.Game());
  window.Frames(20);
  g.Press();
  window.Frames(60);  // into the third stroke: about half the air is in
  const Bitmap image = frontend->Capture();
  ASSERT_TRUE(frontend->SaveScreenshot("ballpump_midpump.png"));
  EXPECT_GT(std::filesystem::file_size("ballpump_midpump.png"), 0u);
  EXPECT_GT(g.Blend(), 20);
  EXPECT_LT(g.Blend(), 80);

  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  // The ball's squashed lower part is orange; where its top would be when full is not.
  const Rgb low = PixelAt(image, camera->WorldToScreenPoint({0.5f, 0.12f, -0.3f}));
  EXPECT_TRUE(IsOrange(low)) << low.r << " " << low.g << " " << low.b;
  const Rgb top = PixelAt(image, camera->WorldToScreenPoint({0.5f, 0.9f, -0.2f}));
  EXPECT_FALSE(IsOrange(top)) << top.r << " " << top.g << " " << top.b;
  // The pump's red barrel.
  const Rgb pump = PixelAt(image, camera->WorldToScreenPoint({-0.6f, 0.2f, -0.09f}));
  EXPECT_TRUE(IsRed(pump)) << pump.r << " " << pump.g << " " << pump.b;
  // The bar's yellow fill near its bottom (the overlay is in screen pixels, origin bottom left).
  const Vector2 barCentre = g.Ui().ScreenCenter("Bar");
  const Rgb fill = PixelAt(image, {barCentre.x, barCentre.y - 100, 0});
  EXPECT_TRUE(fill.r > 200 && fill.g > 150 && fill.b < 100) << fill.r << " " << fill.g << " " << fill.b;
  frontend.reset();
}

}  // namespace
