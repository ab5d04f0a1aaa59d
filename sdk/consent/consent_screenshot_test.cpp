// The consent screens as a new player meets them, drawn by the engine's front end into an offscreen
// window and saved as PNGs under "consent_screens/" in the test's working folder. Built only when
// sdk_tests links the front end (ZORVAT_SDK_TESTS_DRAW; the sanitizer options come with
// window_ads_test.cpp).
#include <gtest/gtest.h>

#ifdef ZORVAT_SDK_TESTS_DRAW
#include <cstdlib>
#include <filesystem>

#include "engine/gfx/Frontend.h"
#include "engine/render/Camera.h"
#include "sdk/consent/ConsentTestFixture.h"

namespace zorvat {
namespace {

using testing::ConsentWorld;

TEST(ConsentScreenshots, ClickThroughTheScreensAgainstTheLoopbackService) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  auto frontend = engine::Frontend::Open(engine::WindowOptions{540, 960, "consent", false}, error);
  if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;
  {
    ConsentWorld w;
    frontend->PollEvents(w.game.GetWorld());
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.2f, 0.45f, 0.3f, 1});
    w.MakeCanvas();
    w.StartFlow(ConsentWorld::Answer(false, true, false));
    ASSERT_TRUE(w.Shown());

    std::filesystem::create_directories("consent_screens");
    std::vector<std::string> saved;
    auto shoot = [&](const std::string& name) {
      frontend->PollEvents(w.game.GetWorld());
      w.game.Step();
      frontend->Draw(w.game.GetWorld());
      std::string path = "consent_screens/" + name + ".png";
      EXPECT_TRUE(frontend->SaveScreenshot(path)) << path;
      saved.push_back(path);
    };
    shoot("1_initial");
    w.ui.Tap("InitialPrivacyToggle");
    w.ui.Tap("InitialAgeToggle");
    shoot("2_initial_privacy_and_age_on");
    w.ui.Tap("InitialStartButton");
    shoot("3_warning");
    w.ui.Tap("GDPRWarningAcceptButton");
    shoot("4_did_not_share");
    w.ui.Tap("GDPRLastAcceptButton");
    shoot("5_support_banner");
    w.ui.Tap("SupportBannerPrivacyButton");
    shoot("6_settings_off");
    EXPECT_EQ(w.results, (std::vector<SessionConsentResult>{{true, false}}));
    for (const std::string& path : saved) EXPECT_GT(std::filesystem::file_size(path), 1000u) << path;
  }
  frontend.reset();
}

}  // namespace
}  // namespace zorvat
#endif
