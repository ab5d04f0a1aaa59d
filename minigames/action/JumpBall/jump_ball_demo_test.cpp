// The tip-off in the engine's front end, in an offscreen window: the slow-motion moment with the
// needle swinging is saved as jump_ball_slow_motion.png (in the test's working folder), and a few
// pixels are checked so that a scene that draws nothing, or the wrong thing, fails.
#include <cstdlib>
#include <filesystem>

#include "engine/gfx/Frontend.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "minigames/action/JumpBall/jump_ball_test_support.h"
#include "minigames/action/kit/testing/ScreenPixels.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace jump_ball_test;
using namespace Brisko::Action::testing;

TEST(JumpBallDemo, SlowMotionDrawsBothJumpersTheBallAndTheNeedle) {
  std::string error;
  auto frontend = OpenDemoWindow("JumpBall", error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;

  JumpBallGame g;
  WindowDemo window(*frontend, g.Game());
  for (int i = 0; i < 900 && !g.Manager().CanPlay(); ++i) window.Frame();
  ASSERT_TRUE(g.Manager().CanPlay());
  // The needle on its way past upright, the jumpers near their apex.
  window.Frames(12);
  ASSERT_FLOAT_EQ(Time::TimeScale(), GameManager::SLOW_MOTION);

  const Bitmap image = frontend->Capture();
  ASSERT_EQ(image.width, 540);
  ASSERT_EQ(image.height, 960);
  const std::string path = "jump_ball_slow_motion.png";
  ASSERT_TRUE(frontend->SaveScreenshot(path));
  EXPECT_GT(std::filesystem::file_size(path), 0u);

  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  const auto chest = [&](const char* name) {
    return camera->WorldToScreenPoint(g.Character(name)->GetTransform()->Find("Body/Chest")->Position());
  };
  const Rgb player = PixelAt(image, chest("Player"));
  EXPECT_TRUE(IsBlue(player)) << player.r << " " << player.g << " " << player.b;
  const Rgb opponent = PixelAt(image, chest("Opponent"));
  EXPECT_TRUE(IsRed(opponent)) << opponent.r << " " << opponent.g << " " << opponent.b;
  const Rgb ball = PixelAt(image, camera->WorldToScreenPoint(g.Manager().ballEndPosition->Position()));
  EXPECT_TRUE(IsOrange(ball)) << ball.r << " " << ball.g << " " << ball.b;
  // Halfway up the stick.
  Transform* pivot = g.Needle();
  const Vector3 stickMiddle = pivot->TransformPoint({0, 150, 0});
  const Rgb stick = PixelAt(image, stickMiddle);
  EXPECT_TRUE(IsWhite(stick)) << stick.r << " " << stick.g << " " << stick.b;
  frontend.reset();
}

}  // namespace
