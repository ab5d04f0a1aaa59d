// BeadSorting level 4 in the engine's front end, in an offscreen window: pictured after the beads
// have settled and saved as bead_sorting_level4.png (in the test's working folder), with the four
// zone colours on the bowl's bands, beads in their colours and the tube.
#include <filesystem>

#include "engine/render/Camera.h"
#include "minigames/puzzle/BeadSorting/bead_sorting_test_support.h"
#include "minigames/puzzle/kit/testing/WindowDemo.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace bead_sorting_test;
using Basketball::Puzzle::testing::PixelAt;
using Basketball::Puzzle::testing::Rgb;
using Basketball::Puzzle::testing::WindowDemo;

// Loose hue tests: lit and shaded faces both pass.
bool LooksLike(int colour, Rgb c) {
  switch (colour) {
    case 0: return c.r > 140 && c.g < 110 && c.b < 110;              // red
    case 1: return c.b > 140 && c.r < 110 && c.b > c.g;              // blue
    case 2: return c.r > 140 && c.g > 120 && c.b < 110;              // yellow
    case 3: return c.g > 120 && c.r < 120 && c.b < 130 && c.g > c.b;  // green
  }
  return false;
}

TEST(BeadSortingDemo, LevelFourShowsTheZoneColoursBeadsAndTube) {
  std::string error;
  auto frontend = Basketball::Puzzle::testing::OpenDemoWindow("BeadSortingScene", error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;

  BeadSortingOptions options;
  options.activeLevel = 3;
  BeadSortingGame game(options);
  WindowDemo window(*frontend, game.Game(), 960);
  window.Frames(150);
  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  auto screen = [&](const Vector3& p) { return camera->WorldToScreenPoint(p).XY(); };

  const Bitmap image = frontend->Capture();
  ASSERT_TRUE(frontend->SaveScreenshot("bead_sorting_level4.png"));
  EXPECT_GT(std::filesystem::file_size("bead_sorting_level4.png"), 0u);

  const BeadSortingLayout& layout = game.Layout();
  const float band = 0.5f * (layout.bandInner + layout.bandOuter);
  for (int i = 0; i < 4; ++i) {
    // Off the middle: the tube stands over the near zone's middle.
    const float mid = (layout.SectorStart(2, 4, i) + 15) * Mathf::Deg2Rad;
    const Vector2 p = screen({band * std::cos(mid), 0.003f, band * std::sin(mid)});
    const Rgb c = PixelAt(image, p.x, p.y);
    EXPECT_TRUE(LooksLike(i, c)) << "zone " << i << ": " << c.r << " " << c.g << " " << c.b;
  }
  // Every colour has a bead drawn in it (beads hidden behind the tube or a neighbour aside).
  int seen[4] = {0, 0, 0, 0};
  for (auto& [body, bead] : game.Manager().beads) {
    const Vector2 p = screen(bead->GetTransform()->Position());
    if (LooksLike(bead->ColorIndex(), PixelAt(image, p.x, p.y))) ++seen[bead->ColorIndex()];
  }
  for (int i = 0; i < 4; ++i) EXPECT_GT(seen[i], 3) << "colour " << i;
  const Vector3 tubeAt = game.Tube().GetTransform()->Position() + Vector3(0, 0.45f, 0);
  const Vector2 tp = screen(tubeAt);
  const Rgb tube = PixelAt(image, tp.x, tp.y);
  EXPECT_TRUE(tube.b > 150 && tube.g > 130 && tube.r > 100) << tube.r << " " << tube.g << " " << tube.b;
  frontend.reset();
}

}  // namespace
