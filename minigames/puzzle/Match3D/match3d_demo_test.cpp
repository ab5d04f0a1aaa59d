// Match3D level 1 in the engine's front end, in an offscreen window: a mouse click sends the first
// item to the left slot, where the picture (saved as match3d_slot.png) shows the item's colour,
// with the basket's colour beside it.
#include <cmath>
#include <filesystem>

#include "engine/render/Camera.h"
#include "minigames/puzzle/Match3D/match3d_test_support.h"
#include "minigames/puzzle/kit/testing/WindowDemo.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace match3d_test;
using Basketball::Puzzle::testing::ChromaDistance;
using Basketball::Puzzle::testing::PixelAt;
using Basketball::Puzzle::testing::Rgb;
using Basketball::Puzzle::testing::WindowDemo;

TEST(Match3DDemo, LevelOneShowsTheFirstItemInTheLeftSlotBesideTheBasket) {
  std::string error;
  auto frontend = Basketball::Puzzle::testing::OpenDemoWindow("Match3D", error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;

  Match3DGame game;  // level 1, tap mode
  WindowDemo window(*frontend, game.Game(), 960);
  window.Frames(10);
  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  auto screen = [&](const Vector3& p) { return camera->WorldToScreenPoint(p).XY(); };
  Item* first = game.ItemAt(0);
  const Vector2 click = screen(Match3DGame::TopOf(first));
  window.MouseDown(click.x, click.y);
  window.MouseUp(click.x, click.y);
  window.Frames(50);
  ASSERT_TRUE(first->isPlaced) << "the click did not send the item";

  const Bitmap picture = frontend->Capture();
  ASSERT_TRUE(frontend->SaveScreenshot("match3d_slot.png"));
  EXPECT_GT(std::filesystem::file_size("match3d_slot.png"), 0u);
  const Vector3 slot = game.TheBasket().leftPlaceholder->Position() + Vector3{0, first->targetPositionOffsetY, 0};
  const Rgb item = PixelAt(picture, screen(slot).x, screen(slot).y);
  EXPECT_LT(ChromaDistance(item, Match3DLayout::ColourOf(first->ItemType)), 0.15f)
      << "slot: " << item.r << " " << item.g << " " << item.b;
  // The basket's front wall, below the right slot.
  const Vector3 wall = game.Layout().basketPosition +
                       Vector3{0.4f, game.Layout().basketSize.y / 2, -game.Layout().basketSize.z / 2};
  const Rgb basket = PixelAt(picture, screen(wall).x, screen(wall).y);
  EXPECT_LT(ChromaDistance(basket, game.Layout().basketColour), 0.12f)
      << "basket: " << basket.r << " " << basket.g << " " << basket.b;
  frontend.reset();
}

}  // namespace
