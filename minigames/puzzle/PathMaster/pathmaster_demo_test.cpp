// PathMaster level 3 in the engine's front end, in an offscreen window: two strokes drawn with the
// mouse and pictured (path_master_level3.png in the test's working folder) with the lines in their
// runners' colours, the runners on their tiles, the hoops and the Diamond; then the third stroke,
// and the level is won with the mouse alone.
#include <filesystem>

#include "engine/render/Camera.h"
#include "minigames/puzzle/PathMaster/pathmaster_test_support.h"
#include "minigames/puzzle/kit/testing/WindowDemo.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace path_master_test;
using Basketball::Puzzle::testing::PixelAt;
using Basketball::Puzzle::testing::Rgb;
using Basketball::Puzzle::testing::WindowDemo;

// The colour tests compare channels by margins, so shading may vary: (60, 90, 200) is bluish
// because 200 exceeds both 60 + 40 and 90 + 10.
bool Bluish(Rgb c) { return c.b > c.r + 40 && c.b > c.g + 10; }
bool Reddish(Rgb c) { return c.r > c.g + 60 && c.r > c.b + 60; }
bool Greenish(Rgb c) { return c.g > c.r + 40 && c.g > c.b + 20; }
// The cap of 170 tells this from a bright red: (120, 40, 50) passes, while (220, 40, 40) passes
// Reddish but not this.
bool DarkRed(Rgb c) { return c.r > c.g + 25 && c.r > c.b + 20 && c.r < 170; }
bool Whitish(Rgb c) { return c.r > 170 && c.g > 170 && c.b > 170; }

std::string Text(Rgb c) { return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b); }

// Draws two of the three strokes so that no run starts, samples one pixel per expected object from
// a capture, then draws the third and lets the level play out.
TEST(PathMasterDemo, LevelThreeWithTwoStrokesDrawsLinesRunnersHoopsAndTheDiamond) {
  std::string error;
  auto frontend = Basketball::Puzzle::testing::OpenDemoWindow("PathMaster", error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;

  // The index is zero-based, so 2 is level three.
  PathMasterGame game({2});
  WindowDemo window(*frontend, game.Game(), 960);
  window.Frames(5);
  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  auto screen = [&](const Vector3& p) { return camera->WorldToScreenPoint(p).XY(); };
  // Projects each world point of a runner's stroke to window coordinates and plays it as press,
  // moves and release.
  auto stroke = [&](int runner) {
    const RunnerLayout& r = game.LevelData().runners[static_cast<size_t>(runner)];
    std::vector<Vector3> points = game.Layout().SampledStroke(r, r.stroke);
    // The first point is replaced by the tile's top so that the press lands on the tile.
    points.front() = game.TileTop(runner);
    const Vector2 first = screen(points.front());
    window.MouseDown(first.x, first.y);
    for (size_t i = 1; i < points.size(); ++i) {
      const Vector2 p = screen(points[i]);
      window.MouseMove(p.x, p.y);
    }
    const Vector2 last = screen(points.back());
    window.MouseUp(last.x, last.y);
  };
  stroke(0);
  stroke(1);
  window.Frames(2);
  // The picture needs the runners still on their tiles, so nothing may have started.
  ASSERT_FALSE(game.AnyRunning()) << "GREEN has no path yet";
  // With 11 positions the samples below would take indices 3 and 5, well inside each line.
  ASSERT_GT(game.Tile(0).lineRenderer->PositionCount(), 10);
  ASSERT_GT(game.Tile(1).lineRenderer->PositionCount(), 10);

  const Bitmap image = frontend->Capture();
  ASSERT_TRUE(frontend->SaveScreenshot("path_master_level3.png"));
  EXPECT_GT(std::filesystem::file_size("path_master_level3.png"), 0u);

  struct Check {
    const char* what;
    Vector3 at;
    bool (*colour)(Rgb);
  };
  const PathMasterLayout& layout = game.Layout();
  const LevelLayout& level = game.LevelData();
  LineRenderer& blueLine = *game.Tile(0).lineRenderer;
  LineRenderer& redLine = *game.Tile(1).lineRenderer;
  // Each entry pairs a world point with the colour test for its pixel. Runner samples sit 0.5
  // above the runner's position and 0.2 along -z, and a diamond's layout y is used as its world z.
  const Check checks[] = {
      {"BLUE's line", blueLine.GetPosition(blueLine.PositionCount() / 3), Bluish},
      {"RED's line", redLine.GetPosition(redLine.PositionCount() / 2), Reddish},
      {"BLUE runner", game.RunnerAt(0) + Vector3{0, 0.5f, -0.2f}, Bluish},
      {"RED runner", game.RunnerAt(1) + Vector3{0, 0.5f, -0.2f}, Reddish},
      {"GREEN runner", game.RunnerAt(2) + Vector3{0, 0.5f, -0.2f}, Greenish},
      {"BLUE hoop's backboard",
       layout.HoopBase(level.runners[0]) + Vector3{0, layout.backboardY, -layout.poleRadius - layout.backboardSize.z}, Whitish},
      {"the Diamond", {level.diamonds[0].x, layout.diamondSize.y, level.diamonds[0].y}, DarkRed},
  };
  for (const Check& c : checks) {
    const Vector2 s = screen(c.at);
    const Rgb pixel = PixelAt(image, s.x, s.y);
    EXPECT_TRUE(c.colour(pixel)) << c.what << " at " << s.x << ", " << s.y << ": " << Text(pixel);
  }

  stroke(2);
  // The loop gives up after 900 frames, so a level that never ends fails the check below instead
  // of hanging.
  for (int i = 0; i < 900 && !game.Ended(); ++i) window.Frame();
  EXPECT_TRUE(game.Completed()) << "the mouse's strokes win the level";
  // frontend was declared first and would be destroyed last; this releases it while window and
  // game still exist.
  frontend.reset();
}

}  // namespace
