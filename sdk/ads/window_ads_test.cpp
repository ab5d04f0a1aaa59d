// The facade over the window stand-in of the mediation kit: the banner strip over its background,
// an interstitial closed with its control, a rewarded video skipped and one watched to the end.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/device/Screen.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "sdk/ads/BannerBackground.h"
#include "sdk/ads/MediatedAds.h"
#include "sdk/ads/ZorvatAds.h"
#include "sdk/analytics/ZorvatAnalytics.h"
#include "sdk/analytics/testing/AnalyticsTestSupport.h"
#include "sdk/config/Log.h"
#include "sdk/config/Settings.h"
#include "sdk/config/ZorvatGameConfig.h"
#include "services/Kits.h"
#include "services/mediation/WindowMediation.h"

namespace zorvat {
namespace {

using engine::testing::TestGame;

engine::Vector2 ScreenCentre(engine::GameObject& object) {
  auto corners = engine::RectTransform::Of(object).GetWorldCorners();
  return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

TEST(WindowAds, BannerInterstitialAndRewardedThroughTheWindowPanel) {
  engine::Content content;
  BannerBackground::AddTemplate(content);
  content.AddAsset<Settings>(Settings::kAssetName, [] {
    auto settings = std::make_shared<Settings>();
    settings->AndroidBannerAdUnitId = "banner-1";
    settings->AndroidInterstitialAdUnitId = "inter-1";
    settings->AndroidRewardedVideoAdUnitId = "rewarded-1";
    settings->BannerBackgroundColor = engine::Color{0, 0, 0, 1};
    return settings;
  });
  content.AddScene("Main", [](engine::Scene&) {});
  TestGame game(content, testing::AnalyticsApp());
  ASSERT_TRUE(game.Boot());
  engine::Screen::SetDpi(480);
  services::Kits::Current().SetAndroid(std::make_shared<services::FakeAndroidBridge>());
  services::Kits::Current().SetAnalytics(std::make_shared<services::FakeAnalyticsKit>());
  auto kit = std::make_shared<services::WindowMediation>();
  services::Kits::Current().SetMediation(kit);
  ZorvatGameConfig::Instance().Init();
  ZorvatAnalytics::Instance()->SetAnalyticsServer(std::make_shared<testing::CapturingServer>());
  ASSERT_NE(engine::Instantiate(engine::Assets::Prefab(BannerBackground::kTemplateName)), nullptr);
  game.Step();

  ZorvatAds& ads = ZorvatAds::Instance();
  float bannerHeight = -1;
  ads.AdsRequested.Add([&] { ads.ShowBanner([&](float h) { bannerHeight = h; }); });
  ads.Init(MediationMode::MediationKit);
  ASSERT_TRUE(game.StepUntil([&] { return bannerHeight > 0; }, 300));
  EXPECT_FLOAT_EQ(bannerHeight, 150);  // 50 × 480 / 160
  BannerBackground* background = BannerBackground::Registered();
  ASSERT_NE(background, nullptr);
  EXPECT_TRUE(background->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(background->GetBannerHeight(), 162);  // sits under the 150 px banner
  ASSERT_NE(kit->BannerStrip(), nullptr);

  // Interstitial: past the first interval, loaded, closed by a click on its control.
  ads.GetAdConditions().SetUnscaledClock([] { return 1000.0f; });
  ASSERT_TRUE(game.StepUntil([&] { return ads.IsInterstitialAvailable() && ads.IsRewardedLoaded(false); }, 300));
  int closed = 0;
  ads.ShowInterstitial([&] { ++closed; }, false);
  ASSERT_NE(kit->CloseControl(), nullptr);
  game.Step();
  game.Tap(ScreenCentre(*kit->CloseControl()->GetGameObject()));
  game.Step();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(kit->Panel(), nullptr);

  // Rewarded: closed early gives false; left to run out gives true.
  std::vector<bool> results;
  ads.ShowRewardedVideo([&](bool ok) { results.push_back(ok); }, "test");
  ASSERT_NE(kit->CloseControl(), nullptr);
  game.Step();
  game.Tap(ScreenCentre(*kit->CloseControl()->GetGameObject()));
  game.Step();
  EXPECT_EQ(results, std::vector<bool>{false});

  game.Clock().SetUnixMilliseconds(game.Clock().UnixMilliseconds() + 10'000);  // past the cooldown
  ASSERT_TRUE(game.StepUntil([&] { return ads.IsRewardedLoaded(false); }, 300));
  ads.ShowRewardedVideo([&](bool ok) { results.push_back(ok); }, "test");
  ASSERT_TRUE(game.StepUntil([&] { return results.size() == 2; }, 60 * 7));
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

TEST(WindowAds, FailingLoadsBackOff) {
  engine::Content content;
  content.AddScene("Main", [](engine::Scene&) {});
  TestGame game(content, testing::AnalyticsApp());
  ASSERT_TRUE(game.Boot());
  services::WindowMediation::Options options;
  options.failureRate = 1;
  options.loadDelaySeconds = 0.1f;
  auto kit = std::make_shared<services::WindowMediation>(options);
  services::Kits::Current().SetMediation(kit);
  int failures = 0;
  kit->RewardedFailed.Add([&](const std::string&, const std::string&) { ++failures; });
  MediatedRewardedAd ad("rewarded-1", true);
  game.StepSeconds(2.5);
  // Loads at 0, then after 0.1 + ln 2, 0.1 + ln 3 ... seconds: three failures in 2.5 s.
  EXPECT_EQ(failures, 3);
  EXPECT_EQ(ad.RetryCount(), 3);
  kit->Settings().failureRate = 0;
  ASSERT_TRUE(game.StepUntil([&] { return ad.IsLoaded(); }, 300));
  EXPECT_EQ(ad.RetryCount(), 0);
  ad.Destroy();
}

}  // namespace
}  // namespace zorvat
