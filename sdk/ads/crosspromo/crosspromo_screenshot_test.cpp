// The cross-promotion panel on the desktop: a cached game shown with the desktop video player's
// placeholder frame, drawn offscreen and saved as "crosspromo_screens/panel.png" in the test's
// working folder. Built only when sdk_tests links the front end (ZORVAT_SDK_TESTS_DRAW).
#include <gtest/gtest.h>

#ifdef ZORVAT_SDK_TESTS_DRAW
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/assets/Assets.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/time/Time.h"
#include "engine/gfx/Frontend.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestGame.h"
#include "engine/testing/UiDriver.h"
#include "sdk/ads/crosspromo/CrossPromo.h"
#include "sdk/ads/crosspromo/CrossPromoCache.h"
#include "sdk/ads/crosspromo/CrossPromotionPanel.h"
#include "sdk/ads/crosspromo/ZorvatCrossPromo.h"
#include "sdk/analytics/ZorvatAnalytics.h"
#include "sdk/analytics/testing/AnalyticsTestSupport.h"
#include "sdk/config/Constants.h"
#include "sdk/config/PreferencesStorage.h"
#include "services/Kits.h"
#include "services/urlopener/UrlOpener.h"

namespace zorvat {
namespace {

TEST(CrossPromoScreenshots, DesktopPanelShowsTheCachedGameAndOpensItsStorePage) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  auto frontend = engine::Frontend::Open(engine::WindowOptions{540, 960, "cross-promotion", false}, error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;
  {
    testing::TempDir dir;
    engine::Content content = testing::AnalyticsContent();
    CrossPromo::Register(content);
    engine::testing::TestGame game(std::move(content), testing::AnalyticsApp(dir.path));
    engine::testing::UiDriver ui(game);
    frontend->PollEvents(game.GetWorld());
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.2f, 0.2f, 0.25f, 1});
    services::Kits::Current().SetAnalytics(std::make_shared<services::FakeAnalyticsKit>());
    services::Kits::Current().SetAndroid(std::make_shared<services::FakeAndroidBridge>());
    auto opener = std::make_shared<services::FakeUrlOpener>();
    services::UrlOpener::Install(opener);
    ZorvatGameConfig::Instance().Init();
    ZorvatAnalytics::Instance()->SetAnalyticsServer(std::make_shared<testing::CapturingServer>());

    GetCrossPromotionResponse promoted;
    promoted.GameId = "hoops";
    promoted.GameName = "Hoops";
    promoted.Url = "https://cdn.example.com/hoops.mp4";
    promoted.Text = "Shoot hoops with your friends!";
    promoted.ButtonText = "PLAY NOW";
    promoted.AndroidBundleId = "com.example.hoops";
    PreferencesStorage::Instance().SetString(Constants::CrossPromotionData, json::ToJsonText(promoted));
    PreferencesStorage::Instance().SetString(Constants::CrossPromotionCacheTime,
                                             std::to_string(engine::Time::UnixMilliseconds()));
    std::filesystem::path cache = std::filesystem::path(dir.path) / CrossPromoCache::kFolderName;
    std::filesystem::create_directories(cache);
    std::ofstream(cache / "hoops.mp4") << "video";
    ASSERT_TRUE(ZorvatCrossPromo::Instance()->IsReady());
    engine::Instantiate(CrossPromo::kTemplateName);

    CrossPromotionPanel::Instance()->Show();
    for (int i = 0; i < 10; ++i) {
      frontend->PollEvents(game.GetWorld());
      game.Step();
      frontend->Draw(game.GetWorld());
    }
    EXPECT_TRUE(ui.IsVisible("Video"));
    EXPECT_EQ(ui.Text("Headline"), "Shoot hoops with your friends!");
    std::filesystem::create_directories("crosspromo_screens");
    EXPECT_TRUE(frontend->SaveScreenshot("crosspromo_screens/panel.png"));
    EXPECT_GT(std::filesystem::file_size("crosspromo_screens/panel.png"), 1000u);
    EXPECT_TRUE(ui.Tap("PlayButton"));
    game.Step(2);
    EXPECT_EQ(opener->opened, std::vector<std::string>{"market://details?id=com.example.hoops"});
    EXPECT_TRUE(ui.Tap("CloseButton"));
    game.Step(2);
    EXPECT_FALSE(ui.IsVisible("Video"));
  }
  frontend.reset();
}

}  // namespace
}  // namespace zorvat
#endif
