// The rate-us panel as a new player meets it: drawn by the engine's front end into an offscreen
// window, answered with a tap on "Yes", and saved as PNGs under "rateus_screens/" in the test's
// working folder. Built only when sdk_tests links the front end (ZORVAT_SDK_TESTS_DRAW; the
// sanitizer options come with window_ads_test.cpp).
#include <gtest/gtest.h>

#ifdef ZORVAT_SDK_TESTS_DRAW
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/assets/Assets.h"
#include "engine/core/object/GameObject.h"
#include "engine/gfx/Frontend.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestGame.h"
#include "engine/testing/UiDriver.h"
#include "sdk/ads/rateus/RateUs.h"
#include "sdk/ads/rateus/RateUsPanelMiddle.h"
#include "sdk/ads/rateus/ZorvatReview.h"
#include "sdk/analytics/ZorvatAnalytics.h"
#include "sdk/analytics/testing/AnalyticsTestSupport.h"
#include "sdk/config/Constants.h"
#include "sdk/config/PreferencesStorage.h"
#include "services/Kits.h"

namespace zorvat {
namespace {

// Steps the prompt through its animation by frame counts that land between its stages. At 60
// frames a second, opening takes about 24 frames and the yes sequence about 77.
TEST(RateUsScreenshots, TheNewPlayerAnswersYesAndTheStoreReviewFollows) {
  // The final 0 keeps a driver already chosen in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  auto frontend = engine::Frontend::Open(engine::WindowOptions{540, 960, "rate-us", false}, error);
  // A machine without an offscreen driver skips the test instead of failing it.
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;
  {
    engine::Content content = testing::AnalyticsContent();
    RateUs::Register(content);
    engine::testing::TestGame game(std::move(content), testing::AnalyticsApp());
    engine::testing::UiDriver ui(game);
    frontend->PollEvents(game.GetWorld());
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<engine::Camera>();
    // Gives the half-transparent background of the panel a plain colour to dim.
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.25f, 0.45f, 0.75f, 1});

    services::Kits& kits = services::Kits::Current();
    auto remote = std::make_shared<services::FakeRemoteConfig>();
    // Type 0 is the one that opens the panel; any other would leave nothing to draw or tap.
    remote->active = {{"rate_us_type", "0"}};
    kits.SetRemoteConfig(remote);
    auto review = std::make_shared<services::FakeStoreReview>();
    kits.SetReview(review);
    kits.SetAnalytics(std::make_shared<services::FakeAnalyticsKit>());
    kits.SetAndroid(std::make_shared<services::FakeAndroidBridge>());
    ZorvatGameConfig::Instance().Init();
    ZorvatAnalytics* analytics = ZorvatAnalytics::Instance();
    auto server = std::make_shared<testing::CapturingServer>();
    analytics->SetAnalyticsServer(server);
    // PlayCount and AmountSession read 0 without user data; here it exists with its default
    // counters.
    analytics->UserData.emplace();
    engine::Instantiate(RateUs::kTemplateName);
    ZorvatReview* prompt = ZorvatReview::Instance();

    std::filesystem::create_directories("rateus_screens");
    std::vector<std::string> saved;
    // Each frame polls, steps and then draws, so a screenshot shows the state after the latest
    // step.
    auto frames = [&](int n) {
      for (int i = 0; i < n; ++i) {
        frontend->PollEvents(game.GetWorld());
        game.Step();
        frontend->Draw(game.GetWorld());
      }
    };
    auto shoot = [&](const std::string& name) {
      std::string path = "rateus_screens/" + name + ".png";
      EXPECT_TRUE(frontend->SaveScreenshot(path)) << path;
      saved.push_back(path);
    };
    frames(2);
    prompt->Show();
    // About 0.67 s, beyond the 0.2 s fade and the 0.2 s pop, so the button is at full size for the
    // tap.
    frames(40);
    EXPECT_TRUE(ui.IsVisible("YesButton"));
    EXPECT_EQ(ui.Text("Title"), "Like the game?");
    shoot("1_open");
    EXPECT_TRUE(ui.Tap("YesButton"));
    // About 0.75 s after the tap: the text is back in place at 0.65 s and the panel closes at
    // about 1.275 s, so the picture falls in the pause.
    frames(45);
    EXPECT_TRUE(ui.IsVisible("ReviewText"));
    shoot("2_after_yes");
    // Brings the total to about 1.75 s, after the panel has closed and the review has been
    // requested.
    frames(60);
    EXPECT_FALSE(ui.IsVisible("Title"));
    // No starter is set, so the request comes from the built-in flow.
    EXPECT_EQ(review->requests, 1);
    EXPECT_EQ(server->Last("rate_us_choice")->Data("choice"), "1");
    EXPECT_TRUE(PreferencesStorage::Instance().HasKey(Constants::RateUs));
    // Catches an empty or cut-off file; it does not judge the picture itself.
    for (const std::string& path : saved) EXPECT_GT(std::filesystem::file_size(path), 1000u) << path;
  }
  // The block above has already destroyed the game and its world, so the front end goes last.
  frontend.reset();
}

}  // namespace
}  // namespace zorvat
#endif
