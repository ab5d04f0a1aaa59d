// Bowling in the engine's front end, in an offscreen window, on level 2 while the arrow swings:
// saved as bowling_level2.png (in the test's working folder), with the lane, the arrow and a pin
// checked at their projected points.
#include <cstdlib>
#include <filesystem>

#include "engine/gfx/Frontend.h"
#include "minigames/action/Bowling/bowling_test_support.h"
#include "minigames/action/kit/testing/ScreenPixels.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace bowling_test;
using namespace Brisko::Action::testing;

TEST(BowlingDemo, LevelTwoDrawsTheLaneTheArrowAndThePins) {
  std::string error;
  auto frontend = OpenDemoWindow("Bowling", error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;

  BowlingGame g(AtLevel(1));
  ASSERT_EQ(g.Pins().size(), 10u);
  WindowDemo window(*frontend, g.Game());
  window.Frames(30);
  const Bitmap image = frontend->Capture();
  const std::string path = "bowling_level2.png";
  ASSERT_TRUE(frontend->SaveScreenshot(path));
  EXPECT_GT(std::filesystem::file_size(path), 0u);

  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  // The front pin (red) at its chest, the lane between the ball and the crowd, the arrow's middle.
  RagdollCharacter* front = nullptr;
  for (RagdollCharacter* pin : g.Pins()) {
    if (pin->GetTransform()->Parent()->Name() == "Pin1") front = pin;
  }
  ASSERT_NE(front, nullptr);
  const Vector3 chest = front->GetTransform()->Find("Chest")->Position();
  const Rgb shirt = PixelAt(image, camera->WorldToScreenPoint(chest));
  EXPECT_TRUE(IsRed(shirt)) << shirt.r << " " << shirt.g << " " << shirt.b;
  const Rgb lane = PixelAt(image, camera->WorldToScreenPoint({6, 0, 1.5f}));
  EXPECT_TRUE(lane.r > lane.g + 20 && lane.g > lane.b + 20) << lane.r << " " << lane.g << " " << lane.b;
  const Rgb arrow = PixelAt(image, g.Arrow()->TransformPoint({0, 130, 0}));
  EXPECT_TRUE(IsWhite(arrow)) << arrow.r << " " << arrow.g << " " << arrow.b;
  frontend.reset();
}

}  // namespace
