// Sort3D level 1 in the engine's front end, in an offscreen window: a mouse click lifts a ball,
// pictured at the tube's mouth beside the back panel and saved as sort3d_level1.png.
#include <filesystem>

#include "engine/render/Camera.h"
#include "minigames/puzzle/Sort3D/sort3d_test_support.h"
#include "minigames/puzzle/kit/testing/WindowDemo.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace sort3d_test;
using Basketball::Puzzle::testing::PixelAt;
using Basketball::Puzzle::testing::Rgb;
using Basketball::Puzzle::testing::WindowDemo;

bool Orange(Rgb c) { return c.r > 180 && c.g > 80 && c.g < 190 && c.b < 80; }
bool Panel(Rgb c) { return c.r > 150 && c.g > 150 && c.b > 170; }

TEST(Sort3DDemo, LevelOneLiftsABallToTheMouthWithAClick) {
  std::string error;
  auto frontend = Basketball::Puzzle::testing::OpenDemoWindow("Sort3D", error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;

  Sort3DGame game;  // level 1: YOYO · OYOY · —
  WindowDemo window(*frontend, game.Game(), 960);
  window.Frames(5);
  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  auto screen = [&](const Vector3& p) { return camera->WorldToScreenPoint(p).XY(); };
  const Vector2 tap = screen(game.TapPoint(0));
  window.MouseDown(tap.x, tap.y);
  window.MouseUp(tap.x, tap.y);
  window.Frames(10);
  Ball* lifted = game.Manager()._currentBall.Get();
  ASSERT_NE(lifted, nullptr) << "the click lifted tube 1's top ball";
  EXPECT_EQ(lifted->color, BallColor::Orange);

  const Bitmap image = frontend->Capture();
  ASSERT_TRUE(frontend->SaveScreenshot("sort3d_level1.png"));
  EXPECT_GT(std::filesystem::file_size("sort3d_level1.png"), 0u);
  const Vector2 mouth = screen(game.TubeAt(0)->SelectedBallPosition());
  const Rgb m = PixelAt(image, mouth.x, mouth.y);
  EXPECT_TRUE(Orange(m)) << m.r << " " << m.g << " " << m.b;
  // The empty tube's back panel, halfway up.
  const Vector3 panelPoint = game.TubeAt(2)->GetTransform()->Position() + Vector3(0, 0.8f, game.Layout().backPanelZ - 0.02f);
  const Vector2 panel = screen(panelPoint);
  const Rgb p = PixelAt(image, panel.x, panel.y);
  EXPECT_TRUE(Panel(p)) << p.r << " " << p.g << " " << p.b;
  frontend.reset();
}

}  // namespace
