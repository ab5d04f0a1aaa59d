// The game on the real publisher SDK, headless: the adapter the app installs, the SDK's own start-up
// objects, the window ad stand-in, and either loopback peers for every service or no endpoints file
// at all (the desktop default).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SdkGameTestSupport.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/time/Time.h"
#include "engine/ui/Selectable.h"
#include "sdk/ads/DebugPanelOptions.h"
#include "sdk/ads/ZorvatAds.h"
#include "sdk/analytics/ZorvatAnalytics.h"
#include "sdk/config/Zorvat.h"
#include "shell/flow/GameMaster.h"

namespace {

using brisko::testing::LevelEventSeen;
using brisko::testing::SdkGame;
using shell::testing::SceneOf;
using zorvat::testing::PeerPaths;

// Interstitials at most every 20 s of unscaled time; no grace after rewarded videos.
constexpr const char* kPacedConfig = R"({"interstitial_interval_seconds":"20","rewarded_grace_seconds":"0"})";

std::string LevelScene(int index) {
  const auto& order = Brisko::Minigames::DefaultMinigameOrder();
  return SceneOf(order[static_cast<size_t>(index) % order.size()]);
}

// Shows the level-completed panel and presses its Next button.
void PressNext(SdkGame& g) {
  engine::testing::UiDriver driver(g.game);
  Playframe::UI()->SetLevelCompleteAnimation(PlayframeNamespace::UIModule::LevelCompleteAnim::LevelCompleteText);
  Playframe::UI()->Show(UIElementType::LevelCompletedMenu);
  ASSERT_TRUE(g.RunUntil([&] { return driver.IsVisible("NextLevelButton"); })) << "no Next button";
  g.Frames(20);
  ASSERT_TRUE(driver.Tap("NextLevelButton"));
}

size_t CountOfLevelEvents(const zorvat::testing::LoopbackPeer& peer) { return brisko::testing::LevelEventsAt(peer).size(); }

TEST(SdkGame, ThreeLevelsAgainstTheLoopbackPeersReachAnalyticsWithPacedInterstitialsAndTheBanner) {
  engine::testing::TempDir temp("sdkgame-peers");
  zorvat::testing::LoopbackPeer peer{zorvat::testing::kAnalyticsKey};
  brisko::testing::ServeEveryRole(peer, kPacedConfig, brisko::testing::ConsentAnswer(false, false, false));
  ASSERT_TRUE(brisko::testing::WriteEndpointsFile(temp.Path(), peer));

  SdkGame g(temp.Path());
  ASSERT_TRUE(g.Boot());
  int adsRequested = 0;
  bool bannerBeforeAdsRequested = false;
  zorvat::ZorvatAds::Instance().AdsRequested.Add([&] {
    ++adsRequested;
    bannerBeforeAdsRequested = g.BannerVisible();
  });

  // The splash holds the SDK back (DisableAutoInit): nothing reaches the services before it ends.
  ASSERT_EQ(g.Scene(), "Splash");
  ASSERT_NE(zorvat::Zorvat::Instance(), nullptr);
  const int64_t bootFrame = g.game.Frame();
  g.RunUntil([&] { return g.game.Frame() >= bootFrame + 150; });
  ASSERT_EQ(g.Scene(), "Splash");
  EXPECT_FALSE(zorvat::Zorvat::Instance()->_initCalled);
  EXPECT_EQ(peer.RequestCount(), 0u) << "the SDK started before the splash's end";
  ASSERT_TRUE(g.RunUntil([&] { return g.Scene() != "Splash"; }));
  EXPECT_TRUE(zorvat::Zorvat::Instance()->_initCalled);

  // The chain: configuration, install, analytics, consent (not needed), stepback, ads; then the banner.
  ASSERT_TRUE(g.RunUntil([&] { return zorvat::ZorvatAds::Instance().InitComplete() && g.BannerVisible(); }))
      << "ads or the banner never came";
  EXPECT_EQ(adsRequested, 1);
  EXPECT_FALSE(bannerBeforeAdsRequested);
  EXPECT_EQ(peer.CountOf(PeerPaths::Configuration), 1u);
  EXPECT_EQ(peer.CountOf(PeerPaths::Install), 1u);
  EXPECT_EQ(peer.CountOf(PeerPaths::GetConsent), 1u);
  const std::vector<std::string> types = peer.AnalyticsEventTypes();
  EXPECT_NE(std::find(types.begin(), types.end(), "session_start"), types.end());

  services::WindowMediation* ads = g.WindowAds();
  ASSERT_NE(ads, nullptr) << "the app did not install the window ad stand-in";
  engine::testing::UiDriver driver(g.game);
  int panelsShown = 0;
  std::vector<LevelEventSeen> expected;
  for (int level = 0; level < 3; ++level) {
    const std::string scene = LevelScene(level);
    ASSERT_TRUE(g.RunUntil([&] { return g.Scene() == scene && SdkGame::Settled(); })) << "level " << level + 1;
    expected.push_back({scene, "Start"});
    // Each event is on its way once logged: wait for it before the next one, so arrival order is the
    // order the game logged them in.
    ASSERT_TRUE(SdkGame::WaitReal([&] { return CountOfLevelEvents(peer) >= expected.size(); }))
        << "no Start for level " << level + 1;
    // The second interstitial attempt comes after the interval has passed; the first and the third
    // fall inside it.
    if (level == 1) {
      ASSERT_TRUE(g.RunUntil([] { return engine::Time::UnscaledTime() > 21; }, 60));
    } else if (level == 0) {
      EXPECT_LT(engine::Time::UnscaledTime(), 20);
    }
    const float nextAt = engine::Time::UnscaledTime();
    PressNext(g);
    expected.push_back({scene, "Success"});
    ASSERT_TRUE(SdkGame::WaitReal([&] { return CountOfLevelEvents(peer) >= expected.size(); }))
        << "no Success for level " << level + 1;
    EXPECT_EQ(GameMaster::CompletedLevelCount(), level + 1);
    // The shell asks for an interstitial a quarter second after Next; the SDK decides.
    g.RunUntil([&] { return ads->Panel() != nullptr || engine::Time::UnscaledTime() > nextAt + 1.5f; });
    if (level == 1) {
      ASSERT_NE(ads->Panel(), nullptr) << "the interval had passed: the interstitial should show";
      ++panelsShown;
      g.Frames(10);
      EXPECT_TRUE(driver.IsVisible(*ads->CloseControl()->GetGameObject()));
      g.game.Tap(driver.ScreenCenter(*ads->CloseControl()->GetGameObject()));
      EXPECT_EQ(ads->Panel(), nullptr) << "a click on the close control closes the ad";
    } else {
      EXPECT_EQ(ads->Panel(), nullptr) << "level " << level + 1 << ": inside the interval, no interstitial";
    }
  }
  // The fourth level starts; its Start arrives last.
  ASSERT_TRUE(g.RunUntil([&] { return g.Scene() == LevelScene(3) && SdkGame::Settled(); }));
  expected.push_back({LevelScene(3), "Start"});
  ASSERT_TRUE(SdkGame::WaitReal([&] { return CountOfLevelEvents(peer) >= expected.size(); }));
  EXPECT_EQ(brisko::testing::LevelEventsAt(peer), expected);
  EXPECT_EQ(panelsShown, 1);
  EXPECT_EQ(g.LogLines("Interstitial conditions are not ready yet!"), 2);
  EXPECT_EQ(g.LogLines("Showing interstitial..."), 1);
  EXPECT_TRUE(g.BannerVisible()) << "the banner stays across the levels";
  g.game.Quit();
}

TEST(SdkGame, WithoutAnEndpointsFileTheSdkLogsItsFailuresAdsStartAndTheGamePlaysOn) {
  engine::testing::TempDir temp("sdkgame-offline");
  SdkGame g(temp.Path());
  ASSERT_TRUE(g.Boot());
  // The game's and the SDK's pages of debug actions are both on the panel after start-up.
  services::DebugPanel& panel = services::Kits::Current().Debug();
  EXPECT_FALSE(panel.ActionNames("Game").empty());
  EXPECT_FALSE(panel.ActionNames(zorvat::DebugPanelOptions::kPage).empty());
  ASSERT_TRUE(g.RunUntil([&] { return g.Scene() != "Splash"; }));
  ASSERT_TRUE(g.RunUntil([&] { return zorvat::ZorvatAds::Instance().InitComplete() && g.BannerVisible(); }))
      << "the chain did not end with ads started";
  EXPECT_TRUE(g.game.Log().Contains(engine::LogLevel::Warning, "No service_endpoints.json in the data folder"));
  EXPECT_GT(g.LogLines("Empty URL"), 0) << "the failed requests are logged";
  ASSERT_NE(zorvat::Zorvat::Instance(), nullptr);
  EXPECT_TRUE(zorvat::Zorvat::Instance()->ChainTailDone());

  const std::string first = LevelScene(0);
  ASSERT_TRUE(g.RunUntil([&] { return g.Scene() == first && SdkGame::Settled(); }));
  PressNext(g);
  ASSERT_TRUE(g.RunUntil([&] { return g.Scene() == LevelScene(1) && SdkGame::Settled(); }));
  EXPECT_EQ(GameMaster::CompletedLevelCount(), 1);
  g.game.Quit();
}

}  // namespace

namespace {
// A slow network: the configuration answers after the first level has started.
TEST(SdkGame, LevelEventsLoggedBeforeAnalyticsStartsStillArrive) {
  engine::testing::TempDir temp("sdkgame-slow");
  zorvat::testing::LoopbackPeer peer{zorvat::testing::kAnalyticsKey};
  brisko::testing::ServeEveryRole(peer, "{}", brisko::testing::ConsentAnswer(false, false, false));
  zorvat::testing::Reply slow{200, R"({"data":{}})"};
  slow.delayMilliseconds = 2500;
  peer.Route(PeerPaths::Configuration, slow);
  ASSERT_TRUE(brisko::testing::WriteEndpointsFile(temp.Path(), peer));

  SdkGame g(temp.Path());
  ASSERT_TRUE(g.Boot());
  const std::string first = LevelScene(0);
  ASSERT_TRUE(g.RunUntil([&] { return g.Scene() == first && SdkGame::Settled(); }));
  ASSERT_FALSE(zorvat::ZorvatAnalytics::Instance()->DidInit()) << "the delay no longer outlasts the fade";
  PressNext(g);
  ASSERT_TRUE(g.RunUntil([&] { return g.Scene() == LevelScene(1) && SdkGame::Settled(); }));
  ASSERT_TRUE(g.RunUntil([&] { return CountOfLevelEvents(peer) >= 3; }, 10));
  EXPECT_EQ(brisko::testing::LevelEventsAt(peer),
            (std::vector<LevelEventSeen>{{first, "Start"}, {first, "Success"}, {LevelScene(1), "Start"}}));
  g.game.Quit();
}
}  // namespace
