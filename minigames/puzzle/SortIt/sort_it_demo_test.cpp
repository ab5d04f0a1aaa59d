// SortIt level 1 in the engine's front end, in an offscreen window: a ball dragged with the mouse,
// pictured mid-drag over its target and saved as sort_it_level1.png (in the test's working folder).
#include <filesystem>

#include "engine/render/Camera.h"
#include "minigames/puzzle/SortIt/sort_it_test_support.h"
#include "minigames/puzzle/kit/testing/WindowDemo.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace sort_it_test;
using Basketball::Puzzle::testing::PixelAt;
using Basketball::Puzzle::testing::Rgb;
using Basketball::Puzzle::testing::WindowDemo;

bool Red(Rgb c) { return c.r > 150 && c.g < 90 && c.b < 90; }
bool Blue(Rgb c) { return c.b > 150 && c.r < 110 && c.g < 140; }

TEST(SortItDemo, LevelOneDrawsTheShelvesAndABallDraggedOverItsTarget) {
  std::string error;
  auto frontend = Basketball::Puzzle::testing::OpenDemoWindow("SortIt", error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;

  SortItGame game;
  WindowDemo window(*frontend, game.Game(), 960);
  window.Frames(5);
  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  auto screen = [&](const Vector3& p) { return camera->WorldToScreenPoint(p).XY(); };
  // Level 1: RGB · GBR · BRG · ... — the red ball 1-1 goes to the empty slot 4-1.
  GameObject* ball = game.BallAt(0, 0);
  ASSERT_NE(ball, nullptr);
  const Vector2 from = screen(game.SlotPosition(0, 0));
  const Vector2 to = screen(SortItGame::OnDragPlane(game.SlotPosition(3, 0)));
  window.MouseDown(from.x, from.y);
  for (int i = 1; i <= 8; ++i) {
    const Vector2 p = Vector2::Lerp(from, to, static_cast<float>(i) / 8.0f);
    window.MouseMove(p.x, p.y);
  }
  window.Frames(2);
  ASSERT_EQ(game.Manager().currentBall.Get(), ball) << "the mouse grabbed the ball";
  ASSERT_TRUE(game.Manager().placeHolder) << "the drag sees its target";
  EXPECT_EQ(game.Manager().placeHolder->GetGameObject()->Name(), "Slot 4-1");

  const Bitmap image = frontend->Capture();
  ASSERT_TRUE(frontend->SaveScreenshot("sort_it_level1.png"));
  EXPECT_GT(std::filesystem::file_size("sort_it_level1.png"), 0u);
  const Vector2 red = screen(game.SlotPosition(1, 2));   // GBR: red at the right
  const Vector2 blue = screen(game.SlotPosition(0, 2));  // RGB: blue at the right
  const Vector2 dragged = screen(ball->GetTransform()->Position());
  const Rgb r = PixelAt(image, red.x, red.y), b = PixelAt(image, blue.x, blue.y), d = PixelAt(image, dragged.x, dragged.y);
  EXPECT_TRUE(Red(r)) << r.r << " " << r.g << " " << r.b;
  EXPECT_TRUE(Blue(b)) << b.r << " " << b.g << " " << b.b;
  EXPECT_TRUE(Red(d)) << d.r << " " << d.g << " " << d.b;
  EXPECT_LT((dragged - to).Magnitude(), 20.0f) << "the dragged ball is drawn over its target";
  window.MouseUp(to.x, to.y);
  window.Frames(15);
  EXPECT_EQ(game.BallAt(3, 0), ball) << "released into the slot";
  frontend.reset();
}

}  // namespace
