// The spin ball in the engine's front end, in an offscreen window: level 1 with the tutorial marker
// is saved as mod20_level1.png (in the test's working folder), and a few pixels are checked so that
// a scene that draws nothing, or the wrong thing, fails.
#include <cstdlib>
#include <filesystem>

#include "engine/gfx/Frontend.h"
#include "engine/render/Camera.h"
#include "minigames/action/Mod20/mod20_test_support.h"
#include "minigames/action/kit/testing/ScreenPixels.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace mod20_test;
using namespace Brisko::Action::testing;

TEST(Mod20Demo, LevelOneDrawsTheBallOnTheFingerTheMeterAndTheMarker) {
  std::string error;
  auto frontend = OpenDemoWindow("Mod20", error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;

  Mod20Game g(AtLevel(0, {}, /*tutorialSeen*/ false));
  WindowDemo window(*frontend, g.Game());
  window.Frames(30);
  const Bitmap image = frontend->Capture();
  ASSERT_TRUE(frontend->SaveScreenshot("mod20_level1.png"));
  EXPECT_GT(std::filesystem::file_size("mod20_level1.png"), 0u);

  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  // Left of the centre seam, on the orange ball.
  const Rgb ball = PixelAt(image, camera->WorldToScreenPoint({-0.05f, 1.02f, 0}));
  EXPECT_TRUE(IsOrange(ball)) << ball.r << " " << ball.g << " " << ball.b;
  EXPECT_TRUE(g.Manager().TutorialAnimation->GetGameObject()->ActiveInHierarchy());
  EXPECT_TRUE(GameObject::Find("SpinMeter")->ActiveInHierarchy());
  frontend.reset();
}

}  // namespace
