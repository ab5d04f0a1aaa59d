// The desktop stand-ins and the kit registry.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/testing/TestGame.h"
#include "services/Kits.h"

namespace services {
namespace {

using engine::testing::TestGame;

// Kits belong to the world of the running TestGame: a kit that is not replaced is the desktop one,
// and a replacement ends with its world.
TEST(Kits, DesktopStandInsByDefaultFakesOnRequestFreshPerWorld) {
  {
    TestGame game;
    EXPECT_NE(dynamic_cast<DesktopMediation*>(&Kits::Current().Mediation()), nullptr);
    EXPECT_NE(dynamic_cast<DesktopAndroidBridge*>(&Kits::Current().Android()), nullptr);
    EXPECT_NE(dynamic_cast<DesktopRemoteConfig*>(&Kits::Current().RemoteConfig()), nullptr);
    // The desktop kit has no advertising id to offer and says so by returning false.
    EXPECT_FALSE(Kits::Current().AdvertisingId().RequestAdvertisingIdentifierAsync([](const AdvertisingIdResult&) {}));
    Kits::Current().SetMediation(std::make_shared<FakeMediation>());
    EXPECT_NE(dynamic_cast<FakeMediation*>(&Kits::Current().Mediation()), nullptr);
  }
  // The first game is gone by now, so this one must find the desktop mediation again and not the
  // fake set above.
  TestGame game;
  EXPECT_NE(dynamic_cast<DesktopMediation*>(&Kits::Current().Mediation()), nullptr);
}

// The country is the part after the underscore, without an encoding (".UTF-8") or modifier
// ("@latin"). Names with no such part give "", and so does "en_1.UTF-8", whose "1" is no country
// code.
TEST(DesktopAndroidBridge, LocaleCountryTable) {
  const std::pair<const char*, const char*> cases[] = {
      {"de_AT.UTF-8", "AT"}, {"en_US", "US"}, {"sr_RS@latin", "RS"}, {"C", ""}, {"POSIX", ""}, {"", ""}, {"en_1.UTF-8", ""}};
  for (auto [locale, country] : cases) EXPECT_EQ(DesktopAndroidBridge::CountryOfLocale(locale), country) << locale;
}

// Calls that need a real Android device throw BridgeError, so callers have to be ready to catch
// it. The background send does not throw and leaves a log line instead.
TEST(DesktopAndroidBridge, AndroidOnlyCallsFailAndTheBackgroundSendOnlyLogs) {
  TestGame game;
  // The locale "C" names no country, which is why GetDefaultLocaleCountry throws below.
  DesktopAndroidBridge bridge("C");
  EXPECT_THROW(bridge.GetPackageLongVersionCode("com.x"), BridgeError);
  EXPECT_THROW(bridge.GetSimOperatorName(), BridgeError);
  EXPECT_THROW(bridge.IsAppInstalled("com.x"), BridgeError);
  EXPECT_THROW(bridge.InitWaterfallConfiguration("{}", false), BridgeError);
  EXPECT_THROW(bridge.GetDefaultLocaleCountry(), BridgeError);
  // The address may appear in the log, but the body must not.
  bridge.StartServiceHelper("https://host/v3", "secret-body");
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Info, "https://host/v3"));
  EXPECT_FALSE(game.Log().Contains(engine::LogLevel::Info, "secret-body"));
}

// Records the kit's events as text in one list, so that a single comparison at the end checks both
// which events came and in what order.
TEST(DesktopMediation, SimulatesStartLoadsShowsAndImpressions) {
  TestGame game;
  MediationKit& kit = Kits::Current().Mediation();
  std::vector<std::string> events;
  kit.SdkInitialized.Add([&](const std::string& unit) { events.push_back("init " + unit); });
  kit.InterstitialLoaded.Add([&](const std::string& unit) { events.push_back("loaded " + unit); });
  kit.InterstitialShown.Add([&](const std::string&) { events.push_back("shown"); });
  kit.InterstitialDismissed.Add([&](const std::string&) { events.push_back("dismissed"); });
  kit.ImpressionTracked.Add([&](const std::string&, const ImpressionData& data) {
    EXPECT_FALSE(data.jsonRepresentation.empty());
    events.push_back("impression " + data.adUnitFormat);
  });
  kit.RewardedReceivedReward.Add([&](const std::string&, const std::string&, float) { events.push_back("reward"); });
  kit.RewardedClosed.Add([&](const std::string&) { events.push_back("closed"); });
  kit.BannerLoaded.Add([&](const std::string&, float height) { events.push_back("banner " + std::to_string(static_cast<int>(height))); });

  // Start only queues its report: the list is still empty right after the call, and "init unit-b"
  // comes with the next frame.
  kit.Start(MediationConfig{"unit-b", {}, true, 70});
  EXPECT_TRUE(events.empty());
  game.Step();
  // A requested ad is not ready at once. The load finishes in the following frame, and only then
  // does IsInterstitialReady turn true.
  kit.RequestInterstitial("unit-i", "", "");
  EXPECT_FALSE(kit.IsInterstitialReady("unit-i"));
  game.Step();
  EXPECT_TRUE(kit.IsInterstitialReady("unit-i"));
  kit.ShowInterstitial("unit-i");
  // Two frames cover the whole show, from shown to dismissed. The ad is used up by it, so the unit
  // is no longer ready and needs a new request.
  game.Step(2);
  EXPECT_FALSE(kit.IsInterstitialReady("unit-i"));
  kit.RequestRewardedVideo("unit-r", "", "", "", 99999, 99999);
  game.Step();
  kit.ShowRewardedVideo("unit-r");
  game.Step(2);
  kit.RequestBanner("unit-b", BannerPosition::BottomCenter, 320, 50);
  game.Step();
  // The impression arrives between shown and dismissed, and the reward before closed, so code that
  // pays on the reward has run by the time the ad closes. The banner reports a height of 150
  // although 320 and 50 were passed in the request.
  EXPECT_EQ(events, (std::vector<std::string>{"init unit-b", "loaded unit-i", "shown", "impression Fullscreen", "dismissed",
                                              "impression Rewarded Video", "reward", "closed", "banner 150",
                                              "impression Banner"}));
}

// Actions are found by name, and adding a name again replaces the function but keeps its place in
// the list. Only the second TryShowInter runs, so the count is 10 and not 1 or 11, and the name is
// still listed first.
TEST(DebugPanel, ActionsByName) {
  TestGame game;
  DebugPanel& panel = Kits::Current().Debug();
  int shown = 0;
  panel.AddAction("Zorvat", "TryShowInter", [&] { ++shown; });
  panel.AddAction("Zorvat", "HideBanner", [] {});
  panel.AddAction("Zorvat", "TryShowInter", [&] { shown += 10; });  // replaces
  EXPECT_TRUE(panel.Invoke("TryShowInter"));
  EXPECT_FALSE(panel.Invoke("Missing"));
  EXPECT_EQ(shown, 10);
  EXPECT_EQ(panel.ActionNames(), (std::vector<std::string>{"TryShowInter", "HideBanner"}));
  // A failed panel assertion is logged as an error and the test carries on.
  panel.Assert(false, "field missing", nullptr, false);
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Error, "assertion failed: field missing"));
}

// Starts several kits in one frame and checks that none of them reports before the next one, so
// callers may finish their own setup after the call.
TEST(DesktopKits, ReportSuccessInALaterFrame) {
  TestGame game;
  Kits& kits = Kits::Current();
  int sessions = 0, events = 0;
  AttributionConfig config;
  config.appToken = "token";
  // The comparison adds 1 only for a non-null report, so the counters also prove that a report was
  // passed.
  config.onSessionSuccess = [&](const AttributionReport* report) { sessions += report != nullptr; };
  config.onEventSuccess = [&](const AttributionReport* report) { events += report != nullptr; };
  kits.Attribution().Start(config);
  kits.Attribution().TrackEvent(AttributionEvent{"ev", {}, 1.0, "USD"});
  bool social = false;
  // Reads the state inside the callback, which shows that the kit already counts as initialised
  // when it calls back.
  kits.Social().Init([&] { social = kits.Social().IsInitialized(); });
  std::optional<ReviewErrorCode> review;
  kits.Review().RequestReviewFlow([&](ReviewErrorCode code, std::optional<ReviewInfo> info) {
    review = code;
    EXPECT_TRUE(info.has_value());
  });
  EXPECT_EQ(sessions + events, 0);
  game.Step();
  EXPECT_EQ(sessions, 1);
  EXPECT_EQ(events, 1);
  EXPECT_TRUE(social);
  EXPECT_EQ(review, ReviewErrorCode::NoError);
  EXPECT_STREQ(ReviewErrorCodeName(ReviewErrorCode::ErrorLaunchingFlow), "ErrorLaunchingFlow");
}

// Runs the fakes directly, without installing them as kits. Each one holds its callbacks until the
// test asks for the answers.
TEST(FakeKits, ScriptedAnswers) {
  TestGame game;
  FakeAdvertisingId ids;
  ids.result = {"id-1", false, ""};
  std::string got;
  EXPECT_TRUE(ids.RequestAdvertisingIdentifierAsync([&](const AdvertisingIdResult& r) { got = r.advertisingId; }));
  EXPECT_EQ(ids.Answer(), 1);
  EXPECT_EQ(got, "id-1");
  // With canServe off, the request is turned down at once through the return value.
  ids.canServe = false;
  EXPECT_FALSE(ids.RequestAdvertisingIdentifierAsync([](const AdvertisingIdResult&) {}));

  FakeStoreReview review;
  review.requestResult = ReviewErrorCode::PlayStoreNotFound;
  // Starts with a value on purpose: it can only be empty afterwards if the callback ran and passed
  // no ReviewInfo.
  std::optional<ReviewInfo> info{ReviewInfo{"x"}};
  review.RequestReviewFlow([&](ReviewErrorCode, std::optional<ReviewInfo> i) { info = i; });
  review.Answer();
  EXPECT_FALSE(info.has_value());

  FakeRemoteConfig remote;
  remote.fetched = {{"sb", "3"}};
  remote.FetchAsync(0, [](const FetchTask&) {});
  EXPECT_EQ(remote.Info().lastFetchStatus, LastFetchStatus::Pending);
  remote.Complete();
  EXPECT_TRUE(remote.Activate());
  EXPECT_EQ(remote.GetValue("sb"), "3");
  // The same key was readable just before, so the exception comes from the switch and not from a
  // missing value.
  remote.throwOnRead = true;
  EXPECT_THROW(remote.GetValue("sb"), std::runtime_error);
}

}  // namespace
}  // namespace services
