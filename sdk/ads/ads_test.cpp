// The ad facade's pacing and cooldown, the ad objects' back-off and completion, the stepback hand-off.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/testing/TestGame.h"
#include "sdk/ads/AdsSettings.h"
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

// The unit ids here are the strings the tests raise kit events with. The ad objects compare units
// exactly, so an event for "other-unit" changes nothing, and renaming an id here without the tests
// makes their events go unheard.
engine::Content AdsContent() {
  engine::Content content;
  content.AddAsset<Settings>(Settings::kAssetName, [] {
    auto settings = std::make_shared<Settings>();
    settings->AndroidBannerAdUnitId = "banner-1";
    settings->AndroidInterstitialAdUnitId = "inter-1";
    settings->AndroidRewardedVideoAdUnitId = "rewarded-1";
    // Matches the level the fixture sets itself: the root applies this configured level when it is
    // made, and a quieter value would drop the Info lines that several tests look for.
    settings->LogLevel = LogLevel::Debug;
    // A root made on demand must not start the start-up chain, which would start the kit again.
    settings->DisableAutoInit = true;
    return settings;
  });
  return content;
}

// A fresh game with fake kits behind the facade, built anew for each table row so that pacing
// stamps, settings and recorded calls start clean. Three clocks matter: `unscaled` drives
// interstitial pacing, Unix milliseconds drive the rewarded cooldown and the days since first
// touch, and the engine's scaled time drives the ad objects' back-off.
struct AdsWorld {
  // `game` is the first member declared, so it is built before the fakes and destroyed after them;
  // the constructor body can then install kits into a running engine.
  AdsWorld() : game(AdsContent(), testing::AnalyticsApp()) {
    Log::SetLogLevel(LogLevel::Debug);
    services::Kits::Current().SetAndroid(std::make_shared<services::FakeAndroidBridge>());
    services::Kits::Current().SetAnalytics(std::make_shared<services::FakeAnalyticsKit>());
    kit = std::make_shared<services::FakeMediation>();
    services::Kits::Current().SetMediation(kit);
    remote = std::make_shared<services::FakeRemoteConfig>();
    services::Kits::Current().SetRemoteConfig(remote);
    // The fakes go in before this and before the first `ZorvatAds::Instance()`, so start-up code
    // that looks up a kit finds the fake one.
    ZorvatGameConfig::Instance().Init();
    server = std::make_shared<testing::CapturingServer>();
    ZorvatAnalytics::Instance()->SetAnalyticsServer(server);
    ads = &ZorvatAds::Instance();
    // The clock captures `this`, so a world must stay where it was built; a copy or a move would
    // leave the conditions reading the old object's `unscaled`.
    ads->GetAdConditions().SetUnscaledClock([this] { return unscaled; });
  }
  // Start-up has two halves: `Init` hands the kit its start options, and the kit's initialised
  // event, raised here by hand, lets the ad requests go out. Tests that need the state before the
  // kit has started skip this call.
  void Start() {
    ads->Init(MediationMode::MediationKit);
    kit->SdkInitialized.Invoke("banner-1");
  }
  void SetUnixMs(int64_t ms) { game.Clock().SetUnixMilliseconds(ms); }
  // Compares the whole recorded text, unit and size included, so "RequestBanner banner-1 320x50"
  // counts but "RequestBanner banner-1" would not.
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

// The two limits treat their edge differently: the interval must be exceeded, while the grace
// period is over as soon as it is reached. Changing either comparison by one sign fails a row
// here.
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
  // Stamps the interval at 100, so 100 + 30 = 130 is still refused below.
  c.InterstitialDisplayed();
  w.unscaled = 130;  // u = I + T: refused
  EXPECT_FALSE(c.AreConditionsMet());
  // At 200 the interval from 100 is long past, so from here on only the grace period can refuse.
  w.unscaled = 200;
  c.RewardedVideoDisplayed(false);  // no reward: no grace
  EXPECT_TRUE(c.AreConditionsMet());
  // A granted reward stamps 200 and opens the grace period: 204.5 is inside 200 + 5, and 205 is
  // already out.
  c.RewardedVideoDisplayed(true);
  w.unscaled = 204.5f;
  EXPECT_FALSE(c.AreConditionsMet());
  w.unscaled = 205;  // u = R + g: allowed
  EXPECT_TRUE(c.AreConditionsMet());
}

// The mode picks which counter indexes the configured list: "1" whole days since first touch, "2"
// the session number counted from 1, "3" the interstitial impressions counted from 0. An index
// past the end takes the last entry. An unknown mode, an empty list, text that does not parse or a
// fractional entry falls back to the default of 30.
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
  // With [60,45,30], session 2 reads index 1 and gives 45, as does one impression in mode "3";
  // session 9 runs past the end and gives 30. In mode "1", two days and 5 ms make index 2, the
  // third entry.
  const Case cases[] = {
      {"2", "[60,45,30]", 1, 0, 0, 60},     {"2", "[60,45,30]", 2, 0, 0, 45},   {"2", "[60,45,30]", 3, 0, 0, 30},
      {"2", "[60,45,30]", 9, 0, 0, 30},     {"3", "[60,45,30]", 1, 0, 0, 60},   {"3", "[60,45,30]", 1, 1, 0, 45},
      {"3", "[60,45,30]", 1, 5, 0, 30},     {"1", "[10,20,30]", 1, 0, 1, 10},   {"1", "[10,20,30]", 1, 0, 2 * day + 5, 30},
      {"1", "[30]", 1, 0, -5000, 30},       {"7", "[60]", 1, 0, 0, 30},         {"2", "[]", 1, 0, 0, 30},
      {"2", "x", 1, 0, 0, 30},              {"2", "[1.5]", 1, 0, 0, 30},
  };
  for (const Case& k : cases) {
    AdsWorld w;
    // All three lists carry the same text, so a result can differ between modes only through the
    // index each one computes.
    w.remote->active = {{"ad_interval_config_id", k.mode},
                        {"ad_interval_days_config", k.list},
                        {"ad_interval_sessions_config", k.list},
                        {"ad_interval_ads_config", k.list}};
    ZorvatAnalytics* analytics = ZorvatAnalytics::Instance();
    // Starts from an empty record, so that just the three fields set below can influence the
    // index.
    analytics->UserData = UserData{};
    analytics->UserData->AmountSession = k.sessions;
    analytics->UserData->AmountInterstitialImpressions = k.inters;
    // Day 10 leaves room for the row with -5000 ms, where the clock stands before the first touch
    // but is still a positive Unix time.
    analytics->UserData->FirstTouchTimestamp = 10 * day;
    w.SetUnixMs(10 * day + k.elapsedMs);
    EXPECT_EQ(w.ads->GetAdConditions().GetCurrentAdInterval(), k.expected) << k.mode << " " << k.list << " s" << k.sessions;
  }
}

// An override counts as present when its value is a usable number: "12" does, while "-1", "x" and
// an absent key are all treated as having none.
TEST(AdPacing, OverridePresentOrAbsent) {
  AdsWorld w;
  w.remote->active = {{"a", "12"}, {"b", "-1"}, {"c", "x"}};
  EXPECT_TRUE(w.ads->HasAdConditionsRemoteConfigOverride("a"));
  EXPECT_FALSE(w.ads->HasAdConditionsRemoteConfigOverride("b"));
  EXPECT_FALSE(w.ads->HasAdConditionsRemoteConfigOverride("c"));
  EXPECT_FALSE(w.ads->HasAdConditionsRemoteConfigOverride("missing"));
  EXPECT_TRUE(w.game.Log().Contains(engine::LogLevel::Info, "No Ad Conditions override for key: missing"));
}

// Each row is stopped by a different check, and in none may the kit show an ad, the caller's
// completion run or the interval stamp move. Only the row that gets past pacing and then finds
// nothing loaded counts as a missed opportunity.
TEST(AdFacade, InterstitialRefusalTable) {
  struct Case {
    const char* name;
    bool started;
    float unscaled;
    bool loaded;
    bool rateUsDue;
    bool ignoreConditions;
    engine::LogLevel level;
    const char* line;  // null: no line expected
    int missedEvents;  // "missed_opportunity" events and session misses
  };
  // The rows isolate one cause each. "too early" has a loaded ad but stands at 10 of 30 seconds;
  // "rate-us due" stands at 10 as well but ignores pacing, so it is the prompt that takes the ad's
  // place; "not loaded" is at 31, just past the interval.
  const Case cases[] = {
      {"no unit", false, 100, false, false, true, engine::LogLevel::Info, "No registered Insterstitial Unit!", 0},
      {"too early", true, 10, true, false, false, engine::LogLevel::Info, "Interstitial conditions are not ready yet!", 0},
      {"rate-us due", true, 10, true, true, true, engine::LogLevel::Info, nullptr, 0},
      {"not loaded", true, 31, false, false, false, engine::LogLevel::Warning, "Interstitial is not ready to be displayed", 1},
  };
  for (const Case& k : cases) {
    AdsWorld w;
    ZorvatAnalytics* analytics = ZorvatAnalytics::Instance();
    analytics->Init();
    if (k.started) w.Start();
    if (k.loaded) {
      // The ready set is what the fake kit holds and the event is what the ad object listens for.
      // Filling the set first means both agree by the time the event is handled.
      w.kit->readyInterstitials.insert("inter-1");
      w.kit->InterstitialLoaded.Invoke("inter-1");
    }
    int rateUs = 0;
    // The braces fill the gate in member order: first the question whether the prompt is due, then
    // the action that shows it.
    if (k.rateUsDue) w.ads->SetRateUsGate({[] { return true; }, [&] { ++rateUs; }});
    w.unscaled = k.unscaled;
    // Drops the events of start-up so that the count below covers this one call.
    w.server->events.clear();
    int missedBefore = analytics->SessionMissedInterCount;
    int completes = 0;
    w.ads->ShowInterstitial([&] { ++completes; }, k.ignoreConditions);
    w.kit->InterstitialDismissed.Invoke("inter-1");  // a stray close must not complete a refused show
    // One frame, so that a completion or an event put off to the next update would still be
    // caught.
    w.game.Step();
    EXPECT_EQ(completes, 0) << k.name;
    EXPECT_EQ(w.Count("ShowInterstitial inter-1"), 0) << k.name;
    EXPECT_EQ(rateUs, k.rateUsDue ? 1 : 0) << k.name;
    if (k.line) {
      EXPECT_TRUE(w.game.Log().Contains(k.level, k.line)) << k.name;
    }
    int missed = 0;
    // `&&` binds tighter than `+=`, so an event adds 1 when both its type and its ad format match
    // and 0 otherwise.
    for (const EventBase& e : w.server->events) missed += e.EventType() == "missed_opportunity" && e.Data("type") == "interstitial";
    EXPECT_EQ(missed, k.missedEvents) << k.name;
    EXPECT_EQ(analytics->SessionMissedInterCount - missedBefore, k.missedEvents) << k.name;
    // A refused show must leave the stamp alone; otherwise each failed attempt would push the next
    // allowed ad 30 seconds further away.
    EXPECT_FLOAT_EQ(w.ads->GetAdConditions().LastInterstitialShownTime(), 0) << k.name;
  }
}

// Stamping at the close rather than at the show keeps the time spent watching the ad out of the
// interval.
TEST(AdFacade, InterstitialCompletesAtTheDismissalAndStampsTheIntervalThen) {
  AdsWorld w;
  w.Start();
  // The smallest whole second that passes the interval of 30 from a stamp of 0.
  w.unscaled = 31;
  w.kit->readyInterstitials.insert("inter-1");
  w.kit->InterstitialLoaded.Invoke("inter-1");
  int completes = 0;
  w.ads->ShowInterstitial([&] { ++completes; }, false);
  EXPECT_EQ(w.Count("ShowInterstitial inter-1"), 1);
  EXPECT_EQ(completes, 0);
  EXPECT_FLOAT_EQ(w.ads->GetAdConditions().LastInterstitialShownTime(), 0);  // not at the show
  w.unscaled = 40;
  // Kit events reach their listeners with the unit's id, and a close for a different unit must not
  // finish this show.
  w.kit->InterstitialDismissed.Invoke("other-unit");
  EXPECT_EQ(completes, 0);
  w.kit->InterstitialDismissed.Invoke("inter-1");
  EXPECT_EQ(completes, 1);
  EXPECT_FLOAT_EQ(w.ads->GetAdConditions().LastInterstitialShownTime(), 40);
  // The callback belongs to a single show, so a repeated close finds nothing left to run.
  w.kit->InterstitialDismissed.Invoke("inter-1");
  EXPECT_EQ(completes, 1);
  // The interval runs from the close: refused at 40 + 30, allowed after.
  w.unscaled = 70;
  EXPECT_FALSE(w.ads->GetAdConditions().AreConditionsMet());
  w.unscaled = 71;
  EXPECT_TRUE(w.ads->GetAdConditions().AreConditionsMet());
}

// The cooldown is 5000 ms of wall-clock time measured from the last accepted call. A refused call
// still answers its caller, at once and with false, so game code waiting for a result is not left
// hanging.
TEST(AdFacade, RewardedCooldownAndCompletion) {
  AdsWorld w;
  w.Start();
  // Put in once and left there, so this entry serves all three accepted shows below.
  w.kit->readyRewarded.insert("rewarded-1");
  w.kit->RewardedLoaded.Invoke("rewarded-1");
  std::vector<bool> results;
  auto onComplete = [&](bool ok) { results.push_back(ok); };
  w.SetUnixMs(1'000'000);
  w.unscaled = 20;
  w.ads->ShowRewardedVideo(onComplete, "place");
  // The reward event only marks the show as earned; the completion runs at the close and carries
  // that mark, so the reward has to come first.
  w.kit->RewardedReceivedReward.Invoke("rewarded-1", "coins", 1);
  w.kit->RewardedClosed.Invoke("rewarded-1");
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_FLOAT_EQ(w.ads->GetAdConditions().LastRewardedShownTime(), 20);  // the grace starts
  EXPECT_EQ(w.ads->LastRewardedPlace(), "place");

  // 4999 ms have passed and 1 ms remains. The message rounds the rest up, so it says 1 second and
  // not 0.
  w.SetUnixMs(1'004'999);
  w.ads->ShowRewardedVideo(onComplete, "place");
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
  EXPECT_TRUE(w.game.Log().Contains(engine::LogLevel::Warning, "Please cool down! 1 seconds Remaining"));

  // Exactly 5000 ms after the accepted call, which is allowed. The refused attempt in between did
  // not restart the cooldown.
  w.SetUnixMs(1'005'000);
  float graceStamp = w.ads->GetAdConditions().LastRewardedShownTime();
  w.unscaled = 50;
  w.ads->ShowRewardedVideo(onComplete, "p2");
  // The reward earned by the first show must not carry over: this close reports false and leaves
  // the grace stamp at 20, although the unscaled clock now reads 50.
  w.kit->RewardedClosed.Invoke("rewarded-1");  // closed without reward
  EXPECT_EQ(results, (std::vector<bool>{true, false, false}));
  EXPECT_FLOAT_EQ(w.ads->GetAdConditions().LastRewardedShownTime(), graceStamp);

  w.SetUnixMs(900'000);  // clock set back: accepted
  w.ads->ShowRewardedVideo(onComplete, "p3");
  // Four calls were made and three reached the kit; the one inside the cooldown was turned away by
  // the facade.
  EXPECT_EQ(w.Count("ShowRewardedVideo rewarded-1"), 3);
}

// A banner asked for before the kit is ready is remembered and requested once at start-up. There
// is one callback slot, so a second call replaces the first instead of adding to it.
TEST(AdFacade, BannerBeforeKitStartKeepsTheSecondCallback) {
  AdsWorld w;
  int requested = 0;
  w.ads->AdsRequested.Add([&] { ++requested; });
  // -1 is no possible banner height here, so it shows that a callback has not run.
  float first = -1, second = -1;
  w.ads->ShowBanner([&](float h) { first = h; });
  w.ads->ShowBanner([&](float h) { second = h; });
  w.Start();
  EXPECT_EQ(w.Count("RequestBanner banner-1 320x50"), 1);
  EXPECT_EQ(requested, 1);
  // The callback runs on load and not on request, because the height it passes on, 150, is known
  // only then.
  w.kit->BannerLoaded.Invoke("banner-1", 150);
  EXPECT_EQ(first, -1);
  EXPECT_EQ(second, 150);
  // With a banner already up the call just logs, and a null callback is acceptable.
  w.ads->ShowBanner(nullptr);
  EXPECT_TRUE(w.game.Log().Contains(engine::LogLevel::Info, "Banner is already showing!"));
}

// One mediated entry as "name key=value,... [npa]" for comparing whole lists.
std::string EntryText(const services::MediatedNetwork& net) {
  // An entry without configuration is just its name, and a setting follows in brackets, as in
  // "SearchNetwork appid=am [npa=1]". Spaces count, because the texts are compared whole.
  std::string text = (net.kind == services::MediatedNetwork::Kind::Generic ? "generic " : "") + net.name;
  for (auto& [key, value] : net.networkConfiguration) text += " " + key + "=" + value;
  for (auto& [key, value] : net.mediationSettings) text += " [" + key + "=" + value + "]";
  return text;
}

// Checks what the facade hands the kit at start: which networks, in which order, with which
// consent flag and log level. A network whose id is not set is left out, and consent acts both on
// the list and through a grant or revoke call.
TEST(AdFacade, NetworkListTable) {
  struct Case {
    const char* name;
    bool idsSet;
    // An empty optional means the consent flow has no answer yet; that is handled like "not
    // needed", with neither a flag nor a consent call.
    std::optional<AdsConsentResult> consent;
    LogLevel level;
    std::vector<std::string> entries;
    int kitLogLevel;
    const char* consentCall;
  };
  const std::vector<std::string> full = {"SearchNetwork appid=am", "SdkKeyNetwork sdk_key=al", "SocialNetwork",
                                         "AppKeyNetwork applicationKey=ir", "EngineNetwork gameId=en",
                                         "VideoNetwork appId=vu", "generic fy.Adapter appID=fy",
                                         "generic tt.Adapter app_id=tt", "generic pub.Adapter publisherId=1234567890"};
  // Consent that is needed but not given changes just the first entry; the others stay as they are
  // in the full list.
  std::vector<std::string> npa = full;
  npa[0] += " [npa=1]";
  // What remains without ids: the one network that takes none, and the publisher adapter, whose
  // class and id every row sets.
  const std::vector<std::string> bare = {"SocialNetwork", "generic pub.Adapter publisherId=1234567890"};
  // Only the Debug level turns on the kit's own debug output (20); Info, Warning and Error all map
  // to 70.
  const Case cases[] = {
      {"all set, no consent answer", true, std::nullopt, LogLevel::Debug, full, ZorvatAds::kKitDebugLogLevel, nullptr},
      {"needed, not given", true, AdsConsentResult{true, false}, LogLevel::Info, npa, ZorvatAds::kKitNoneLogLevel,
       "RevokeConsent"},
      {"needed, given", true, AdsConsentResult{true, true}, LogLevel::Warning, full, ZorvatAds::kKitNoneLogLevel,
       "GrantConsent"},
      {"not needed", true, AdsConsentResult{false, false}, LogLevel::Debug, full, ZorvatAds::kKitDebugLogLevel, nullptr},
      {"none set", false, AdsConsentResult{true, false}, LogLevel::Error, bare, ZorvatAds::kKitNoneLogLevel,
       "RevokeConsent"},
  };
  for (const Case& k : cases) {
    AdsWorld w;
    Settings& s = Settings::Instance();
    if (k.idsSet) {
      s.AdMobAndroidAppId = "am";
      s.ApplovinSDKKey = "al";
      s.IronAndroidKey = "ir";
      s.EngineNetworkAndroidGameId = "en";
      s.VungleAndroidAppId = "vu";
      s.FyberAndroidAppId = "fy";
      s.TikTokAndroidAppId = "tt";
    }
    AdsSettings& ads = AdsSettings::Instance();
    // Set in all rows, so when the first two generic adapters drop out of the last row it is
    // because of their unset app ids and not because of a class name.
    ads.FyberAdapterClass = "fy.Adapter";
    ads.TikTokAdapterClass = "tt.Adapter";
    ads.PublisherAdapterClass = "pub.Adapter";
    ads.PublisherId = "1234567890";
    std::optional<AdsConsentResult> consent = k.consent;
    // Has to be in place before `Init`, since the network list built there already depends on the
    // answer. The local copy is captured by value, so the source does not refer back to the table.
    w.ads->SetConsentSource([consent] { return consent; });
    ASSERT_NE(Zorvat::Instance(), nullptr);  // the root takes the configured level when made
    // Must follow the root's creation, which applies Debug from the settings. The other way round,
    // the rows for Info, Warning and Error would start the kit with 20 instead of 70.
    Log::SetLogLevel(k.level);
    w.ads->Init(MediationMode::MediationKit);
    ASSERT_TRUE(w.kit->started) << k.name;
    std::vector<std::string> entries;
    for (const auto& net : w.kit->started->networks) entries.push_back(EntryText(net));
    EXPECT_EQ(entries, k.entries) << k.name;
    EXPECT_EQ(w.kit->started->logLevel, k.kitLogLevel) << k.name;
    EXPECT_EQ(w.kit->started->adUnitId, "banner-1");
    EXPECT_TRUE(w.kit->started->allowLegitimateInterest);
    w.kit->SdkInitialized.Invoke("banner-1");
    // The null check comes first because building a `std::string` from a null pointer is
    // undefined. The expected value is the resulting bool, so it demands exactly one call or none.
    EXPECT_EQ(w.Count("RevokeConsent"), k.consentCall && std::string(k.consentCall) == "RevokeConsent") << k.name;
    EXPECT_EQ(w.Count("GrantConsent"), k.consentCall && std::string(k.consentCall) == "GrantConsent") << k.name;
    EXPECT_EQ(w.Count("RequestInterstitial inter-1"), 1);
    EXPECT_EQ(w.Count("RequestRewardedVideo rewarded-1"), 1);
  }
}

// The start-up unit is the first one set: banner, else interstitial, else rewarded.
TEST(AdFacade, StartUnitFallsBackThroughTheFormats) {
  struct Case {
    const char* banner;
    const char* inter;
    const char* rewarded;
    const char* expected;
  };
  for (Case k : {Case{"", "i", "r", "i"}, Case{"", "", "r", "r"}}) {
    AdsWorld w;
    // The facade already exists at this point; the change takes effect because `Init` reads the
    // units when it chooses one to start with.
    Settings& s = Settings::Instance();
    s.AndroidBannerAdUnitId = k.banner;
    s.AndroidInterstitialAdUnitId = k.inter;
    s.AndroidRewardedVideoAdUnitId = k.rewarded;
    w.ads->Init(MediationMode::MediationKit);
    ASSERT_TRUE(w.kit->started);
    EXPECT_EQ(w.kit->started->adUnitId, k.expected);
  }
}

// Builds its own game because the shared content always sets three units. With none set the kit
// must not be touched at all, and the facade must still answer its callers.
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
  EXPECT_TRUE(kit->calls.empty());
  EXPECT_TRUE(game.Log().Contains(engine::LogLevel::Warning, "Mediation start skipped: no ad units are set"));
  EXPECT_FALSE(ZorvatAds::Instance().InitComplete());
  int completes = 0;
  // The weights tell the outcomes apart: 1 is a single call with false, 2 would be two such calls,
  // and 10 a false success.
  ZorvatAds::Instance().ShowRewardedVideo([&](bool ok) { completes += ok ? 10 : 1; }, "p");
  EXPECT_EQ(completes, 1);
}

TEST(AdFacade, DebugPanelActionsReachTheFacade) {
  AdsWorld w;
  auto panel = std::make_shared<services::DesktopDebugPanel>();
  // The panel has to be installed before `Register`, which adds its actions to the current one.
  services::Kits::Current().SetDebug(panel);
  DebugPanelOptions::Register();
  // Adding or removing a debug action means changing this number too.
  EXPECT_EQ(panel->ActionNames().size(), 6u);
  int opened = 0;
  // Set after registration and still used, so the action looks up its opener when it is invoked
  // rather than when it is registered.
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

// `co_return` is what makes this a coroutine. The counter comes in as a pointer parameter because
// parameters are copied into the coroutine's frame, whereas the captures of a coroutine lambda
// live in the lambda object and may be gone when the body runs.
engine::Routine CountRun(int* runs) {
  ++*runs;
  co_return;
}

// An impression is matched by its format name first and by its ad unit if the name is unfamiliar.
// The raw revenue report goes out in either case; the LTV feed and the session counter need a
// recognised format; the attribution event and the analytics impression need that format's token
// as well.
TEST(AdFacade, ImpressionRoutingTable) {
  struct Case {
    const char* format;
    const char* unit;
    bool tokens;
    // Only the value 1, and only on an interstitial, starts the conversion sequence; 0 and 2 feed
    // the revenue without starting it.
    int ltvTrigger;
    const char* impressionEvent;  // the analytics event type, or null for none
    bool recognised;
    int triggerRuns;
  };
  // Both spellings "Rewarded video" and "Rewarded Video" are accepted. "Other" with "inter-1"
  // falls back to the unit and behaves like "Fullscreen", conversion sequence included; "Other"
  // with "nope" matches neither way and is reported as unknown.
  const Case cases[] = {
      {"Fullscreen", "x", true, 1, "interstitial_impression", true, 1},
      {"Fullscreen", "x", false, 1, nullptr, true, 1},  // no token: no attribution, no LogImpression, still LTV
      {"Fullscreen", "x", true, 0, "interstitial_impression", true, 0},
      {"Fullscreen", "x", true, 2, "interstitial_impression", true, 0},
      {"Rewarded video", "x", true, 1, "rewarded_impression", true, 0},
      {"Rewarded Video", "x", false, 1, nullptr, true, 0},
      {"Banner", "x", true, 1, "banner_impression", true, 0},
      {"Other", "banner-1", true, 1, "banner_impression", true, 0},
      {"Other", "inter-1", true, 1, "interstitial_impression", true, 1},
      {"Other", "rewarded-1", true, 1, "rewarded_impression", true, 0},
      {"Other", "nope", true, 1, nullptr, false, 0},
  };
  for (const Case& k : cases) {
    std::string label = std::string(k.format) + "/" + k.unit + (k.tokens ? " tokens" : "") + " t" + std::to_string(k.ltvTrigger);
    AdsWorld w;
    auto attribution = std::make_shared<services::FakeAttribution>();
    services::Kits::Current().SetAttribution(attribution);
    if (k.tokens) {
      Settings::Instance().AttributionInterstitialImpressionEvent = "ti";
      Settings::Instance().AttributionRewardedImpressionEvent = "tr";
      Settings::Instance().AttributionBannerImpressionEvent = "tb";
    }
    ASSERT_NE(Zorvat::Instance(), nullptr);
    ZorvatAnalytics* analytics = ZorvatAnalytics::Instance();
    analytics->Init();
    w.Start();
    w.kit->readyRewarded.insert("rewarded-1");
    w.kit->RewardedLoaded.Invoke("rewarded-1");
    // The sum of the three counters shows that one of them moved by one, whichever format the row
    // uses.
    int sessionBefore = analytics->SessionInterCount + analytics->SessionRewardedCount + analytics->SessionBannerCount;
    std::vector<double> ltvRevenues;
    int triggerRuns = 0;
    int trigger = k.ltvTrigger;
    // The braces follow the member order of the hooks: revenue feed, trigger setting, conversion
    // sequence.
    w.ads->SetLtvHooks({[&](double r) { ltvRevenues.push_back(r); }, [trigger] { return trigger; },
                        [&] { return CountRun(&triggerRuns); }});
    w.ads->ShowRewardedVideo(nullptr, "shop");  // the placement rewarded impressions carry
    w.server->events.clear();
    services::ImpressionData data{k.format, 0.25, "net", "pl", "{\"a\":1}"};
    // Calls the handler directly instead of raising the kit's event, so each row delivers exactly
    // one impression.
    w.ads->OnMediationImpressionTracked(k.unit, data);
    // Gives the engine a frame in which to run the conversion routine before its runs are counted.
    w.game.Step();

    ASSERT_EQ(attribution->revenues.size(), 1u) << label;  // revenue goes out before the format is known
    EXPECT_EQ(attribution->revenues[0].source, "mediation");
    EXPECT_EQ(attribution->revenues[0].impressionJson, "{\"a\":1}");
    bool logged = k.impressionEvent != nullptr;
    ASSERT_EQ(attribution->events.size(), logged ? 1u : 0u) << label;
    if (logged) {
      const services::AttributionEvent& e = attribution->events[0];
      // The token of the format: "ti", "tr" or "tb" after the event's first letter.
      EXPECT_EQ(e.token, std::string("t") + k.impressionEvent[0]);
      EXPECT_EQ(e.revenue, 0.25);
      EXPECT_EQ(e.currency, "USD");
      ASSERT_EQ(e.callbackParameters.size(), 3u);
      EXPECT_EQ(e.callbackParameters[0], (std::pair<std::string, std::string>{"network", "net"}));
      EXPECT_EQ(e.callbackParameters[1], (std::pair<std::string, std::string>{"placement_id", "pl"}));
      const EventBase* impression = w.server->Last(k.impressionEvent);
      ASSERT_NE(impression, nullptr) << label;
      EXPECT_EQ(impression->Kind(), "ImpressionEvent");
      // The facade remembers the place of the last rewarded show, "shop", and it must appear on
      // rewarded impressions alone, although that show came before the impression in every row.
      EXPECT_EQ(impression->Data("rewarded_place"), std::string(k.impressionEvent) == "rewarded_impression" ? "shop" : "");
    }
    int impressionEvents = 0;
    for (const EventBase& e : w.server->events) impressionEvents += e.Kind() == "ImpressionEvent";
    EXPECT_EQ(impressionEvents, logged ? 1 : 0) << label;
    EXPECT_EQ(ltvRevenues, k.recognised ? std::vector<double>{0.25} : std::vector<double>{}) << label;
    int sessionAfter = analytics->SessionInterCount + analytics->SessionRewardedCount + analytics->SessionBannerCount;
    EXPECT_EQ(sessionAfter - sessionBefore, k.recognised ? 1 : 0) << label;
    EXPECT_EQ(triggerRuns, k.triggerRuns) << label;
    EXPECT_EQ(w.server->Last("unknown_impression") != nullptr, !k.recognised) << label;
    EXPECT_EQ(w.game.Log().Contains(engine::LogLevel::Info, "Unknown impression: {\"a\":1}"), !k.recognised) << label;
  }
  AdsWorld w;
  auto attribution = std::make_shared<services::FakeAttribution>();
  services::Kits::Current().SetAttribution(attribution);
  // The check on the JSON text comes ahead of the revenue report, so a "Banner" impression without
  // it logs an error and sends nothing, even though its format is known.
  w.ads->OnMediationImpressionTracked("x", services::ImpressionData{"Banner", {}, "", "", ""});
  EXPECT_TRUE(w.game.Log().Contains(engine::LogLevel::Error, "Impression JSON Representation is null or empty!"));
  EXPECT_TRUE(attribution->revenues.empty());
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
    // A wait can end only on a frame, so the measured time may overshoot; the tolerance of 1/30
    // second allows for that.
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
  // Five requests have gone out by now, which makes `before` 4. The failure and the expiry must
  // share one pending wait and bring the total to 6, `before + 2`; two separate waits would make
  // it 7.
  w.kit->InterstitialFailed.Invoke("inter-1", "no fill");
  w.kit->InterstitialExpired.Invoke("inter-1");
  // Longer than any wait reached here, since even ln 5 is only 1.61 seconds, so a surplus request
  // would have shown up.
  w.game.StepSeconds(3);
  EXPECT_EQ(requestCount(), before + 2);
  // Time scale 0 stalls the wait.
  w.kit->InterstitialFailed.Invoke("inter-1", "no fill");
  engine::Time::SetTimeScale(0);
  w.game.StepSeconds(5);
  EXPECT_EQ(requestCount(), before + 2);
  // The wait was held and not cancelled: once time runs again the seventh request goes out,
  // `before + 3`.
  engine::Time::SetTimeScale(1);
  w.game.StepSeconds(3);
  EXPECT_EQ(requestCount(), before + 3);
  ad.Destroy();
}

// The result is settled at the close or at a failure to play, and it is true only if the reward
// came before that. A reward arriving after the close comes too late and must not cause a second
// call.
TEST(AdObjects, RewardedCompletionTable) {
  struct Case {
    std::vector<const char*> events;
    bool expected;
  };
  const Case cases[] = {{{"reward", "close"}, true}, {{"close"}, false}, {{"failplay"}, false}, {{"close", "reward"}, false}};
  auto send = [](services::FakeMediation& kit, const std::string& unit, const std::string& event) {
    if (event == "reward") kit.RewardedReceivedReward.Invoke(unit, "c", 1);
    if (event == "close") kit.RewardedClosed.Invoke(unit);
    if (event == "failplay") kit.RewardedFailedToPlay.Invoke(unit, "broken");
  };
  for (const Case& k : cases) {
    std::string label = std::to_string(k.events.size()) + " events, first " + k.events[0];
    AdsWorld w;
    MediatedRewardedAd ad("rewarded-1", true);
    w.kit->readyRewarded.insert("rewarded-1");
    w.kit->RewardedLoaded.Invoke("rewarded-1");
    EXPECT_FALSE(ad.IsFetching);
    std::vector<bool> got;
    ad.OnComplete.Add([&](bool ok) { got.push_back(ok); });
    ad.Show();
    w.kit->readyRewarded.clear();  // the kit's video is used up by the show
    // Taken after the show, so the checks below see just the requests caused by the events.
    int requests = w.Count("RequestRewardedVideo rewarded-1");
    // Plays the same sequence for a foreign unit first; it must neither complete this show nor
    // start a new request.
    for (const char* e : k.events) send(*w.kit, "other", e);  // other units change nothing
    EXPECT_TRUE(got.empty()) << label;
    EXPECT_FALSE(ad.IsFetching) << label;
    EXPECT_EQ(w.Count("RequestRewardedVideo rewarded-1"), requests) << label;
    for (const char* e : k.events) send(*w.kit, "rewarded-1", e);
    EXPECT_EQ(got, std::vector<bool>{k.expected}) << label;  // exactly once, with the reward flag
    EXPECT_FALSE(ad.IsLoaded()) << label;
    EXPECT_TRUE(ad.IsFetching) << label;  // the next request went out, once
    EXPECT_EQ(w.Count("RequestRewardedVideo rewarded-1"), requests + 1) << label;
    ad.Destroy();
    w.kit->RewardedClosed.Invoke("rewarded-1");  // nothing reaches a destroyed object
    EXPECT_EQ(got.size(), 1u);
  }
}

TEST(AdObjects, InterstitialCompletionRunsOnceAndRequestsAtOnce) {
  AdsWorld w;
  MediatedInterstitialAd ad("inter-1", true);
  w.kit->readyInterstitials.insert("inter-1");
  // Starts a back-off. If the load did not end it, it would later request an ad while one is
  // already loaded.
  w.kit->InterstitialFailed.Invoke("inter-1", "no fill");  // a pending back-off the load must end
  w.kit->InterstitialLoaded.Invoke("inter-1");
  EXPECT_TRUE(ad.IsLoaded());
  EXPECT_FALSE(ad.BackoffRunning());
  int completes = 0;
  ad.OnComplete.Add([&] { ++completes; });
  // The weights 1 and 10 make 11 only when each listener runs exactly once.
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
  // The completion stays used up after the first close, but the object still asks for another ad.
  w.kit->InterstitialDismissed.Invoke("inter-1");
  EXPECT_EQ(completes, 11);
  // Long enough for a delayed request to go out, and for an unwanted extra one to be noticed.
  w.game.StepSeconds(2);
  EXPECT_EQ(w.Count("RequestInterstitial inter-1"), requests + 2);  // the second close requested once more
  ad.Destroy();
  // A destroyed object no longer hears the kit, so this load must not mark it as loaded.
  w.kit->InterstitialLoaded.Invoke("inter-1");
  EXPECT_FALSE(ad.IsLoaded());
}

// A stepback config that is all defaults has the error code -1 and is not passed on, while one
// with code 0 reaches the Android bridge exactly once, as JSON text.
TEST(StepbackHandOff, DefaultsAreNotHandedOverAndUsableOnesAreOnce) {
  AdsWorld w;
  // A new bridge in place of the fixture's, kept in a local so that its recorded calls can be
  // read.
  auto bridge = std::make_shared<services::FakeAndroidBridge>();
  services::Kits::Current().SetAndroid(bridge);
  StepbackConfig empty = json::FromJsonText<StepbackConfig>("{}");
  EXPECT_EQ(empty.ErrorCode, -1);
  EXPECT_EQ(empty.AdmobMaxPlacementsCount, 100);
  // Comparing the serialized texts covers all the fields at once, including those added later if
  // they are serialized.
  EXPECT_EQ(StepbackConfigJson(empty), StepbackConfigJson(StepbackConfig{}));  // every key defaulted
  // Keys that are present override their defaults, unknown keys are skipped, and everything else
  // keeps its default.
  StepbackConfig odd = json::FromJsonText<StepbackConfig>(R"({"error_code":0,"no_such_key":5,"ad_timeout":7})");
  EXPECT_EQ(odd.ErrorCode, 0);
  EXPECT_EQ(odd.AdTimeout, 7);
  EXPECT_EQ(odd.BannerStepback, StepbackConfig{}.BannerStepback);
  EXPECT_FALSE(HandOffStepbackConfig(empty, true));
  EXPECT_TRUE(bridge->waterfallInits.empty());

  StepbackConfig full;
  full.ErrorCode = 0;
  full.BannerStepback = 3;
  full.ExcludeNetworks = {"a", "b"};
  std::string text = StepbackConfigJson(full);
  Json parsed = Json::parse(text);
  // The key order is part of what is checked, and it is not alphabetical, so `Json` has to keep
  // insertion order. A new field must be added here at the position where it is written.
  const std::vector<std::string> order = {
      "error_code", "banner_stepback", "interstitial_stepback", "rewarded_stepback", "banner_stepback_after_scan",
      "interstitial_stepback_after_scan", "rewarded_stepback_after_scan", "enable_stepback", "send_kit_events",
      "reset_timer", "banner_admob_stepdown", "interstitial_admob_stepdown", "rewarded_admob_stepdown",
      "banner_admob_stepup", "interstitial_admob_stepup", "rewarded_admob_stepup", "admob_max_placements_count",
      "banner_first_skip", "interstitial_first_skip", "rewarded_first_skip", "banner_first_skip_admob",
      "interstitial_first_skip_admob", "rewarded_first_skip_admob", "banner_first_scan_general",
      "interstitial_first_scan_general", "rewarded_first_scan_general", "banner_first_scan_network",
      "interstitial_first_scan_network", "rewarded_first_scan_network", "is_user_lat", "banner_lat_restricted_networks",
      "interstitial_lat_restricted_networks", "rewarded_lat_restricted_networks", "exclude_networks", "ad_timeout"};
  std::vector<std::string> keys;
  for (auto it = parsed.begin(); it != parsed.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, order);
  EXPECT_EQ(parsed["banner_stepback"], 3);
  // Reading the text back and writing it again must give identical text, so no field may be lost
  // or change form on the way.
  EXPECT_EQ(StepbackConfigJson(json::FromJsonText<StepbackConfig>(text)), text);
  EXPECT_TRUE(HandOffStepbackConfig(full, true));
  ASSERT_EQ(bridge->waterfallInits.size(), 1u);
  EXPECT_EQ(bridge->waterfallInits[0].configJson, text);
}

}  // namespace
}  // namespace zorvat
