// The facade over the window stand-in of the mediation kit: the banner strip over its background,
// an interstitial closed with its control, a rewarded video skipped and one watched to the end.
// Linked with the engine's front end (ZORVAT_SDK_TESTS_DRAW), the same run is drawn offscreen and
// each moment is saved as a PNG under "window_ads/" in the test's working folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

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

#ifdef ZORVAT_SDK_TESTS_DRAW
#include "engine/gfx/Frontend.h"
#include "engine/render/Camera.h"

// The system's OpenGL driver keeps allocations past the process's exit; the sanitized build's leak
// check would report them (every other check stays on).
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
#endif

namespace zorvat {
namespace {

using engine::testing::TestGame;

constexpr int kScreenWidth = 540;
constexpr int kScreenHeight = 960;
constexpr float kDpi = 240;
const engine::Color kBackgroundColor{0.1f, 0.6f, 0.2f, 1};

engine::Vector2 ScreenCentre(engine::GameObject& object) {
  auto corners = engine::RectTransform::Of(object).GetWorldCorners();
  return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

// Called at each moment worth a picture, after a frame was stepped.
using Shoot = std::function<void(TestGame& game, const std::string& name)>;

// The whole run: the banner with its background, an interstitial closed by its control, a rewarded
// video closed early (false) and one left to run out (true).
void RunWindowAds(const Shoot& shoot, const std::function<void(TestGame&)>& attach) {
  engine::Content content;
  BannerBackground::AddTemplate(content);
  content.AddAsset<Settings>(Settings::kAssetName, [] {
    auto settings = std::make_shared<Settings>();
    settings->AndroidBannerAdUnitId = "banner-1";
    settings->AndroidInterstitialAdUnitId = "inter-1";
    settings->AndroidRewardedVideoAdUnitId = "rewarded-1";
    settings->BannerBackgroundColor = kBackgroundColor;
    return settings;
  });
  content.AddScene("Main", [](engine::Scene&) {});
  TestGame game(content, testing::AnalyticsApp());
  ASSERT_TRUE(game.Boot());
  engine::Screen::SetResolution(kScreenWidth, kScreenHeight);
  engine::Screen::SetDpi(kDpi);
  if (attach) attach(game);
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
  EXPECT_FLOAT_EQ(bannerHeight, 75);  // 50 × 240 / 160
  BannerBackground* background = BannerBackground::Registered();
  ASSERT_NE(background, nullptr);
  EXPECT_TRUE(background->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(background->GetBannerHeight(), 81);  // a tall phone's 54 × 1.5, under the 75 px banner
  ASSERT_NE(kit->BannerStrip(), nullptr);
  game.Step();
  shoot(game, "banner");

  // Interstitial: past the first interval, loaded, closed by a click on its control.
  ads.GetAdConditions().SetUnscaledClock([] { return 1000.0f; });
  ASSERT_TRUE(game.StepUntil([&] { return ads.IsInterstitialAvailable() && ads.IsRewardedLoaded(false); }, 300));
  int closed = 0;
  ads.ShowInterstitial([&] { ++closed; }, false);
  ASSERT_NE(kit->CloseControl(), nullptr);
  game.Step();
  shoot(game, "interstitial");
  EXPECT_EQ(closed, 0);
  game.Tap(ScreenCentre(*kit->CloseControl()->GetGameObject()));
  game.Step();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(kit->Panel(), nullptr);

  // Rewarded: closed early gives false; left to run out gives true.
  std::vector<bool> results;
  ads.ShowRewardedVideo([&](bool ok) { results.push_back(ok); }, "test");
  ASSERT_NE(kit->CloseControl(), nullptr);
  game.Step();
  shoot(game, "rewarded_skipped");
  game.Tap(ScreenCentre(*kit->CloseControl()->GetGameObject()));
  game.Step();
  EXPECT_EQ(results, std::vector<bool>{false});

  game.Clock().SetUnixMilliseconds(game.Clock().UnixMilliseconds() + 10'000);  // past the cooldown
  ASSERT_TRUE(game.StepUntil([&] { return ads.IsRewardedLoaded(false); }, 300));
  ads.ShowRewardedVideo([&](bool ok) { results.push_back(ok); }, "test");
  ASSERT_NE(kit->Panel(), nullptr);
  game.StepSeconds(2);
  shoot(game, "rewarded_watched");
  EXPECT_EQ(results.size(), 1u);
  ASSERT_TRUE(game.StepUntil([&] { return results.size() == 2; }, 60 * 7));
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
  EXPECT_EQ(kit->Panel(), nullptr);
}

TEST(WindowAds, BannerInterstitialAndRewardedThroughTheWindowPanel) {
  RunWindowAds([](TestGame&, const std::string&) {}, nullptr);
}

#ifdef ZORVAT_SDK_TESTS_DRAW
// The run drawn by the engine's front end into an offscreen window of the screen's size.
class Shooter {
 public:
  bool Open(std::string& error) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    frontend_ = engine::Frontend::Open(engine::WindowOptions{kScreenWidth, kScreenHeight, "ads", false}, error);
    return frontend_ != nullptr;
  }
  void Attach(TestGame& game) {
    frontend_->PollEvents(game.GetWorld());
    engine::GameObject* cam = engine::GameObject::Create("Camera");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color::Black());
    engine::DontDestroyOnLoad(cam);
  }
  // Draws the world, keeps the frame and saves it; screen pixels then read with origin bottom-left.
  void Shoot(TestGame& game, const std::string& name) {
    frontend_->PollEvents(game.GetWorld());
    game.Step();
    frontend_->Draw(game.GetWorld());
    frame_ = frontend_->Capture();
    std::filesystem::create_directories("window_ads");
    std::string path = "window_ads/" + name + ".png";
    EXPECT_TRUE(frontend_->SaveScreenshot(path)) << path;
    EXPECT_GT(std::filesystem::file_size(path), 0u) << path;
    shots.push_back(name);
    Check(name);
  }
  void Close() { frontend_.reset(); }

  std::vector<std::string> shots;

 private:
  struct Rgb {
    int r, g, b;
  };
  Rgb At(int x, int y) const {
    const uint8_t* p = frame_.Pixel(x, frame_.height - 1 - y);
    return {p[0], p[1], p[2]};
  }
  static bool Near(Rgb got, Rgb want) {
    return std::abs(got.r - want.r) <= 12 && std::abs(got.g - want.g) <= 12 && std::abs(got.b - want.b) <= 12;
  }
  void ExpectColour(int x, int y, Rgb want, const std::string& what) {
    Rgb got = At(x, y);
    EXPECT_TRUE(Near(got, want)) << what << " at " << x << "," << y << ": " << got.r << " " << got.g << " " << got.b;
  }
  void Check(const std::string& name) {
    const Rgb strip{26, 153, 51}, banner{242, 242, 242}, black{0, 0, 0}, close{204, 51, 51};
    if (name == "banner") {
      // The 480 × 75 banner at the bottom centre, the 81 px strip across the width under it.
      ExpectColour(40, 4, banner, "banner");
      ExpectColour(kScreenWidth - 40, 70, banner, "banner");
      ExpectColour(10, 40, strip, "strip beside the banner");
      ExpectColour(kScreenWidth - 10, 4, strip, "strip beside the banner");
      ExpectColour(kScreenWidth / 2, 78, strip, "strip above the banner");
      ExpectColour(kScreenWidth / 2, 90, black, "the game above the strip");
      return;
    }
    // A panel over the whole screen: dark cover (the strip no longer shows) and the red close control.
    Rgb cover = At(kScreenWidth / 2, kScreenHeight / 4);
    EXPECT_LT(cover.r, 40) << name;
    EXPECT_GT(cover.b, cover.r) << name;
    Rgb covered = At(10, 40);
    EXPECT_FALSE(Near(covered, strip)) << name << ": the panel covers the strip";
    ExpectColour(kScreenWidth - 40 - 130, kScreenHeight - 40 - 10, close, name + " close control");
  }

  std::unique_ptr<engine::Frontend> frontend_;
  engine::Bitmap frame_;
};

TEST(WindowAds, DrawnRunSavesAPictureOfEachAd) {
  Shooter shooter;
  std::string error;
  if (!shooter.Open(error)) GTEST_SKIP() << "no offscreen video driver: " << error;
  RunWindowAds([&](TestGame& game, const std::string& name) { shooter.Shoot(game, name); },
               [&](TestGame& game) { shooter.Attach(game); });
  EXPECT_EQ(shooter.shots, (std::vector<std::string>{"banner", "interstitial", "rewarded_skipped", "rewarded_watched"}));
  shooter.Close();
}
#else
TEST(WindowAds, DrawnRunSavesAPictureOfEachAd) {
  GTEST_SKIP() << "sdk_tests is built without the engine's front end (ZORVAT_SDK_TESTS_DRAW)";
}
#endif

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
