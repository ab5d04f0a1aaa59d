// NetKnots level 1 in the engine's front end, in an offscreen window after the fade: the two ropes
// near their crossing, both plugs and the strip, checked by pixel and saved as net_knots_level1.png.
#include <filesystem>

#include "engine/render/Camera.h"
#include "minigames/puzzle/NetKnots/net_knots_test_support.h"
#include "minigames/puzzle/kit/testing/WindowDemo.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace net_knots_test;
using Basketball::Puzzle::testing::PixelAt;
using Basketball::Puzzle::testing::Rgb;
using Basketball::Puzzle::testing::WindowDemo;

bool Red(Rgb c) { return c.r > 140 && c.g < 90 && c.b < 90; }
bool Blue(Rgb c) { return c.b > 140 && c.r < 90; }
bool Grey(Rgb c) { return c.r > 40 && c.r < 150 && std::abs(c.r - c.g) < 20 && std::abs(c.r - c.b) < 25; }

TEST(NetKnotsDemo, LevelOneShowsBothRopesTheirPlugsAndTheStrip) {
  std::string error;
  auto frontend = Basketball::Puzzle::testing::OpenDemoWindow("NetKnots", error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;

  KnotsGame game(0);
  WindowDemo window(*frontend, game.Game(), 960);
  window.Frames(90);  // the stored layout, the fade away and the ropes settled
  ASSERT_EQ(game.Manager().GameState(), GameManager::State::Playing);
  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  auto screen = [&](const Vector3& p) { return camera->WorldToScreenPoint(p).XY(); };

  const Bitmap image = frontend->Capture();
  ASSERT_TRUE(frontend->SaveScreenshot("net_knots_level1.png"));
  EXPECT_GT(std::filesystem::file_size("net_knots_level1.png"), 0u);

  // Rope 0 is red, rope 1 blue: a few particles of each above the crossing show their colour.
  RopeSolver* solver = game.Manager().Solver();
  const Rope* ropes[2] = {game.Plugs()[0]->Cable(), game.Plugs()[1]->Cable()};
  bool (*colour[2])(Rgb) = {Red, Blue};
  for (int r = 0; r < 2; ++r) {
    int hits = 0;
    for (int k = 12; k <= 20; k += 2) {
      const Vector2 s = screen(solver->Positions()[ropes[r]->SolverIndices()[k]].XYZ());
      hits += colour[r](PixelAt(image, s.x, s.y));
    }
    EXPECT_GE(hits, 3) << "rope " << r;
  }
  // Each plug in its rope's colour, just below its white pick point.
  for (int r = 0; r < 2; ++r) {
    const Vector2 s = screen(game.Plugs()[r]->GetTransform()->Position() - Vector3(0, 0.04f, 0));
    const Rgb c = PixelAt(image, s.x, s.y);
    EXPECT_TRUE(colour[r](c)) << "plug " << r << ": " << c.r << " " << c.g << " " << c.b;
  }
  // The strip's front face, left of the plugs.
  const Vector2 strip = screen({-1.6f, 0.08f, -0.25f});
  const Rgb c = PixelAt(image, strip.x, strip.y);
  EXPECT_TRUE(Grey(c)) << c.r << " " << c.g << " " << c.b;
  frontend.reset();
}

}  // namespace
