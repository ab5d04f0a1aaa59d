// The shop scene drawn by the real front end (offscreen): the character turned by the mouse,
// wearing a previewed cap and shirt, saved as shop_scene.png (and the menu over it as
// shop_scene_menu.png) in the test's folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/gfx/Frontend.h"
#include "shell/shop/testing/ShopStage.h"

namespace {

using shop_testing::ShopStage;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

TEST(ShopDemonstration, TheCharacterWithAPreviewInTheWindow) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  std::unique_ptr<engine::Frontend> frontend =
      engine::Frontend::Open(engine::WindowOptions{kWidth, kHeight, "shop", false}, error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;
  {
    ShopStage stage;
    ASSERT_TRUE(stage.game.Boot("Empty"));
    frontend->PollEvents(stage.game.GetWorld());
    ASSERT_TRUE(stage.game.LoadScene("ShopScene"));
    auto frame = [&](int frames) {
      for (int i = 0; i < frames; ++i) {
        frontend->PollEvents(stage.game.GetWorld());
        stage.game.Step();
      }
    };
    frame(30);
    frontend->Draw(stage.game.GetWorld());
    EXPECT_TRUE(frontend->SaveScreenshot("shop_scene_menu.png"));
    // The template's menu covers the screen; hidden, the mouse reaches the stage. (Hiding it takes
    // back previews, so the previews come after.)
    stage.UI()->Hide(UIElementType::ShopMenu, 0);
    frame(2);
    stage.Shop()->PreviewCustomizationItem(stage.Item("hats_3"));
    stage.Shop()->PreviewCustomizationItem(stage.Item("shirts_2"));
    stage.game.Press({200, 300});
    frame(1);
    stage.game.MoveTo({230, 300});
    frame(1);
    stage.game.Release();
    frame(1);
    EXPECT_LT(stage.Character()->GetTransform()->LocalEulerAngles().y, 179.0f);
    // The shoes tab's cheer plays within its pause.
    stage.Shop()->OnTabClicked(2);
    bool cheered = false;
    for (int i = 0; i < 6 * 60 + 10 && !cheered; ++i) {
      frame(1);
      cheered = stage.Animator()->GetCurrentAnimatorStateInfo(0).IsName("ShoeCheer") ||
                stage.Animator()->GetNextAnimatorStateInfo(0).IsName("ShoeCheer");
    }
    EXPECT_TRUE(cheered);
    frame(20);  // into the cheer
    frontend->Draw(stage.game.GetWorld());
    const engine::Bitmap shot = frontend->Capture();
    ASSERT_FALSE(shot.Empty());
    // The shirt preview (shirts_2 is red) shows on the character.
    int red = 0;
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        const uint8_t* p = shot.Pixel(x, y);
        if (p[0] > 150 && p[1] < 90 && p[2] < 90) ++red;
      }
    }
    EXPECT_GT(red, 200) << "the previewed shirt";
    EXPECT_TRUE(frontend->SaveScreenshot("shop_scene.png"));
  }
  frontend.reset();
}

}  // namespace
