// The trampoline dunk in the engine's front end, in an offscreen window: level 3 mid-flight (the
// character over the track, a trampoline below, the hoop ahead) is saved as basketflip_level3.png
// (in the test's working folder), and a few pixels are checked so that a scene that draws nothing,
// or the wrong thing, fails.
#include <cstdlib>
#include <filesystem>

#include "basketflip_test_support.h"
#include "engine/gfx/Frontend.h"
#include "engine/render/Camera.h"
#include "minigames/action/kit/testing/ScreenPixels.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace basketflip_test;
using namespace Brisko::Action::testing;

TEST(BasketFlipDemo, LevelThreeMidFlightDrawsTheCharacterATrampolineAndTheHoop) {
  std::string error;
  auto frontend = OpenDemoWindow("BasketFlip", error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;

  BasketFlipGame g(AtLevel(2));
  WindowDemo window(*frontend, g.Game());
  for (int i = 0; i < 60 && !g.Player()._isStarted; ++i) window.Frame();
  ASSERT_TRUE(g.Player()._isStarted);
  g.Tap();
  // The reference flips, until just after the last trampoline, on the way up towards the hoop.
  JumpHandler* last = g.Level()._targets.back().Get();
  Vector3 lastTarget = g.Launcher().TargetPosition();
  int pressAt = -1;
  bool pressed = false, passedHalf = false;
  for (int f = 0; f < 600 && !last->IsDetected; ++f) {
    if (g.Launcher().TargetPosition() != lastTarget) {
      lastTarget = g.Launcher().TargetPosition();
      pressAt = f + 6;
    }
    if (f == pressAt) {
      g.Game().Press(BasketFlipGame::Point());
      pressed = true;
      passedHalf = false;
    }
    if (pressed) {
      passedHalf = passedHalf || (g.Lean() > 170 && g.Lean() < 200);
      if (passedHalf && g.Lean() >= 340) {
        g.Game().Release();
        pressed = false;
      }
    }
    window.Frame();
  }
  ASSERT_TRUE(last->IsDetected);
  window.Frames(12);
  const Bitmap image = frontend->Capture();
  ASSERT_TRUE(frontend->SaveScreenshot("basketflip_level3.png"));
  EXPECT_GT(std::filesystem::file_size("basketflip_level3.png"), 0u);

  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  Transform* chest = GameObject::Find("Chest")->GetTransform();
  const Rgb shirt = PixelAt(image, camera->WorldToScreenPoint(chest->Position()));
  EXPECT_TRUE(IsRed(shirt)) << shirt.r << " " << shirt.g << " " << shirt.b;
  const Rgb mat = PixelAt(image, camera->WorldToScreenPoint(last->GetTransform()->Position()));
  EXPECT_TRUE(IsBlue(mat)) << mat.r << " " << mat.g << " " << mat.b;
  const Rgb board = PixelAt(image, camera->WorldToScreenPoint(GameObject::Find("Backboard")->GetTransform()->Position() - Vector3(0, 0, 0.06f)));
  EXPECT_TRUE(IsWhite(board)) << board.r << " " << board.g << " " << board.b;
  frontend.reset();
}

}  // namespace
