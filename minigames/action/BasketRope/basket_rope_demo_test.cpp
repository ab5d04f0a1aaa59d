// BasketRope in the engine's front end, in an offscreen window, on level 1 while the ball swings:
// saved as basket_rope_level1.png (in the test's working folder), with the rope, the ball and the
// hoop checked at their projected points.
#include <cstdlib>
#include <filesystem>

#include "engine/gfx/Frontend.h"
#include "minigames/action/BasketRope/basket_rope_test_support.h"
#include "minigames/action/kit/testing/ScreenPixels.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace basket_rope_test;
using namespace Brisko::Action::testing;

TEST(BasketRopeDemo, LevelOneDrawsTheRopeTheBallAndTheHoop) {
  std::string error;
  auto frontend = OpenDemoWindow("BasketRope", error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;

  BasketRopeGame g(AtLevel(0));
  WindowDemo window(*frontend, g.Game());
  window.Frames(30);
  const Bitmap image = frontend->Capture();
  const std::string path = "basket_rope_level1.png";
  ASSERT_TRUE(frontend->SaveScreenshot(path));
  EXPECT_GT(std::filesystem::file_size(path), 0u);

  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  // The ball beside its dark band, the rope's middle, the rim's front.
  const Vector3 ball = g.BallT()->Position();
  const Vector3 side = ball + Vector3{0, 0.1f, -0.17f};
  const Rgb orange = PixelAt(image, camera->WorldToScreenPoint(side + Vector3{0.08f, 0, 0}));
  const Rgb orange2 = PixelAt(image, camera->WorldToScreenPoint(side - Vector3{0.08f, 0, 0}));
  EXPECT_TRUE(IsOrange(orange) || IsOrange(orange2)) << orange.r << " " << orange.g << " " << orange.b;
  const Rgb rope = PixelAt(image, camera->WorldToScreenPoint((g.Rope().GetPosition(0) + g.Rope().GetPosition(1)) * 0.5f));
  EXPECT_TRUE(rope.r < 160 && rope.r > rope.b && rope.g > rope.b) << rope.r << " " << rope.g << " " << rope.b;
  const Vector3 hoop = BasketRopeLayout{}.levels[0].hoop;
  const Rgb rim = PixelAt(image, camera->WorldToScreenPoint(hoop + Vector3{0, 0, -0.3f}));
  EXPECT_TRUE(rim.r > 180 && rim.r > rim.g + 80) << rim.r << " " << rim.g << " " << rim.b;
  const Rgb sky = PixelAt(image, camera->WorldToScreenPoint({0, 5.5f, 0}));
  EXPECT_TRUE(IsBlue(sky) || sky.b > sky.r + 40) << "the backdrop between them";
  frontend.reset();
}

}  // namespace
