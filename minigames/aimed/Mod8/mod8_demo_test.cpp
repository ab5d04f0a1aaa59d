// Mod8 mid-round in the engine's front end, in an offscreen window: a mouse click throws, and the
// picture of the ball in flight over the sliding rows is saved as mod8_round.png (in the test's
// working folder). Pixels are checked: the ball's orange, a rim's colour and a hoop label.
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <SDL2/SDL.h>

#include "engine/gfx/Frontend.h"
#include "engine/render/Camera.h"
#include "minigames/aimed/Mod8/mod8_test_support.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace mod8_test {
namespace {

struct Rgb {
  int r, g, b;
};

Rgb At(const Bitmap& image, const Vector3& screen) {
  const int x = static_cast<int>(screen.x);
  const int y = image.height - 1 - static_cast<int>(screen.y);
  const uint8_t* p = image.Pixel(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
  return {p[0], p[1], p[2]};
}

// Any pixel within `radius` of the point that passes the test.
template <class Test>
bool Near(const Bitmap& image, const Vector3& screen, int radius, Test test) {
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      if (test(At(image, {screen.x + dx, screen.y + dy, 0}))) return true;
    }
  }
  return false;
}

bool Orange(Rgb c) { return c.r > 150 && c.r > c.g + 40 && c.g > c.b; }
bool White(Rgb c) { return c.r > 220 && c.g > 220 && c.b > 220; }

TEST(Mod8Demo, MidRoundDrawsTheRowsTheShooterTheLabelsAndTheBall) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string error;
  auto frontend = Frontend::Open(WindowOptions{540, 960, "Mod8", false}, error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;

  Mod8Game game;
  auto frame = [&] {
    frontend->PollEvents(game.Game().GetWorld());
    game.Game().Step(1);
    frontend->Draw(game.Game().GetWorld());
  };
  for (int i = 0; i < 200 && !game.ReadyToThrow(); ++i) frame();
  ASSERT_TRUE(game.ReadyToThrow());
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT, e.button.x = 270, e.button.y = 500;
    SDL_PushEvent(&e);
    frame();
  }
  ThrowScriptTest* ball = game.Manager().prevBall.Get();
  ASSERT_NE(ball, nullptr) << "the click threw";
  // Released, then near the top of its arc.
  auto* body = ball->GetComponent<Rigidbody>();
  for (int i = 0; i < 60 && body->Velocity().y <= 0.5f; ++i) frame();
  for (int i = 0; i < 60 && body->Velocity().y > 0.5f; ++i) frame();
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
