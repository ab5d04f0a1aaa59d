// The game on the real SDK as a new player meets it, drawn by the engine's front end into an
// offscreen window and clicked with window mouse events: the consent screens (consent needed), the
// simulated banner, and the rate-us panel after the first level. Screenshots go to the test's
// temporary folder (kept when BRISKO_SDK_SHOTS names a folder).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/SdkGameTestSupport.h"
#include "engine/gfx/Bitmap.h"
#include "sdk/ads/ZorvatAds.h"
#include "shell/flow/GameMaster.h"

namespace {

using brisko::testing::SdkGame;
using zorvat::testing::PeerPaths;

struct Rgb {
  int r, g, b;
};

// Within a few steps of `want` on every channel (blending and rounding differ a little by driver).
::testing::AssertionResult NearColour(const engine::Bitmap& image, engine::Vector2 screen, Rgb want, int tolerance = 12) {
  // Screen points count from the bottom left; the image's rows from the top.
  const int x = std::clamp(static_cast<int>(screen.x), 0, image.width - 1);
  const int y = std::clamp(image.height - 1 - static_cast<int>(screen.y), 0, image.height - 1);
  const uint8_t* p = image.Pixel(x, y);
  const bool near = std::abs(p[0] - want.r) <= tolerance && std::abs(p[1] - want.g) <= tolerance &&
                    std::abs(p[2] - want.b) <= tolerance;
  if (near) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << int(p[0]) << ' ' << int(p[1]) << ' '
                                       << int(p[2]) << ", expected about " << want.r << ' ' << want.g << ' ' << want.b;
}

Rgb Of(float r, float g, float b) { return {int(r * 255 + 0.5f), int(g * 255 + 0.5f), int(b * 255 + 0.5f)}; }

TEST(SdkGame, ANewPlayerClicksThroughConsentSeesTheBannerAndAnswersRateUsOnScreen) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string error;
  auto frontend = engine::Frontend::Open(engine::WindowOptions{SdkGame::kWidth, SdkGame::kHeight, "sdk-game", false}, error);
  if (!frontend) GTEST_SKIP() << error;
  engine::testing::TempDir temp("sdkgame-screens");
  const char* keep = std::getenv("BRISKO_SDK_SHOTS");
  const std::string shots = keep ? keep : temp.Path();
  std::filesystem::create_directories(shots);

  zorvat::testing::LoopbackPeer peer{zorvat::testing::kAnalyticsKey};
  // The rate-us panel (type 0) at the first interstitial after level 1; no pacing in the way.
  brisko::testing::ServeEveryRole(
      peer,
      R"({"rate_us_type":"0","rate_us_show_level":"1","interstitial_interval_seconds":"0","rewarded_grace_seconds":"0"})",
      brisko::testing::ConsentAnswer(true, false, false));
  ASSERT_TRUE(brisko::testing::WriteEndpointsFile(temp.Path(), peer));
  {
    SdkGame g(temp.Path(), frontend.get());
    ASSERT_TRUE(g.Boot());
    engine::testing::UiDriver driver(g.game);
    std::vector<std::string> saved;
    auto shoot = [&](const std::string& name) {
      const std::string path = shots + "/" + name + ".png";
      EXPECT_TRUE(frontend->SaveScreenshot(path)) << path;
      saved.push_back(path);
      return engine::ReadImageFile(path);
    };
    // A click as the window delivers it: SDL's y runs down from the top.
    auto click = [&](const std::string& name) {
      ASSERT_TRUE(driver.IsVisible(name)) << name;
      const engine::Vector2 at = driver.ScreenCenter(name);
      for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(at.x);
        e.button.y = SdkGame::kHeight - static_cast<int>(at.y);
        SDL_PushEvent(&e);
        g.Frame();
      }
      g.Frame();
    };

    // Consent is needed: the first screen comes over the first level.
    ASSERT_TRUE(g.RunUntil([&] { return driver.IsVisible("InitialStartButton"); })) << "no consent screen";
    g.Frames(30);
    const engine::Vector2 privacy = driver.ScreenCenter("InitialPrivacyToggle");
    const engine::Vector2 start = driver.ScreenCenter("InitialStartButton");
    engine::Bitmap consent = shoot("1-consent");
    EXPECT_TRUE(NearColour(consent, privacy, Of(0.70f, 0.72f, 0.75f))) << "the toggle starts off";
    click("InitialPrivacyToggle");
    click("InitialAgeToggle");
    click("InitialAdsToggle");
    g.Frames(5);
    engine::Bitmap chosen = shoot("2-consent-all-on");
    EXPECT_TRUE(NearColour(chosen, privacy, Of(0.20f, 0.68f, 0.36f))) << "a clicked toggle turns on";
    EXPECT_TRUE(NearColour(chosen, {start.x - 120, start.y}, Of(0.16f, 0.45f, 0.85f))) << "the start button, enabled";
    click("InitialStartButton");
    ASSERT_TRUE(g.RunUntil([&] { return !driver.IsVisible("InitialStartButton"); }));

    // The chain goes on with ads consent: the choice reaches the consent role, ads start, the banner shows.
    ASSERT_TRUE(g.RunUntil([&] { return zorvat::ZorvatAds::Instance().InitComplete() && g.BannerVisible(); }));
    EXPECT_TRUE(SdkGame::WaitReal([&] { return peer.CountOf(PeerPaths::SetConsent) == 1; }));
    EXPECT_TRUE(g.game.Log().Contains(engine::LogLevel::Info, "Granted ads consent"));
    ASSERT_TRUE(g.RunUntil([&] { return SdkGame::Settled() && !driver.IsVisible("CalloutText"); }));
    g.Frames(30);
    const float bannerHeight = services::WindowMediation::BannerPixelHeight();
    engine::Bitmap banner = shoot("3-level-with-banner");
    // The strip at the bottom centre, beside its label.
    EXPECT_TRUE(NearColour(banner, {SdkGame::kWidth / 2.0f - 140, bannerHeight / 2}, Of(0.95f, 0.95f, 0.95f)))
        << "the simulated banner";

    // Level 1 done: the first interstitial slot goes to the rate-us panel.
    Playframe::UI()->SetLevelCompleteAnimation(PlayframeNamespace::UIModule::LevelCompleteAnim::LevelCompleteText);
    Playframe::UI()->Show(UIElementType::LevelCompletedMenu);
    ASSERT_TRUE(g.RunUntil([&] { return driver.IsVisible("NextLevelButton"); }));
    g.Frames(20);
    click("NextLevelButton");
    ASSERT_TRUE(g.RunUntil([&] { return driver.IsVisible("YesButton"); })) << "no rate-us panel";
    g.Frames(45);
    const engine::Vector2 yes = driver.ScreenCenter("YesButton");
    engine::Bitmap rateUs = shoot("4-rate-us");
    EXPECT_TRUE(NearColour(rateUs, {yes.x - 60, yes.y}, Of(0.20f, 0.70f, 0.35f))) << "the yes button, fully drawn";
    EXPECT_EQ(driver.Text("Title"), "Like the game?");
    click("YesButton");
    ASSERT_TRUE(g.RunUntil([&] { return !driver.IsVisible("YesButton") && SdkGame::Settled(); }));
    g.Frames(30);
    shoot("5-after-rate-us");
    EXPECT_EQ(GameMaster::CompletedLevelCount(), 1);
    EXPECT_TRUE(SdkGame::WaitReal([&] {
      const std::vector<std::string> types = peer.AnalyticsEventTypes();
      return std::count(types.begin(), types.end(), "rate_us_choice") == 1 &&
             std::count(types.begin(), types.end(), "rate_us_impression") == 1;
    })) << "the prompt's impression and the answer reach the analytics role";
    for (const std::string& path : saved) EXPECT_GT(std::filesystem::file_size(path), 1000u) << path;
    g.game.Quit();
  }
  frontend.reset();
}

}  // namespace
