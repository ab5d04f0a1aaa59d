// The race in the engine's front end, in an offscreen window: classic level 1 at station 0 is saved
// as jumpjump_station0.png (in the test's working folder), and a few pixels are checked so that a
// scene that draws nothing, or the wrong thing, fails.
#include <cstdlib>
#include <filesystem>

#include "engine/gfx/Frontend.h"
#include "engine/render/Camera.h"
#include "minigames/action/JumpJumpJump/jumpjump_test_support.h"
#include "minigames/action/kit/testing/ScreenPixels.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace jumpjump_test;
using namespace Brisko::Action::testing;

bool IsGreen(Rgb c) { return c.g > c.r + 40 && c.g > c.b + 40; }

TEST(JumpJumpDemo, StationZeroDrawsTheThreeRacersAndTheHoops) {
  std::string error;
  auto frontend = OpenDemoWindow("JumpJumpJump", error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;

  RaceGame g(Classic(0));
  WindowDemo window(*frontend, g.Game());
  window.Frames(60);
  const Bitmap image = frontend->Capture();
  ASSERT_EQ(image.width, 540);
  ASSERT_EQ(image.height, 960);
  const std::string path = "jumpjump_station0.png";
  ASSERT_TRUE(frontend->SaveScreenshot(path));
  EXPECT_GT(std::filesystem::file_size(path), 0u);

  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  // The capture is in window pixels; the camera projects onto the window's size.
  const auto chest = [&](JumpingCharacter& c) { return camera->WorldToScreenPoint(c.GetTransform()->Find("Body/Chest")->Position()); };
  EXPECT_EQ(g.PlayerLane(), 1);
  EXPECT_TRUE(Near(image, chest(g.Player()), 3, IsBlue));
  EXPECT_TRUE(Near(image, chest(*g.Others()[0]), 3, IsRed));
  EXPECT_TRUE(Near(image, chest(*g.Others()[1]), 3, IsGreen));
  // The front of the middle lane's ring.
  JumpingTramboline& t = g.TrambolineOf(g.Player());
  const Vector3 ringFront = t.Hoop->GetTransform()->Position() + Vector3(0, 0, -0.25f);
  EXPECT_TRUE(Near(image, camera->WorldToScreenPoint(ringFront), 2, IsOrange));
  frontend.reset();
}

}  // namespace
