// The lanes game in the engine's front end, in an offscreen window: level 1 at 2 s is saved as
// runrun_level1.png (in the test's working folder), and pixels at the projected points of the
// lanes, the three runners, the ball and the defenders are checked.
#include <cstdlib>
#include <filesystem>

#include "engine/gfx/Frontend.h"
#include "engine/render/Camera.h"
#include "minigames/action/RunRun/runrun_test_support.h"
#include "minigames/action/kit/testing/ScreenPixels.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace runrun_test;
using namespace Brisko::Action::testing;

TEST(RunRunDemo, LevelOneAtTwoSecondsDrawsTheLanesRunnersBallAndDefenders) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string error;
  auto frontend = Frontend::Open(WindowOptions{540, 960, "RunRun", false}, error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;

  ActionGameOptions options = AtLevel(0);
  options.game.screenWidth = 540;
  options.game.screenHeight = 960;
  RunRunGame g(options);
  while (Time::TimeSinceSceneLoad() < 2.0f) {
    frontend->PollEvents(g.Game().GetWorld());
    g.Game().Step(1);
    frontend->Draw(g.Game().GetWorld());
  }
  const Bitmap image = frontend->Capture();
  ASSERT_TRUE(frontend->SaveScreenshot("runrun_level1.png"));
  EXPECT_GT(std::filesystem::file_size("runrun_level1.png"), 0u);

  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  auto at = [&](const Vector3& world) { return PixelAt(image, camera->WorldToScreenPoint(world)); };
  for (Lane lane : {Lane::Left, Lane::Middle, Lane::Right}) {
    // The chest of each runner.
    const Vector3 chest = g.Runner(lane).GetTransform()->Position() + Vector3{0, 1.3f, 0};
    const Rgb c = at(chest);
    EXPECT_TRUE(IsBlue(c)) << static_cast<int>(lane) << ": " << c.r << " " << c.g << " " << c.b;
  }
  const Rgb ball = at(g.TheBall().GetTransform()->Position() + Vector3{-0.06f, 0, 0});  // left of the seam
  EXPECT_TRUE(IsOrange(ball)) << ball.r << " " << ball.g << " " << ball.b;
  int red = 0;
  for (Enemy* e : g.Defenders()) {
    const Rgb c = at(e->GetTransform()->Position() + Vector3{0, 1.3f, 0});
    red += IsRed(c);
  }
  EXPECT_GE(red, 2);  // the nearest may stand behind a runner
  // A lane stripe between the runners, well ahead of them.
  const Rgb stripe = at({0.8f, 0.005f, 20});
  EXPECT_TRUE(IsWhite(stripe)) << stripe.r << " " << stripe.g << " " << stripe.b;
  frontend.reset();
}

}  // namespace
