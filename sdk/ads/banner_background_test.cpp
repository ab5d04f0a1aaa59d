// The strip under the banner: its height on several screens, and showing with the banner.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/device/Screen.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ads/BannerBackground.h"
#include "sdk/ads/MediatedAds.h"
#include "sdk/config/Settings.h"
#include "services/Kits.h"

namespace zorvat {
namespace {

using engine::testing::TestGame;

// Checks the strip's height formula against a table of screens, then drives a live strip through a
// banner's show, hide and failure. The second test registers the strip's template, the settings
// and an empty scene before booting, and installs a fake mediation kit before creating the strip
// and the banner. It raises the kit's events by hand, so each change of the strip is checked right
// after the call that causes it.
TEST(BannerBackground, HeightTable) {
  struct Case {
    float width, height, dpi, inset;
    bool mobile;
    float expected;
  };
  const Case cases[] = {
      {1080, 1920, 480, 0, true, 162},       // phone: scale 3, 1200 < 1920, base 54
      {1080, 1920, 480, 24, true, 186},      // plus the inset
      {1536, 2048, 264, 10, true, 109},      // tablet: 1.65 × 60 + inset
      {1536, 2048, 264, 0, false, 89.1f},    // no tablet off mobile platforms: 1.65 × 54
      {480, 800, 320, 0, true, 64},          // small phone: 2 × 400 = 800, not below 800, base 32
      {1080, 1920, 0, 5, true, 59},          // unknown density counts as 160
  };
  for (const Case& k : cases) {
    // The tolerance is needed because products such as 1.65 × 54 are not exact in float.
    EXPECT_NEAR(BannerBackground::CalculateBannerHeight(k.width, k.height, k.dpi, k.inset, k.mobile), k.expected, 0.01f)
        << k.width << "x" << k.height << "@" << k.dpi;
  }
}

TEST(BannerBackground, FollowsTheBannerAndSizesTheStrip) {
  engine::Content content;
  BannerBackground::AddTemplate(content);
  content.AddAsset<Settings>(Settings::kAssetName, [] {
    auto settings = std::make_shared<Settings>();
    settings->BannerBackgroundColor = engine::Color{0.1f, 0.2f, 0.3f, 1};
    return settings;
  });
  content.AddScene("Main", [](engine::Scene&) {});
  TestGame game(content);
  ASSERT_TRUE(game.Boot());
  auto kit = std::make_shared<services::FakeMediation>();
  services::Kits::Current().SetMediation(kit);
  engine::Screen::SetDpi(480);

  engine::GameObject* root = engine::Instantiate(engine::Assets::Prefab(BannerBackground::kTemplateName));
  ASSERT_NE(root, nullptr);
  game.Step();
  BannerBackground* background = BannerBackground::Registered();
  ASSERT_NE(background, nullptr);
  EXPECT_FALSE(background->GetGameObject()->ActiveSelf());

  MediatedBannerAd banner("banner-1");
  // No load in this test delivers -1, so any other value proves that the callback ran.
  float shownHeight = -1;
  banner.OnAdShown = [&](float h) { shownHeight = h; };
  banner.Show();
  kit->BannerLoaded.Invoke("banner-1", 150);
  EXPECT_EQ(shownHeight, 150);
  EXPECT_TRUE(background->GetGameObject()->ActiveSelf());
  // The strip is sized by the formula, not by the 150 the kit reports, which only reaches
  // OnAdShown.
  float expected = BannerBackground::CalculateBannerHeight();
  // The banner toggles the background object, but the size and position belong to its parent.
  engine::RectTransform& strip = engine::RectTransform::Of(*background->GetTransform()->Parent()->GetGameObject());
  EXPECT_FLOAT_EQ(strip.SizeDelta().y, expected);
  // The offset is half the height: a strip 162 high would sit at 81.
  EXPECT_FLOAT_EQ(strip.AnchoredPosition().y, expected * 0.5f);

  banner.Hide();
  EXPECT_FALSE(background->GetGameObject()->ActiveSelf());
  // A load while hidden still delivers the height but does not show the strip.
  shownHeight = -1;
  banner.OnAdShown = [&](float h) { shownHeight = h; };
  kit->BannerLoaded.Invoke("banner-1", 150);
  EXPECT_EQ(shownHeight, 150);
  EXPECT_FALSE(background->GetGameObject()->ActiveSelf());

  // A failure hides it.
  banner.Show();
  // The strip must be visible again first, or the check after the failure would pass without
  // proving anything.
  kit->BannerLoaded.Invoke("banner-1", 150);
  EXPECT_TRUE(background->GetGameObject()->ActiveSelf());
  kit->BannerFailed.Invoke("banner-1", "no fill");
  EXPECT_FALSE(background->GetGameObject()->ActiveSelf());
  banner.Destroy();
}

}  // namespace
}  // namespace zorvat
