// The analytics core: launches, level clocks, counters, sampling, transport choice and the mirror.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Engine.h"
#include "sdk/analytics/AnalyticsServerHttpImpl.h"
#include "sdk/analytics/AnalyticsServergRPCImpl.h"
#include "sdk/analytics/ZorvatAnalytics.h"
#include "sdk/analytics/testing/AnalyticsTestSupport.h"
#include "sdk/config/Constants.h"
#include "sdk/config/Log.h"
#include "sdk/config/PreferencesStorage.h"
#include "sdk/net/ServiceEndpoints.h"
#include "services/Kits.h"
#include "services/android/AndroidBridge.h"

namespace zorvat {
namespace {

using engine::testing::TestGame;
using testing::AnalyticsApp;
using testing::AnalyticsContent;
using testing::CapturingServer;
using testing::LoopbackPeer;
using namespace std::chrono_literals;

// One launch of the game with the analytics core and a capturing transport.
struct Launch {
  // Builds a running game with fake kits and a loaded game config, but leaves
  // ZorvatAnalytics::Init to the test, so a test can also look at the state before it.
  explicit Launch(const std::string& dataDir = {}, const std::string& version = "2.3.4", bool usePush = false)
      : game(AnalyticsContent(usePush), AnalyticsApp(dataDir, version)) {
    Log::SetLogLevel(LogLevel::Debug);
    services::Kits::Current().SetAndroid(std::make_shared<services::FakeAndroidBridge>());
    kit = std::make_shared<services::FakeAnalyticsKit>();
    services::Kits::Current().SetAnalytics(kit);
    ZorvatGameConfig::Instance().Init();
    analytics = ZorvatAnalytics::Instance();
    server = std::make_shared<CapturingServer>();
    // Init would otherwise choose a transport from the config; with one installed here it keeps
    // it, and the test reads the sent events from server.
    analytics->SetAnalyticsServer(server);
  }
  // Looks at the latest event of the type. A missing event gives a marker text instead of a null
  // dereference, so the failed expectation shows what went wrong.
  std::string Data(const std::string& type, const std::string& key) const {
    const EventBase* e = server->Last(type);
    return e ? e->Data(key) : "<no event>";
  }

  // Declared first, so it is built before the other members and destroyed after them; analytics is
  // a plain pointer that must not be used once the game is gone.
  TestGame game;
  std::shared_ptr<services::FakeAnalyticsKit> kit;
  ZorvatAnalytics* analytics = nullptr;
  std::shared_ptr<CapturingServer> server;
};

// Three launches share one data folder. The inner scopes destroy each game before the next one
// starts, so what carries over has to come from the preferences file.
TEST(AnalyticsLaunches, FirstOpenThenSessionsThenAppUpdateOverAReopenedPreferencesFile) {
  testing::TempDir dir;
  std::string userId;
  {
    Launch launch(dir.path);
    launch.analytics->Init();
    EXPECT_EQ(launch.server->Types(), (std::vector<std::string>{"first_open", "session_start"}));
    EXPECT_EQ(launch.Data("session_start", "session_number"), "1");
    EXPECT_EQ(launch.Data("first_open", "first_open_time"), std::to_string(launch.analytics->UserData->FirstTouchTimestamp));
    EXPECT_TRUE(launch.analytics->IsFirstSession);
    // Copied out because the record goes away with this launch, and the next one must show the
    // same id.
    userId = *launch.analytics->UserData->UserId;
    EXPECT_TRUE(launch.game.Log().Contains(engine::LogLevel::Info, "Initializing Analytics. IsFirstSession: True Sessions: 1"));
  }
  {
    Launch launch(dir.path);
    launch.analytics->Init();
    launch.analytics->Init();  // once per launch
    // The whole list is compared, so this also shows that the second Init sent nothing and that
    // first_open is not repeated.
    EXPECT_EQ(launch.server->Types(), (std::vector<std::string>{"session_start"}));
    EXPECT_EQ(launch.Data("session_start", "session_number"), "2");
    EXPECT_EQ(*launch.analytics->UserData->UserId, userId);
  }
  {
    // The stored version is still 2.3.4, so the difference produces app_update ahead of
    // session_start.
    Launch launch(dir.path, "2.4.0");
    launch.analytics->Init();
    EXPECT_EQ(launch.server->Types(), (std::vector<std::string>{"app_update", "session_start"}));
    EXPECT_EQ(launch.Data("app_update", "from"), "2.3.4");
    EXPECT_EQ(launch.Data("app_update", "to"), "2.4.0");
    EXPECT_EQ(launch.Data("session_start", "session_number"), "3");
    // The stored version has moved on, which is what a later launch compares against.
    EXPECT_EQ(PreferencesStorage::Instance().GetString(Constants::AppVersion), "2.4.0");
  }
}

TEST(AnalyticsLaunches, UnreadableUserRecordIsKeptAsideAndAFreshOneStartsItsFirstSession) {
  testing::TempDir dir;
  {
    TestGame game(AnalyticsContent(), AnalyticsApp(dir.path));
    // Planted by a separate game that ends with this scope, so the Launch below meets the broken
    // text when it first loads the record.
    PreferencesStorage::Instance().SetString(Constants::AnalyticsData, "{broken");
  }
  Launch launch(dir.path);
  // Checked before Init: a fresh record already exists at this point, and later expectations
  // dereference it.
  ASSERT_TRUE(launch.analytics->UserData);
  EXPECT_EQ(launch.analytics->UserData->AmountSession, 1);
  EXPECT_EQ(launch.analytics->UserData->UserId->size(), 36u);
  // The original text survives unchanged under the key with a suffix, so replacing the record
  // loses nothing.
  EXPECT_EQ(PreferencesStorage::Instance().GetString(std::string(Constants::AnalyticsData) + ".Unreadable"), "{broken");
  // A new user id, so the server must see that user's first open and first session.
  EXPECT_TRUE(launch.analytics->IsFirstSession);
  launch.analytics->Init();
  EXPECT_EQ(launch.server->Types(), (std::vector<std::string>{"first_open", "session_start"}));
  EXPECT_EQ(launch.Data("session_start", "session_number"), "1");
  // Still 1 after Init, so the session counted when the record was created is not counted again.
  EXPECT_EQ(launch.analytics->UserData->AmountSession, 1);
}

TEST(AnalyticsLevels, DurationsSubtractOnlyTheLastBackgroundSpan) {
  // Engine goes through the game's pause handling, Native calls the methods meant for platform
  // notices directly. Both routes have to keep the same background clock.
  enum class Notice { Engine, Native };
  struct Case {
    const char* name;
    std::vector<std::pair<bool, std::chrono::seconds>> steps;  // (in background, length)
    Notice notice;
    float expected;
  };
  // The expected value is the total time less the last background span: 30 - 10 = 20, then 5 + 10
  // + 5 + 5 + 5 = 30 less 5 = 25, and 12 with nothing to subtract.
  const Case cases[] = {
      {"10 s of 30 in the background", {{false, 10s}, {true, 10s}, {false, 10s}}, Notice::Engine, 20},
      {"two spans, only the last counts", {{false, 5s}, {true, 10s}, {false, 5s}, {true, 5s}, {false, 5s}}, Notice::Native, 25},
      {"no background", {{false, 12s}}, Notice::Engine, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new launch for each case, so clocks and counters do not leak from one to the next.
    Launch launch;
    launch.analytics->Init();
    launch.analytics->LogLevelEvent(0, "L1", LevelStatus::Start, std::nullopt);
    for (auto [background, length] : c.steps) {
      if (background) {
        if (c.notice == Notice::Engine) launch.game.Pause(true); else launch.analytics->OnApplicationResign();
        // The clock is moved by hand between the two notices, so the span is exact and the test
        // does not wait in real time.
        launch.game.Clock().Advance(length);
        if (c.notice == Notice::Engine) launch.game.Pause(false); else launch.analytics->ApplicationWillEnterForeground();
      } else {
        launch.game.Clock().Advance(length);
      }
    }
    // No time is passed in, so the duration has to come from the core's own level clock.
    launch.analytics->LogLevelEvent(0, "L1", LevelStatus::Fail, std::nullopt);
    // The duration travels as text and is parsed back to a float, hence a tolerance instead of
    // equality.
    EXPECT_NEAR(std::stof(launch.Data("level_event", "duration")), c.expected, 0.05);
  }
}

TEST(AnalyticsLevels, ForegroundWithoutBackgroundKeepsTheDurationRight) {
  Launch launch;
  launch.analytics->Init();
  launch.analytics->LogLevelEvent(0, "L1", LevelStatus::Start, std::nullopt);
  launch.game.Clock().Advance(10s);
  // No background notice came before this one, so there is no span to subtract and the full 10 + 5
  // = 15 seconds must remain.
  launch.analytics->ApplicationWillEnterForeground();
  launch.game.Clock().Advance(5s);
  launch.analytics->LogLevelEvent(0, "L1", LevelStatus::Fail, std::nullopt);
  EXPECT_NEAR(std::stof(launch.Data("level_event", "duration")), 15, 0.05);
  // The transport still hears the foreground notice, as a single false with no true before it.
  EXPECT_EQ(launch.server->pauses, std::vector<bool>{false});
}

TEST(AnalyticsLevels, CountsTravelWithTheEventsAndTheMirror) {
  Launch launch;
  launch.analytics->Init();
  // Progress follows the play count, not the 0 passed in: the failed attempt raises it to 1, the
  // second start leaves it there, and the success below raises it to 2.
  launch.analytics->LogLevelEvent(0, "Mod8", LevelStatus::Start, std::nullopt);
  launch.analytics->LogLevelEvent(0, "Mod8", LevelStatus::Fail, std::nullopt);
  launch.analytics->LogLevelEvent(0, "Mod8", LevelStatus::Start, std::nullopt);
  // A start event carries a zero duration.
  EXPECT_EQ(launch.Data("level_event", "duration"), "0");
  EXPECT_EQ(launch.Data("level_event", "progress"), "1");
  // Uses the integer overload. The transport receives the level as the text 9, while the mirror
  // below receives it as an integer.
  launch.analytics->LogLevelEvent(0, 9, LevelStatus::Success, std::nullopt, {{"stars", 3}});
  const EventBase* success = launch.server->Last("level_event");
  EXPECT_EQ(success->Data("level"), "9");
  EXPECT_EQ(success->Data("progress"), "2");
  EXPECT_EQ(success->Data("play_count"), "2");
  EXPECT_EQ(success->Data("status"), "1");
  EXPECT_EQ(success->Data("stars"), "3");
  // A success moves both the counter of this session and the total in the stored user record.
  EXPECT_EQ(launch.analytics->SessionCompletedLevelCount, 1);
  EXPECT_EQ(launch.analytics->UserData->SuccessfulLevels, 1);

  const services::KitEvent& mirrored = launch.kit->events.back();
  EXPECT_EQ(mirrored.name, "level_event");
  // Four fixed parameters come first, and the extra one is appended after them.
  ASSERT_EQ(mirrored.parameters.size(), 5u);
  // std::get throws if the variant holds another type, so these lines check the parameter's type
  // along with its value.
  EXPECT_EQ(std::get<int64_t>(mirrored.parameters[0].value), 2);  // progress = play count
  EXPECT_EQ(std::get<int64_t>(mirrored.parameters[1].value), 9);
  EXPECT_EQ(mirrored.parameters[3].name, "duration");
  EXPECT_EQ(mirrored.parameters[4].name, "stars");
}

// Init is left out on purpose: level bookkeeping and the mirror work without it, while the
// background and ad notices further down are ignored.
TEST(AnalyticsLevels, BeforeInitCountersMoveAndTheMirrorHearsButNothingIsSent) {
  Launch launch;
  // Replace the capturing transport with the no-op one the core starts with.
  auto noop = std::make_shared<AnalyticsServerDefaultImpl>();
  launch.analytics->SetAnalyticsServer(noop);
  launch.analytics->LogLevelEvent(0, "L1", LevelStatus::Success, std::nullopt);
  // One success counts as one play and one successful level.
  EXPECT_EQ(launch.analytics->UserData->PlayCount, 1);
  EXPECT_EQ(launch.analytics->UserData->SuccessfulLevels, 1);
  EXPECT_EQ(launch.kit->events.size(), 1u);

  launch.analytics->HandleApplicationOnBackground(true);
  launch.analytics->OnImpression(AdUnitType::Banner);
  launch.analytics->OnImpressionRequested(AdUnitType::Interstitial);
  // Zero here, and in the two counters below, shows that the three notices left no trace.
  EXPECT_EQ(launch.analytics->_lastAppWentIntoBackgroundTime, 0);
  EXPECT_EQ(launch.analytics->SessionBannerCount, 0);
  EXPECT_EQ(launch.analytics->SessionMissedInterCount, 0);
}

TEST(AnalyticsAds, ImpressionAndMissBookkeeping) {
  Launch launch;
  launch.analytics->Init();
  launch.analytics->OnImpressionRequested(AdUnitType::Interstitial);  // no ad objects: missed
  launch.analytics->OnImpressionRequested(AdUnitType::Rewarded);
  // The optional has two layers: a value means an interstitial object exists, and true means it is
  // loaded. With both ads ready the next two requests add no miss, so the counts stay at 1.
  launch.analytics->SetAdsState({[] { return true; }, [] { return std::optional<bool>(true); }});
  launch.analytics->OnImpressionRequested(AdUnitType::Interstitial);
  launch.analytics->OnImpressionRequested(AdUnitType::Rewarded);
  EXPECT_EQ(launch.analytics->SessionMissedInterCount, 1);
  EXPECT_EQ(launch.analytics->SessionMissedRewardedCount, 1);

  StepbackAdLoad load;
  load.ad_type = "INTERSTITIAL";
  // The type text in the load report selects which missed count is reported and then cleared. Here
  // it is the interstitial one, so the rewarded count stays at 1.
  launch.analytics->LogAdStatistics(load);
  EXPECT_EQ(launch.Data("ad_load", "missed_count"), "1");  // counted before the reset
  EXPECT_FALSE(launch.server->Last("ad_load")->HasData("first_skip"));
  EXPECT_EQ(launch.analytics->SessionMissedInterCount, 0);
  EXPECT_EQ(launch.analytics->SessionMissedRewardedCount, 1);
  // Clears the missed count by enum type, without sending through LogAdStatistics.
  launch.analytics->OnAdLoad(AdUnitType::Rewarded);
  EXPECT_EQ(launch.analytics->SessionMissedRewardedCount, 0);

  // Rewarded appears twice so that its count differs from the other two and a mix-up between types
  // would show.
  for (AdUnitType t : {AdUnitType::Banner, AdUnitType::Interstitial, AdUnitType::Rewarded, AdUnitType::Rewarded}) {
    launch.analytics->OnImpression(t);
  }
  EXPECT_EQ(launch.analytics->SessionBannerCount, 1);
  EXPECT_EQ(launch.analytics->SessionInterCount, 1);
  EXPECT_EQ(launch.analytics->SessionRewardedCount, 2);
  // Rewarded impressions are also counted in the stored user record, beyond the session counter.
  EXPECT_EQ(launch.analytics->UserData->AmountRewardedImpressions, 2);

  launch.analytics->LogImpression(AdUnitType::Banner, "net", "p1", 0.5, "");
  // Of the two impressions logged here, the banner one carries the engagement time and the
  // rewarded one carries the place instead.
  EXPECT_TRUE(launch.server->Last("banner_impression")->HasData("engagement_time_msec"));
  launch.analytics->LogImpression(AdUnitType::Rewarded, "net", "p2", 0.5, "shop");
  EXPECT_EQ(launch.Data("rewarded_impression", "rewarded_place"), "shop");
  EXPECT_FALSE(launch.server->Last("rewarded_impression")->HasData("engagement_time_msec"));
}

TEST(AnalyticsLaunches, StepbackSamplingResetsAtTheConfiguredSession) {
  testing::TempDir dir;
  // Indexed by session - 1: the flag holds for sessions 1 and 2 and is gone in session 3.
  const bool expected[] = {true, true, false};
  for (int session = 1; session <= 3; ++session) {
    SCOPED_TRACE(session);
    Launch launch(dir.path);
    // Set in the first launch only, and before Init. The later launches see whatever the previous
    // one left in the shared folder.
    if (session == 1) PreferencesStorage::Instance().SetInt(Constants::WasStepbackSamplingUser, 1);
    launch.analytics->Init();
    EXPECT_EQ(launch.analytics->StepbackSamplingUser, expected[session - 1]);
    // The key is removed together with the flag, so the reset outlasts this launch.
    EXPECT_EQ(PreferencesStorage::Instance().HasKey(Constants::WasStepbackSamplingUser), expected[session - 1]);
  }
}

class AnalyticsRemoteTest : public ::testing::Test {
 protected:
  // Points the endpoints at the loopback peer and fetches a config with the given JSON. The ASSERT
  // leaves this helper only, so a failed fetch is reported but does not stop the calling test
  // body.
  void Start(const std::string& data) {
    ServiceEndpoints endpoints = peer.Endpoints();
    endpoints.grpcTarget = "127.0.0.1:1";
    ServiceEndpoints::Set(endpoints);
    ASSERT_TRUE(testing::FetchConfig(peer, launch.game, data));
  }
  // Declared before launch, so the peer is still there while the game is torn down.
  LoopbackPeer peer{testing::kAnalyticsKey};
  Launch launch;
};

TEST_F(AnalyticsRemoteTest, LineItemSamplingAtZeroAndAHundredPercent) {
  // The lowest roll against 0 percent must stay out and the highest, 99, against 100 percent must
  // be in, which fits a roll counting when it is below the percentage: 0 < 0 fails, 99 < 100
  // holds.
  launch.analytics->SetSamplingRoll([] { return 0; });
  Start(R"({"line_item_sampling_percentage":"0"})");
  StepbackFillEvent fill;
  fill.ad_type = "REWARDED_VIDEO";
  launch.analytics->LogLineItemEvent(fill, true);
  EXPECT_FALSE(launch.analytics->SamplingUser);
  // Init was not called, so no launch events blur this count.
  EXPECT_EQ(launch.server->events.size(), 0u);

  launch.analytics->SetSamplingRoll([] { return 99; });
  // A second config in the same launch decides the sampling again.
  ASSERT_TRUE(testing::FetchConfig(peer, launch.game, R"({"line_item_sampling_percentage":"100"})"));
  EXPECT_TRUE(launch.analytics->SamplingUser);
  launch.analytics->LogLineItemEvent(fill, true);
  // The transport gets the normalised type name, while the mirror checked below gets the text as
  // it was reported.
  EXPECT_EQ(launch.Data("line_item_request", "ad_type"), "rewarded");
  ASSERT_FALSE(launch.kit->events.empty());
  EXPECT_EQ(std::get<std::string>(launch.kit->events.back().parameters[0].value), "REWARDED_VIDEO");
  EXPECT_TRUE(launch.game.Log().Contains(engine::LogLevel::Info, "Sampling Percentage 100 You rolled: 99"));
}

TEST(AnalyticsTransport, ProtocolValueChoosesTheTransport) {
  struct Case {
    const char* value;
    const char* expected;
  };
  // An unknown number and a text that is no number both end in the transport that sends nothing.
  const Case cases[] = {{"0", "http"}, {"1", "grpc"}, {"2", "none"}, {"x", "none"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    LoopbackPeer peer{testing::kAnalyticsKey};
    // Launch is not used here, because it installs its own transport and Init would then keep that
    // one.
    TestGame game(AnalyticsContent(), AnalyticsApp());
    ServiceEndpoints endpoints = peer.Endpoints();
    endpoints.grpcTarget = "127.0.0.1:1";
    ServiceEndpoints::Set(endpoints);
    ZorvatGameConfig::Instance().Init();
    // Splices the case's value into the JSON as a string, so 1 gives
    // {"server_implementation_protocol":"1"}.
    ASSERT_TRUE(testing::FetchConfig(peer, game, std::string(R"({"server_implementation_protocol":")") + c.value + "\"}"));
    ZorvatAnalytics* analytics = ZorvatAnalytics::Instance();
    analytics->Init();
    IAnalyticsServer* server = analytics->AnalyticsServer.get();
    // The concrete class is the evidence; a question mark means a transport of none of the three
    // kinds.
    std::string kind = dynamic_cast<AnalyticsServerHttpImpl*>(server)     ? "http"
                       : dynamic_cast<AnalyticsServergRPCImpl*>(server)   ? "grpc"
                       : dynamic_cast<AnalyticsServerDefaultImpl*>(server) ? "none"
                                                                           : "?";
    EXPECT_EQ(kind, c.expected);
    game.Quit();
  }
}

// Runs each operation alone and compares the single mirrored event by name, parameter order, type
// and value.
TEST(AnalyticsMirrorTable, OperationsLogTheirNamedTypedParameters) {
  Launch launch;
  launch.analytics->Init();
  using Value = std::variant<int64_t, double, std::string>;
  using Params = std::vector<std::pair<std::string, Value>>;
  struct Case {
    std::function<void(ZorvatAnalytics&)> call;
    std::string name;
    Params parameters;
  };
  // The numbers and texts all differ, so two swapped fields would show up in the expected ad_load
  // parameters.
  StepbackAdLoad load{"BANNER", 1, 2, 3, true, "n", "li", "c", "p", 99};
  // Booleans have no single form in the mirror: the purchase's valid flag is the integer 1, an
  // extra parameter becomes the text True, and is_lat becomes the text 1. Floats arrive as
  // doubles.
  const std::vector<Case> cases = {
      {[](ZorvatAnalytics& a) { a.LogMarketEvent("coins", 4, 1.5); }, "market",
       {{"type", "coins"}, {"id", int64_t{4}}, {"cost", 1.5}}},
      {[](ZorvatAnalytics& a) { a.LogMarketEvent("coins", std::string("sku"), 1.5); }, "market",
       {{"type", "coins"}, {"id", "sku"}, {"cost", 1.5}}},
      {[](ZorvatAnalytics& a) { a.LogInAppPurchase("gems", "EUR", 2.0, true); }, "iap",
       {{"product", "gems"}, {"currency", "EUR"}, {"price", 2.0}, {"valid", int64_t{1}}}},
      {[](ZorvatAnalytics& a) { a.LogGenericEvent("hello"); }, "hello", {}},
      {[](ZorvatAnalytics& a) { a.LogGenericEventWithParams("p", {{"i", 1}, {"f", 0.5f}, {"b", true}}); }, "p",
       {{"i", int64_t{1}}, {"f", 0.5}, {"b", "True"}}},
      {[](ZorvatAnalytics& a) { a.LogImpression(AdUnitType::Rewarded, "net", "pl", 0.25, ""); }, "rewarded_impression",
       {{"network", "net"}, {"revenue", 0.25}, {"placement_id", "pl"}}},
      {[](ZorvatAnalytics& a) { a.LogImpression(AdUnitType::Interstitial, "net", "pl", 0.25, "shop"); },
       "interstitial_impression", {{"network", "net"}, {"revenue", 0.25}, {"placement_id", "pl"}}},
      {[](ZorvatAnalytics& a) { a.LogAdRequest(AdUnitType::Banner); }, "ad_request", {{"type", "banner"}}},
      {[](ZorvatAnalytics& a) { a.LogMissedOpportunity(AdUnitType::Rewarded); }, "missed_opportunity",
       {{"type", "rewarded"}}},
      {[load](ZorvatAnalytics& a) { a.LogAdStatistics(load); }, "ad_load",
       {{"type", "banner"}, {"load_time", int64_t{99}}, {"stepback", int64_t{1}}, {"previous_fill_index", int64_t{3}},
        {"fill_index", int64_t{2}}, {"is_lat", "1"}, {"network", "n"}, {"line_item_name", "li"},
        {"current_floor", "c"}, {"previous_floor", "p"}, {"sampled", "0"}}},
      {[](ZorvatAnalytics& a) { a.LogCrossPromoClick("g", "G", "c"); }, "cross_promo_click",
       {{"game_id", "g"}, {"game_name", "G"}, {"creative", "c"}}},
      {[](ZorvatAnalytics& a) { a.LogRateUsChoice(2, 7, false); }, "rate_us_choice",
       {{"showed_session", int64_t{2}}, {"showed_level", int64_t{7}}, {"choice", int64_t{0}}}},
      {[](ZorvatAnalytics& a) { a.LogLevelEvent(0, "L", LevelStatus::Start, std::nullopt); }, "level_event",
       {{"progress", int64_t{0}}, {"level", "L"}, {"status", int64_t{2}}, {"duration", 0.0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared before the call, so the size check below counts this operation's events alone.
    launch.kit->events.clear();
    c.call(*launch.analytics);
    ASSERT_EQ(launch.kit->events.size(), 1u);
    EXPECT_EQ(launch.kit->events[0].name, c.name);
    Params seen;
    for (const auto& p : launch.kit->events[0].parameters) seen.emplace_back(p.name, p.value);
    // Variant equality needs the same alternative as well as the same value, so an integer 1 does
    // not match a double 1.0.
    EXPECT_EQ(seen, c.parameters);
  }
  launch.kit->events.clear();
  // One market click gives two mirrored events but a single one on the transport, so the two sides
  // are counted separately.
  size_t sent = launch.server->events.size();
  launch.analytics->LogMarketClick();
  EXPECT_EQ(launch.kit->events.size(), 2u);
  EXPECT_EQ(launch.server->events.size(), sent + 1);
  launch.analytics->LogAdExpiredEvent(AdExpiredEvent(AdExpired{}));
  EXPECT_EQ(launch.kit->events.size(), 2u);  // not mirrored
}

TEST(AnalyticsMirrorPush, TokenNoticeBecomesAnEventOnlyWithPushNotifications) {
  for (bool usePush : {false, true}) {
    SCOPED_TRACE(usePush);
    Launch launch({}, "2.3.4", usePush);
    launch.analytics->Init();
    // Init has already sent its launch events, so the transport is measured as a difference.
    size_t before = launch.server->events.size();
    launch.kit->TokenReceived.Invoke("token-1");
    launch.kit->MessageReceived.Invoke("message-1");
    // Two notices are raised but one event is expected with push enabled: the token becomes an
    // event and the message does not.
    size_t expected = usePush ? 1 : 0;
    EXPECT_EQ(launch.server->events.size() - before, expected);
    EXPECT_EQ(launch.kit->events.size(), expected);
    if (usePush) {
      EXPECT_EQ(launch.server->events.back().EventType(), "fcm_token_received");
      EXPECT_EQ(launch.kit->events.back().name, "fcm_token_received");
    }
  }
}

}  // namespace
}  // namespace zorvat
