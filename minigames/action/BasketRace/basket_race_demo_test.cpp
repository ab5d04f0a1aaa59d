// BasketRace in the engine's front end, in an offscreen window, on level 1 with the player's ball
// in flight: saved as basket_race_level1.png (in the test's working folder), with the rim, the
// player's shirt and the ball checked at their projected points.
#include <cstdlib>
#include <filesystem>

#include "engine/gfx/Frontend.h"
#include "minigames/action/BasketRace/basket_race_test_support.h"
#include "minigames/action/kit/testing/ScreenPixels.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace basket_race_test;
using namespace Brisko::Action::testing;

TEST(BasketRaceDemo, LevelOneDrawsTheCourtTheHoopThePlayerAndABallInFlight) {
  std::string error;
  auto frontend = OpenDemoWindow("BasketRace", error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;

  BasketRaceGame g(AtLevel(0));
  WindowDemo window(*frontend, g.Game());
  window.Frames(10);
  g.Player()._tempTargetPos = g.Player()._targetPosition->Position();
  g.Game().FireClipEvent(*g.Player().GetGameObject(), CharacterAniController::SHOOTED_EVENT);
  BallListener* ball = nullptr;
  for (BallListener* b : g.AllBalls("PlayerBall")) {
    if (b->GetGameObject()->ActiveSelf()) ball = b;
  }
  ASSERT_NE(ball, nullptr);
  // Into the upper half of its arc.
  window.Frames(30);
  const Bitmap image = frontend->Capture();
  const std::string path = "basket_race_level1.png";
  ASSERT_TRUE(frontend->SaveScreenshot(path));
  EXPECT_GT(std::filesystem::file_size(path), 0u);

  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  const BasketRaceLayout l;
  const Vector3 hoop = g.Player()._targetPosition->Position();
  const Rgb rim = PixelAt(image, camera->WorldToScreenPoint(hoop + Vector3{0, 0, -l.rimRadius}));
  EXPECT_TRUE(IsOrange(rim)) << rim.r << " " << rim.g << " " << rim.b;
  const Rgb shirt = PixelAt(image, camera->WorldToScreenPoint(g.Player().PlayerPosition() + Vector3{-0.05f, 1.35f, -0.2f}));
  EXPECT_TRUE(IsBlue(shirt)) << shirt.r << " " << shirt.g << " " << shirt.b;
  const Vector3 at = ball->GetTransform()->Position();
  EXPECT_GT(at.y, 3.0f) << "the ball is high in its arc";
  const Rgb ballPixel = PixelAt(image, camera->WorldToScreenPoint(at));
  EXPECT_TRUE(IsOrange(ballPixel)) << ballPixel.r << " " << ballPixel.g << " " << ballPixel.b;
  const Rgb floor = PixelAt(image, camera->WorldToScreenPoint({2, 0, -4}));
  EXPECT_TRUE(floor.r > floor.b + 40) << "the wooden court " << floor.r << " " << floor.g << " " << floor.b;
  frontend.reset();
}

}  // namespace
