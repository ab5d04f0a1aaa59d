// The dunk in the engine's front end, in an offscreen window: the run-up with the bar showing is
// saved as tap_dunk_run_up.png (in the test's working folder), and a few pixels are checked so that
// a scene that draws nothing, or the wrong thing, fails.
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/gfx/Frontend.h"
#include "engine/render/Camera.h"
#include "minigames/action/TapDunk/tap_dunk_test_support.h"
#include "minigames/action/kit/testing/ScreenPixels.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace tap_dunk_test;
using namespace Brisko::Action::testing;

TEST(TapDunkDemo, TheRunUpDrawsTheCharacterTheRimAndTheNeedle) {
  std::string error;
  auto frontend = OpenDemoWindow("TapDunk", error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;

  TapDunkGame g;
  WindowDemo window(*frontend, g.Game());
  while (Time::TimeSinceSceneLoad() < 3.0f) window.Frame();
  ASSERT_TRUE(g.Controller()->powerBarActive);

  const Bitmap image = frontend->Capture();
  const std::string path = "tap_dunk_run_up.png";
  ASSERT_TRUE(frontend->SaveScreenshot(path));
  EXPECT_GT(std::filesystem::file_size(path), 0u);

  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  const Rgb chest = PixelAt(image, camera->WorldToScreenPoint(g.Character()->GetTransform()->Find("Body/Chest")->Position()));
  EXPECT_TRUE(IsBlue(chest)) << chest.r << " " << chest.g << " " << chest.b;
  // Some point of the thin rim's circle is drawn orange.
  const TapDunkLayout layout;
  int orange = 0;
  for (int i = 0; i < 32; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / 32;
    const Vector3 p = layout.rim + Vector3(std::cos(a), 0, std::sin(a)) * layout.rimRadius;
    orange += IsOrange(PixelAt(image, camera->WorldToScreenPoint(p)));
  }
  EXPECT_GT(orange, 0);
  const Rgb stick = PixelAt(image, g.Needle()->TransformPoint({0, 150, 0}));
  EXPECT_TRUE(IsWhite(stick)) << stick.r << " " << stick.g << " " << stick.b;
  frontend.reset();
}

}  // namespace
