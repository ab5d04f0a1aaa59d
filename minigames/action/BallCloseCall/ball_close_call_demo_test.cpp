// The catch in the engine's front end, in an offscreen window: the ball on its way with the bar
// showing is saved as ball_close_call_bar.png (in the test's working folder), and a few pixels are
// checked so that a scene that draws nothing, or the wrong thing, fails.
#include <cstdlib>
#include <filesystem>

#include "engine/gfx/Frontend.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "minigames/action/BallCloseCall/ball_close_call_test_support.h"
#include "minigames/action/kit/testing/ScreenPixels.h"

// The GL driver's own allocations outlive the program; only the leak check is off, for this program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace ball_close_call_test;
using namespace Brisko::Action::testing;

bool IsGreen(Rgb c) { return c.g > c.r + 40 && c.g > c.b + 40; }

TEST(BallCloseCallDemo, TheBarThePlayerAndTheCrowdAreDrawn) {
  std::string error;
  auto frontend = OpenDemoWindow("BallCloseCall", error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;

  CatchGame g;
  WindowDemo window(*frontend, g.Game());
  while (Time::TimeSinceSceneLoad() < 2.5f) window.Frame();
  ASSERT_TRUE(g.Controller()->powerBarActive);

  const Bitmap image = frontend->Capture();
  const std::string path = "ball_close_call_bar.png";
  ASSERT_TRUE(frontend->SaveScreenshot(path));
  EXPECT_GT(std::filesystem::file_size(path), 0u);

  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  const Rgb chest = PixelAt(image, camera->WorldToScreenPoint(g.Player()->GetTransform()->Find("Body/Chest")->Position()));
  EXPECT_TRUE(IsGreen(chest)) << chest.r << " " << chest.g << " " << chest.b;
  const Rgb stick = PixelAt(image, g.Needle()->TransformPoint({0, 150, 0}));
  EXPECT_TRUE(IsWhite(stick)) << stick.r << " " << stick.g << " " << stick.b;
  // Some fan in view shows its own shirt colour at its chest.
  int matched = 0;
  for (RagdollCharacter* fan : g.Fans()) {
    const Vector3 p = camera->WorldToScreenPoint(fan->GetTransform()->Find("Body/Chest")->Position());
    if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x >= 540 || p.y >= 960) continue;
    const Color shirt = fan->GetGameObject()->GetComponent<FanCustomization>()->_renderer->GetSharedMaterials()[1]->GetColor();
    const Rgb c = PixelAt(image, p);
    const int dr = c.r - static_cast<int>(shirt.r * 255), dg = c.g - static_cast<int>(shirt.g * 255),
              db = c.b - static_cast<int>(shirt.b * 255);
    // Lit, so darker or lighter, but the same hue: the channels keep their order.
    const bool sameOrder = ((c.r >= c.g) == (shirt.r >= shirt.g)) && ((c.g >= c.b) == (shirt.g >= shirt.b));
    matched += sameOrder && std::abs(dr) + std::abs(dg) + std::abs(db) < 240;
  }
  EXPECT_GT(matched, 0);
  frontend.reset();
}

}  // namespace
