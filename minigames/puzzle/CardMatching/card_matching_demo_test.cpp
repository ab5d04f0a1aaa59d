// CardMatching level 3 in the engine's front end, in an offscreen window: during the preview each
// card shows its face's colour (saved as card_matching_preview.png), after it every card shows its
// back, and a mouse click flips a card up.
#include <cmath>
#include <filesystem>

#include "engine/render/Camera.h"
#include "minigames/puzzle/CardMatching/card_matching_test_support.h"
#include "minigames/puzzle/kit/testing/WindowDemo.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace card_matching_test;
using Basketball::Puzzle::testing::ChromaDistance;
using Basketball::Puzzle::testing::PixelAt;
using Basketball::Puzzle::testing::Rgb;
using Basketball::Puzzle::testing::WindowDemo;

CardTypes NearestFace(Rgb c) {
  CardTypes best = CardTypes::TypeOne;
  float bestDistance = 1e9f;
  for (int t = 0; t < 4; ++t) {
    const float d = ChromaDistance(c, CardMatchingLayout::FaceColour(static_cast<CardTypes>(t)));
    if (d < bestDistance) bestDistance = d, best = static_cast<CardTypes>(t);
  }
  return best;
}

TEST(CardMatchingDemo, LevelThreeShowsFacesDuringThePreviewAndBacksAfterIt) {
  std::string error;
  auto frontend = Basketball::Puzzle::testing::OpenDemoWindow("CardMatching", error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;

  CardMatchingOptions options;
  options.activeLevel = 2;  // ABCD · CDAB
  CardMatchingGame game(options);
  WindowDemo window(*frontend, game.Game(), 960);
  window.Frames(90);  // 1.5 s: every card is up
  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  auto screen = [&](const Vector3& p) { return camera->WorldToScreenPoint(p).XY(); };
  // Beside the face's white bars, on its coloured border.
  const Vector3 besideBars{0.22f, 0, 0};
  const Bitmap preview = frontend->Capture();
  ASSERT_TRUE(frontend->SaveScreenshot("card_matching_preview.png"));
  EXPECT_GT(std::filesystem::file_size("card_matching_preview.png"), 0u);
  for (Card* card : game.Cards()) {
    const Vector2 at = screen(card->_initialPosition + Vector3{0, Card::LIFT, 0} + besideBars);
    const Rgb c = PixelAt(preview, at.x, at.y);
    EXPECT_EQ(NearestFace(c), card->cardType) << card->Name() << ": " << c.r << " " << c.g << " " << c.b;
  }

  ASSERT_TRUE(game.WaitCanPlay());
  window.Frames(5);
  const Bitmap backs = frontend->Capture();
  ASSERT_TRUE(frontend->SaveScreenshot("card_matching_backs.png"));
  const Color back = game.Layout().backColour;
  for (Card* card : game.Cards()) {
    const Vector2 at = screen(card->_initialPosition + besideBars);
    const Rgb c = PixelAt(backs, at.x, at.y);
    EXPECT_LT(ChromaDistance(c, back), 0.12f) << card->Name() << ": " << c.r << " " << c.g << " " << c.b;
    EXPECT_LT(c.r + c.g + c.b, 330) << "dark blue";
  }

  // A click flips the first card up.
  const Vector2 first = screen(game.CardAt(0)->_initialPosition);
  window.MouseDown(first.x, first.y);
  window.MouseUp(first.x, first.y);
  window.Frames(20);
  EXPECT_EQ(game.Manager()._firstPlacedItem.Get(), game.CardAt(0));
  frontend.reset();
}

}  // namespace
