// Mod8 mid-round in the engine's front end, in an offscreen window: a mouse click throws, and the
// picture of the ball in flight over the sliding rows is saved as mod8_round.png (in the test's
// working folder). Pixels are checked: the ball's orange, a rim's colour and a hoop label.
#include <algorithm>
#include <filesystem>

#include "engine/render/Camera.h"
#include "minigames/aimed/Mod8/mod8_test_support.h"
#include "shell/kit/testing/WindowDemo.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace mod8_test {
namespace {

using Basketball::Base::testing::Near;
using Basketball::Base::testing::OpenDemoWindow;
using Basketball::Base::testing::Rgb;
using Basketball::Base::testing::WindowDemo;

bool Orange(Rgb c) { return c.r > 150 && c.r > c.g + 40 && c.g > c.b; }
bool White(Rgb c) { return c.r > 220 && c.g > 220 && c.b > 220; }

TEST(Mod8Demo, MidRoundDrawsTheRowsTheShooterTheLabelsAndTheBall) {
  std::string error;
  auto frontend = OpenDemoWindow("Mod8", error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;

  Mod8Game game;
  WindowDemo window(*frontend, game.Game());
  for (int i = 0; i < 200 && !game.ReadyToThrow(); ++i) window.Frame();
  ASSERT_TRUE(game.ReadyToThrow());
  window.WindowClick(270, 500);
  ThrowScriptTest* ball = game.Manager().prevBall.Get();
  ASSERT_NE(ball, nullptr) << "the click threw";
  // Released, then near the top of its arc.
  auto* body = ball->GetComponent<Rigidbody>();
  for (int i = 0; i < 60 && body->Velocity().y <= 0.5f; ++i) window.Frame();
  for (int i = 0; i < 60 && body->Velocity().y > 0.5f; ++i) window.Frame();
  EXPECT_TRUE(game.Manager().gameStarted);

  const Bitmap image = frontend->Capture();
  ASSERT_EQ(image.width, 540);
  ASSERT_EQ(image.height, 960);
  ASSERT_TRUE(frontend->SaveScreenshot("mod8_round.png"));
  EXPECT_GT(std::filesystem::file_size("mod8_round.png"), 0u);

  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  const Vector3 ballAt = camera->WorldToScreenPoint(ball->GetTransform()->Position());
  EXPECT_TRUE(Near(image, ballAt, 2, Orange)) << "the ball at " << ballAt.x << "," << ballAt.y;
  // A top-row hoop's rim in front of its centre, in its colour; its label above it in white.
  // The top row's last hoop (purple), near the aim point at the start of the round.
  auto* scorer = game.Manager().topRow->GetGameObject()->GetComponentsInChildren<ScoreManager>().back();
  ASSERT_EQ(scorer->parent->hoopType, HoopTypeControl::PurpleHoop);
  Transform* hoop = scorer->GetTransform()->Parent();
  const Vector3 rim = camera->WorldToScreenPoint(hoop->Position() + Vector3(0, 0, -game.Layout().ringRadius));
  EXPECT_TRUE(Near(image, rim, 3, [](Rgb c) { return c.b > 150 && c.r > c.g + 40 && c.b > c.g + 60; })) << rim.x << "," << rim.y;
  const Vector3 label = camera->WorldToScreenPoint(hoop->Position() + Vector3(0, game.Layout().hoopLabelAbove, 0));
  EXPECT_TRUE(Near(image, label, 12, White)) << "the hoop's label";
}

}  // namespace
}  // namespace mod8_test
