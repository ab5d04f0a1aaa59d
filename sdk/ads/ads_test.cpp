// The ad facade's pacing and cooldown, the ad objects' back-off and completion, the stepback hand-off.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/testing/TestGame.h"
#include "sdk/ads/DebugPanelOptions.h"
#include "sdk/ads/MediatedAds.h"
#include "sdk/ads/StepbackHandOff.h"
#include "sdk/ads/ZorvatAds.h"
#include "sdk/analytics/ZorvatAnalytics.h"
#include "sdk/analytics/testing/AnalyticsTestSupport.h"
#include "sdk/config/Log.h"
#include "sdk/config/Settings.h"
#include "sdk/config/Zorvat.h"
#include "sdk/config/ZorvatGameConfig.h"
#include "services/Kits.h"

namespace zorvat {
namespace {

using engine::testing::TestGame;
using namespace std::chrono_literals;

engine::Content AdsContent() {
  engine::Content content;
  content.AddAsset<Settings>(Settings::kAssetName, [] {
    auto settings = std::make_shared<Settings>();
    settings->AndroidBannerAdUnitId = "banner-1";
    settings->AndroidInterstitialAdUnitId = "inter-1";
    settings->AndroidRewardedVideoAdUnitId = "rewarded-1";
    settings->LogLevel = LogLevel::Debug;
    return settings;
  });
  return content;
}

struct AdsWorld {
  AdsWorld() : game(AdsContent(), testing::AnalyticsApp()) {
    Log::SetLogLevel(LogLevel::Debug);
    services::Kits::Current().SetAndroid(std::make_shared<services::FakeAndroidBridge>());
    services::Kits::Current().SetAnalytics(std::make_shared<services::FakeAnalyticsKit>());
    kit = std::make_shared<services::FakeMediation>();
    services::Kits::Current().SetMediation(kit);
    remote = std::make_shared<services::FakeRemoteConfig>();
    services::Kits::Current().SetRemoteConfig(remote);
    ZorvatGameConfig::Instance().Init();
    server = std::make_shared<testing::CapturingServer>();
    ZorvatAnalytics::Instance()->SetAnalyticsServer(server);
    ads = &ZorvatAds::Instance();
    ads->GetAdConditions().SetUnscaledClock([this] { return unscaled; });
  }
  void Start() {
    ads->Init(MediationMode::MediationKit);
    kit->SdkInitialized.Invoke("banner-1");
  }
  void SetUnixMs(int64_t ms) { game.Clock().SetUnixMilliseconds(ms); }
  int Count(const std::string& call) const {
    int n = 0;
    for (auto& c : kit->calls) n += c == call;
    return n;
  }

  TestGame game;
  std::shared_ptr<services::FakeMediation> kit;
  std::shared_ptr<services::FakeRemoteConfig> remote;
  std::shared_ptr<testing::CapturingServer> server;
  ZorvatAds* ads = nullptr;
  float unscaled = 0;
};

TEST(AdPacing, IntervalAndGraceBoundaries) {
  AdsWorld w;
  AdConditions& c = w.ads->GetAdConditions();
  struct Case {
    float now;
    bool met;
  };
  // Defaults: interval 30, grace 5; both stamps at 0.
  for (Case k : {Case{10, false}, Case{30, false}, Case{31, true}}) {
    w.unscaled = k.now;
    EXPECT_EQ(c.AreConditionsMet(), k.met) << k.now;
  }
  w.unscaled = 100;
  c.InterstitialDisplayed();
  w.unscaled = 130;  // u = I + T: refused
  EXPECT_FALSE(c.AreConditionsMet());
  w.unscaled = 200;
  c.RewardedVideoDisplayed(false);  // no reward: no grace
  EXPECT_TRUE(c.AreConditionsMet());
  c.RewardedVideoDisplayed(true);
  w.unscaled = 204.5f;
  EXPECT_FALSE(c.AreConditionsMet());
  w.unscaled = 205;  // u = R + g: allowed
  EXPECT_TRUE(c.AreConditionsMet());
}

TEST(AdPacing, IntervalTable) {
  struct Case {
    const char* mode;
    const char* list;
    int sessions;
    int inters;
    int64_t elapsedMs;
    int expected;
  };
  const int64_t day = 86400000;
  const Case cases[] = {
      {"2", "[60,45,30]", 1, 0, 0, 60},     {"2", "[60,45,30]", 2, 0, 0, 45},   {"2", "[60,45,30]", 3, 0, 0, 30},
      {"2", "[60,45,30]", 9, 0, 0, 30},     {"3", "[60,45,30]", 1, 0, 0, 60},   {"3", "[60,45,30]", 1, 1, 0, 45},
      {"3", "[60,45,30]", 1, 5, 0, 30},     {"1", "[10,20,30]", 1, 0, 1, 10},   {"1", "[10,20,30]", 1, 0, 2 * day + 5, 30},
      {"1", "[30]", 1, 0, -5000, 30},       {"7", "[60]", 1, 0, 0, 30},         {"2", "[]", 1, 0, 0, 30},
      {"2", "x", 1, 0, 0, 30},              {"2", "[1.5]", 1, 0, 0, 30},
  };
  for (const Case& k : cases) {
    AdsWorld w;
    w.remote->active = {{"ad_interval_config_id", k.mode},
                        {"ad_interval_days_config", k.list},
                        {"ad_interval_sessions_config", k.list},
                        {"ad_interval_ads_config", k.list}};
    ZorvatAnalytics* analytics = ZorvatAnalytics::Instance();
    analytics->UserData = UserData{};
    analytics->UserData->AmountSession = k.sessions;
    analytics->UserData->AmountInterstitialImpressions = k.inters;
    analytics->UserData->FirstTouchTimestamp = 10 * day;
    w.SetUnixMs(10 * day + k.elapsedMs);
    EXPECT_EQ(w.ads->GetAdConditions().GetCurrentAdInterval(), k.expected) << k.mode << " " << k.list << " s" << k.sessions;
  }
}

TEST(AdPacing, OverridePresentOrAbsent) {
  AdsWorld w;
  w.remote->active = {{"a", "12"}, {"b", "-1"}, {"c", "x"}};
  EXPECT_TRUE(w.ads->HasAdConditionsRemoteConfigOverride("a"));
  EXPECT_FALSE(w.ads->HasAdConditionsRemoteConfigOverride("b"));
  EXPECT_FALSE(w.ads->HasAdConditionsRemoteConfigOverride("c"));
  EXPECT_FALSE(w.ads->HasAdConditionsRemoteConfigOverride("missing"));
  EXPECT_TRUE(w.game.Log().Contains(engine::LogLevel::Info, "No Ad Conditions override for key: missing"));
}

TEST(AdFacade, InterstitialRefusalsNeverCompleteAndDismissalStampsTheInterval) {
  AdsWorld w;
  int completes = 0;
  auto onComplete = [&] { ++completes; };
  w.ads->ShowInterstitial(onComplete, true);
  EXPECT_TRUE(w.game.Log().Contains(engine::LogLevel::Info, "No registered Insterstitial Unit!"));
  w.Start();
  w.unscaled = 10;
  w.ads->ShowInterstitial(onComplete, false);
  EXPECT_TRUE(w.game.Log().Contains(engine::LogLevel::Info, "Interstitial conditions are not ready yet!"));
  w.unscaled = 31;
  w.ads->ShowInterstitial(onComplete, false);  // not loaded
  EXPECT_TRUE(w.game.Log().Contains(engine::LogLevel::Warning, "Interstitial is not ready to be displayed"));
  EXPECT_EQ(w.Count("ShowInterstitial inter-1"), 0);

  int rateUs = 0;
  w.ads->SetRateUsGate({[] { return true; }, [&] { ++rateUs; }});
  w.ads->ShowInterstitial(onComplete, true);
  EXPECT_EQ(rateUs, 1);
  w.ads->SetRateUsGate({});

  w.kit->readyInterstitials.insert("inter-1");
  w.kit->InterstitialLoaded.Invoke("inter-1");
  w.ads->ShowInterstitial(onComplete, false);
  EXPECT_EQ(w.Count("ShowInterstitial inter-1"), 1);
  EXPECT_EQ(completes, 0);
  w.unscaled = 40;
  w.kit->InterstitialDismissed.Invoke("other-unit");
  EXPECT_EQ(completes, 0);
  w.kit->InterstitialDismissed.Invoke("inter-1");
  EXPECT_EQ(completes, 1);
  EXPECT_FLOAT_EQ(w.ads->GetAdConditions().LastInterstitialShownTime(), 40);
  w.kit->InterstitialDismissed.Invoke("inter-1");
  EXPECT_EQ(completes, 1);
}

TEST(AdFacade, RewardedCooldownAndCompletion) {
  AdsWorld w;
  w.Start();
  w.kit->readyRewarded.insert("rewarded-1");
  w.kit->RewardedLoaded.Invoke("rewarded-1");
  std::vector<bool> results;
  auto onComplete = [&](bool ok) { results.push_back(ok); };
  w.SetUnixMs(1'000'000);
  w.ads->ShowRewardedVideo(onComplete, "place");
  w.kit->RewardedReceivedReward.Invoke("rewarded-1", "coins", 1);
  w.kit->RewardedClosed.Invoke("rewarded-1");
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(w.ads->LastRewardedPlace(), "place");

  w.SetUnixMs(1'004'999);
  w.ads->ShowRewardedVideo(onComplete, "place");
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
  EXPECT_TRUE(w.game.Log().Contains(engine::LogLevel::Warning, "Please cool down! 1 seconds Remaining"));

  w.SetUnixMs(1'005'000);
  float graceStamp = w.ads->GetAdConditions().LastRewardedShownTime();
  w.unscaled = 50;
  w.ads->ShowRewardedVideo(onComplete, "p2");
  w.kit->RewardedClosed.Invoke("rewarded-1");  // closed without reward
  EXPECT_EQ(results, (std::vector<bool>{true, false, false}));
  EXPECT_FLOAT_EQ(w.ads->GetAdConditions().LastRewardedShownTime(), graceStamp);

  w.SetUnixMs(900'000);  // clock set back: accepted
  w.ads->ShowRewardedVideo(onComplete, "p3");
  EXPECT_EQ(w.Count("ShowRewardedVideo rewarded-1"), 3);
}

TEST(AdFacade, BannerBeforeKitStartKeepsTheSecondCallback) {
  AdsWorld w;
  int requested = 0;
  w.ads->AdsRequested.Add([&] { ++requested; });
  float first = -1, second = -1;
  w.ads->ShowBanner([&](float h) { first = h; });
  w.ads->ShowBanner([&](float h) { second = h; });
  w.Start();
  EXPECT_EQ(w.Count("RequestBanner banner-1 320x50"), 1);
  EXPECT_EQ(requested, 1);
  w.kit->BannerLoaded.Invoke("banner-1", 150);
  EXPECT_EQ(first, -1);
  EXPECT_EQ(second, 150);
  w.ads->ShowBanner(nullptr);
  EXPECT_TRUE(w.game.Log().Contains(engine::LogLevel::Info, "Banner is already showing!"));
}

TEST(AdFacade, NetworkListAndUnitsMissing) {
  AdsWorld w;
  w.ads->SetConsentSource([] { return std::optional<AdsConsentResult>(AdsConsentResult{true, false}); });
  Settings::Instance().AdMobAndroidAppId = "am";
  Settings::Instance().FyberAndroidAppId = "fy";
  w.ads->Init(MediationMode::MediationKit);
  ASSERT_TRUE(w.kit->started);
  const auto& nets = w.kit->started->networks;
  ASSERT_EQ(nets.size(), 4u);  // search network, social network, Fyber entry, publisher entry
  EXPECT_EQ(nets[0].networkConfiguration[0].second, "am");
  EXPECT_EQ(nets[0].mediationSettings.size(), 1u);
  EXPECT_EQ(nets[2].networkConfiguration[0].first, "appID");
  EXPECT_EQ(nets[3].networkConfiguration[0].first, "publisherId");
  EXPECT_EQ(w.kit->started->logLevel, ZorvatAds::kKitDebugLogLevel);
  EXPECT_TRUE(w.kit->started->allowLegitimateInterest);
  w.kit->SdkInitialized.Invoke("banner-1");
  EXPECT_EQ(w.Count("RevokeConsent"), 1);
  EXPECT_EQ(w.Count("RequestInterstitial inter-1"), 1);
  EXPECT_EQ(w.Count("RequestRewardedVideo rewarded-1"), 1);
}

TEST(AdFacade, NetworkListWithoutConsentAnswerOrSettings) {
  AdsWorld w;
  Settings::Instance().AdMobAndroidAppId = "am";
  ASSERT_NE(Zorvat::Instance(), nullptr);  // the root takes the configured level when made
  Log::SetLogLevel(LogLevel::Info);
  w.ads->Init(MediationMode::MediationKit);
  ASSERT_TRUE(w.kit->started);
  EXPECT_EQ(w.kit->started->logLevel, ZorvatAds::kKitNoneLogLevel);
  EXPECT_TRUE(w.kit->started->networks[0].mediationSettings.empty());  // no consent answer: no "npa"
  ASSERT_EQ(w.kit->started->networks.size(), 3u);
  w.kit->SdkInitialized.Invoke("banner-1");
  EXPECT_EQ(w.Count("RevokeConsent") + w.Count("GrantConsent"), 0);
}

TEST(AdFacade, NoAdUnitsStartsNothing) {
  engine::Content content;
  content.AddAsset<Settings>(Settings::kAssetName, [] {
    auto settings = std::make_shared<Settings>();
    settings->LogLevel = LogLevel::Debug;
    return settings;
  });
  TestGame game(content, testing::AnalyticsApp());
  auto kit = std::make_shared<services::FakeMediation>();
  services::Kits::Current().SetMediation(kit);
  services::Kits::Current().SetAnalytics(std::make_shared<services::FakeAnalyticsKit>());
  ZorvatGameConfig::Instance().Init();
  ZorvatAds::Instance().Init(MediationMode::MediationKit);
  EXPECT_FALSE(kit->started);
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Warning, "no ad units are set"));
  int completes = 0;
  ZorvatAds::Instance().ShowRewardedVideo([&](bool ok) { completes += ok ? 10 : 1; }, "p");
  EXPECT_EQ(completes, 1);
}

TEST(AdFacade, DebugPanelActionsReachTheFacade) {
  AdsWorld w;
  auto panel = std::make_shared<services::DesktopDebugPanel>();
  services::Kits::Current().SetDebug(panel);
  DebugPanelOptions::Register();
  EXPECT_EQ(panel->ActionNames().size(), 6u);
  int opened = 0;
  DebugPanelOptions::SetConsentSettingsOpener([&] { ++opened; });
  EXPECT_TRUE(panel->Invoke("ShowGDPRSettings"));
  EXPECT_EQ(opened, 1);
  w.Start();
  EXPECT_TRUE(panel->Invoke("ShowBanner"));
  EXPECT_EQ(w.Count("RequestBanner banner-1 320x50"), 1);
  EXPECT_TRUE(panel->Invoke("HideBanner"));
  EXPECT_EQ(w.Count("HideBanner banner-1"), 1);
  EXPECT_TRUE(panel->Invoke("TryShowRewarded"));
  EXPECT_TRUE(w.game.Log().Contains(engine::LogLevel::Info, "Rewarded Video is not loaded yet!"));
}

TEST(AdFacade, ImpressionRouting) {
  struct Case {
    const char* format;
    const char* unit;
    bool token;
    int attributionEvents;
    bool unknown;
  };
  const Case cases[] = {{"Fullscreen", "x", true, 1, false},     {"Rewarded Video", "x", false, 0, false},
                        {"Other", "banner-1", true, 1, false},   {"Other", "nope", true, 0, true}};
  for (const Case& k : cases) {
    AdsWorld w;
    auto attribution = std::make_shared<services::FakeAttribution>();
    services::Kits::Current().SetAttribution(attribution);
    if (k.token) {
      Settings::Instance().AttributionInterstitialImpressionEvent = "ti";
      Settings::Instance().AttributionBannerImpressionEvent = "tb";
    }
    double ltvRevenue = -1;
    w.ads->SetLtvHooks({[&](double r) { ltvRevenue = r; }, [] { return 0; }, nullptr});
    services::ImpressionData data{k.format, 0.25, "net", "pl", "{\"a\":1}"};
    w.ads->OnMediationImpressionTracked(k.unit, data);
    EXPECT_EQ(static_cast<int>(attribution->events.size()), k.attributionEvents) << k.format;
    EXPECT_EQ(attribution->revenues.size(), 1u);
    EXPECT_EQ(ltvRevenue, k.unknown ? -1 : 0.25);
    EXPECT_EQ(w.game.Log().Contains(engine::LogLevel::Info, "Unknown impression: "), k.unknown);
  }
  AdsWorld w;
  w.ads->OnMediationImpressionTracked("x", services::ImpressionData{"Banner", {}, "", "", ""});
  EXPECT_TRUE(w.game.Log().Contains(engine::LogLevel::Error, "Impression JSON Representation is null or empty!"));
}

// Request times of the interstitial object, in scaled seconds since start.
TEST(AdObjects, BackoffScheduleResetAndStall) {
  AdsWorld w;
  std::vector<float> requests;
  w.kit->calls.clear();
  MediatedInterstitialAd ad("inter-1", true);
  auto requestCount = [&] { return w.Count("RequestInterstitial inter-1"); };
  EXPECT_EQ(requestCount(), 1);  // at once
  for (float expected : {0.69f, 1.10f, 1.39f}) {
    float failedAt = engine::Time::TimeSinceStart();
    int before = requestCount();
    w.kit->InterstitialFailed.Invoke("inter-1", "no fill");
    ASSERT_TRUE(w.game.StepUntil([&] { return requestCount() > before; }));
    EXPECT_NEAR(engine::Time::TimeSinceStart() - failedAt, expected, 1.0 / 30) << expected;
  }
  w.kit->InterstitialLoaded.Invoke("inter-1");
  EXPECT_EQ(ad.RetryCount(), 0);
  // After the load the first failure waits ln 2 again, not ln 5.
  int before = requestCount();
  float failedAt = engine::Time::TimeSinceStart();
  w.kit->InterstitialFailed.Invoke("inter-1", "no fill");
  ASSERT_TRUE(w.game.StepUntil([&] { return requestCount() > before; }));
  EXPECT_NEAR(engine::Time::TimeSinceStart() - failedAt, 0.69f, 1.0 / 30);
  // A failure then an expiry while the back-off waits: exactly one more request.
  before = requestCount() - 1;
  w.kit->InterstitialFailed.Invoke("inter-1", "no fill");
  w.kit->InterstitialExpired.Invoke("inter-1");
  w.game.StepSeconds(3);
  EXPECT_EQ(requestCount(), before + 2);
  // Time scale 0 stalls the wait.
  w.kit->InterstitialFailed.Invoke("inter-1", "no fill");
  engine::Time::SetTimeScale(0);
  w.game.StepSeconds(5);
  EXPECT_EQ(requestCount(), before + 2);
  engine::Time::SetTimeScale(1);
  w.game.StepSeconds(3);
  EXPECT_EQ(requestCount(), before + 3);
  ad.Destroy();
}

TEST(AdObjects, RewardedCompletionTable) {
  struct Case {
    std::vector<const char*> events;
    bool expected;
  };
  const Case cases[] = {{{"reward", "close"}, true}, {{"close"}, false}, {{"failplay"}, false}, {{"close", "reward"}, false}};
  for (const Case& k : cases) {
    AdsWorld w;
    MediatedRewardedAd ad("rewarded-1", true);
    w.kit->readyRewarded.insert("rewarded-1");
    w.kit->RewardedLoaded.Invoke("rewarded-1");
    EXPECT_FALSE(ad.IsFetching);
    std::vector<bool> got;
    ad.OnComplete.Add([&](bool ok) { got.push_back(ok); });
    ad.Show();
    w.kit->readyRewarded.clear();
    w.kit->RewardedClosed.Invoke("other");
    for (const char* e : k.events) {
      std::string event = e;
      if (event == "reward") w.kit->RewardedReceivedReward.Invoke("rewarded-1", "c", 1);
      if (event == "close") w.kit->RewardedClosed.Invoke("rewarded-1");
      if (event == "failplay") w.kit->RewardedFailedToPlay.Invoke("rewarded-1", "broken");
    }
    EXPECT_EQ(got, std::vector<bool>{k.expected});
    EXPECT_TRUE(ad.IsFetching);  // the next request went out
    ad.Destroy();
    w.kit->RewardedClosed.Invoke("rewarded-1");  // nothing reaches a destroyed object
    EXPECT_EQ(got.size(), 1u);
  }
}

TEST(AdObjects, InterstitialCompletionRunsOnceAndRequestsAtOnce) {
  AdsWorld w;
  MediatedInterstitialAd ad("inter-1", true);
  w.kit->readyInterstitials.insert("inter-1");
  w.kit->InterstitialFailed.Invoke("inter-1", "no fill");  // a pending back-off the load must end
  w.kit->InterstitialLoaded.Invoke("inter-1");
  EXPECT_TRUE(ad.IsLoaded());
  EXPECT_FALSE(ad.BackoffRunning());
  int completes = 0;
  ad.OnComplete.Add([&] { ++completes; });
  ad.OnComplete.Add([&] { completes += 10; });  // combinable
  ad.Show();
  int requests = w.Count("RequestInterstitial inter-1");
  for (const char* other : {"inter-2", ""}) {
    w.kit->InterstitialDismissed.Invoke(other);
    w.kit->InterstitialLoaded.Invoke(other);
  }
  EXPECT_EQ(completes, 0);
  w.kit->InterstitialDismissed.Invoke("inter-1");
  EXPECT_EQ(completes, 11);
  EXPECT_EQ(w.Count("RequestInterstitial inter-1"), requests + 1);  // at once: the count was reset
  w.kit->InterstitialDismissed.Invoke("inter-1");
  EXPECT_EQ(completes, 11);
  w.game.StepSeconds(2);
  EXPECT_EQ(w.Count("RequestInterstitial inter-1"), requests + 2);  // the second close requested once more
  ad.Destroy();
  w.kit->InterstitialLoaded.Invoke("inter-1");
  EXPECT_FALSE(ad.IsLoaded());
}

TEST(StepbackHandOff, DefaultsAreNotHandedOverAndUsableOnesAreOnce) {
  AdsWorld w;
  auto bridge = std::make_shared<services::FakeAndroidBridge>();
  services::Kits::Current().SetAndroid(bridge);
  StepbackConfig empty = json::FromJsonText<StepbackConfig>("{}");
  EXPECT_EQ(empty.ErrorCode, -1);
  EXPECT_EQ(empty.AdmobMaxPlacementsCount, 100);
  EXPECT_FALSE(HandOffStepbackConfig(empty, true));
  EXPECT_TRUE(bridge->waterfallInits.empty());

  StepbackConfig full;
  full.ErrorCode = 0;
  full.BannerStepback = 3;
  full.ExcludeNetworks = {"a", "b"};
  std::string text = StepbackConfigJson(full);
  Json parsed = Json::parse(text);
  EXPECT_EQ(parsed.size(), 35u);
  EXPECT_EQ(parsed.begin().key(), "error_code");
  EXPECT_EQ((--parsed.end()).key(), "ad_timeout");
  EXPECT_EQ(StepbackConfigJson(json::FromJsonText<StepbackConfig>(text)), text);
  EXPECT_TRUE(HandOffStepbackConfig(full, true));
  ASSERT_EQ(bridge->waterfallInits.size(), 1u);
  EXPECT_EQ(bridge->waterfallInits[0].configJson, text);
}

}  // namespace
}  // namespace zorvat
