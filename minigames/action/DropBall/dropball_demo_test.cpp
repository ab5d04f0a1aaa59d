// The claw-drop level in the engine's front end, in an offscreen window: level 1 is saved as
// dropball_level1.png (in the test's working folder), and pixels at the projected points of the
// ball in the claw, the claw, the rim and the pods are checked, so a scene that draws nothing, or
// the wrong thing, fails.
#include <cstdlib>
#include <filesystem>

#include "engine/gfx/Frontend.h"
#include "engine/render/Camera.h"
#include "engine/ui/RichText.h"
#include "minigames/action/DropBall/WorldLabel.h"
#include "minigames/action/DropBall/dropball_test_support.h"
#include "minigames/action/kit/testing/ScreenPixels.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace dropball_test;
using namespace Brisko::Action::testing;

bool IsGrey(Rgb c) { return c.r > 70 && std::abs(c.r - c.g) < 30 && std::abs(c.g - c.b) < 40; }

TEST(DropBallDemo, LevelOneDrawsTheClawWithItsBallTheHoopAndFiveLabelledPods) {
  std::string error;
  auto frontend = OpenDemoWindow("DropBall", error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;

  DropBallGame g(AtLevel(0));
  WindowDemo window(*frontend, g.Game());
  window.Frames(45);
  const Bitmap image = frontend->Capture();
  ASSERT_TRUE(frontend->SaveScreenshot("dropball_level1.png"));
  EXPECT_GT(std::filesystem::file_size("dropball_level1.png"), 0u);

  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  ASSERT_TRUE(g.Claw().Ball);
  const Vector3 ball = g.Claw().Ball->GetTransform()->Position();
  const Rgb ballPixel = PixelAt(image, camera->WorldToScreenPoint(ball + Vector3(0.05f, 0.05f, -0.1f)));
  EXPECT_TRUE(IsOrange(ballPixel)) << ballPixel.r << " " << ballPixel.g << " " << ballPixel.b;
  const Vector3 claw = g.Claw().GetTransform()->Position();
  const Rgb clawPixel = PixelAt(image, camera->WorldToScreenPoint(claw + Vector3(0.15f, 0.05f, -0.15f)));
  EXPECT_TRUE(IsGrey(clawPixel)) << clawPixel.r << " " << clawPixel.g << " " << clawPixel.b;
  // The rim's front, nearest the camera.
  const Rgb rimPixel = PixelAt(image, camera->WorldToScreenPoint({g.HoopX(), 3.0f, -0.32f}));
  EXPECT_TRUE(IsRed(rimPixel)) << rimPixel.r << " " << rimPixel.g << " " << rimPixel.b;
  // Each pod's front lip in its colour (level 1: 10, 20, 50, 20, 10), and its label shown.
  const std::vector<Pods*> pods = g.ActivePods();
  ASSERT_EQ(pods.size(), 5u);
  for (Pods* pod : pods) {
    const Vector3 p = pod->GetTransform()->Position();
    const Rgb lip = PixelAt(image, camera->WorldToScreenPoint({p.x + 0.3f, 0.12f, -0.47f}));
    const Color want = PodColour(pod->baseScore);
    EXPECT_NEAR(lip.r / 255.0f, want.r, 0.3f) << pod->baseScore;
    EXPECT_NEAR(lip.g / 255.0f, want.g, 0.3f) << pod->baseScore;
    EXPECT_NEAR(lip.b / 255.0f, want.b, 0.3f) << pod->baseScore;
    EXPECT_TRUE(pod->txtPoint->Shown());
    EXPECT_EQ(pod->txtPoint->Text()->Text(), std::to_string(pod->baseScore));
  }
  frontend.reset();
}

}  // namespace
