// The start-up chain end to end against the loopback peers, its failure paths and its guards.
#include <gtest/gtest.h>

#include "engine/core/time/Time.h"
#include "sdk/analytics/ZorvatAnalytics.h"
#include "sdk/analytics/testing/TrackerPeer.h"
#include "sdk/config/Constants.h"
#include "sdk/config/PreferencesStorage.h"
#include "sdk/config/RootTestSupport.h"
#include "sdk/consent/GDPR.h"
#include "engine/testing/UiDriver.h"

namespace zorvat {
namespace {

using testing::ConsentAnswer;
using testing::PeerPaths;
using testing::RootWorld;

// Boots a test world whose web peers answer on loopback, steps the start-up chain frame by frame
// and checks the order of the requests, what reaches the ad kit and how the chain ends when things
// fail. A test sets the peer answers and fakes, calls Boot, then calls Root().Init() unless
// automatic start is on. RunUntilKitStarted, RunUntilTailDone and StepUntilReal do the waiting,
// and FinishKitStart completes a kit start already under way. Order is judged by positions in the
// peer's request list. FirstEventIndex looks inside the analytics bodies, and SentIndex reads the
// log where arrival order proves nothing.
TEST(StartupChain, RunsEveryStepInOrderAndStartsAds) {
  RootWorld w;
  w.ServeAll(R"({"stepback_config_id":"3"})", ConsentAnswer(false, false, false));
  // The remote value 7 differs from the configuration's 3, so the id in the later request shows
  // which source won.
  w.remote->active["sb"] = "7";
  w.Boot();
  // DisableAutoInit: nothing moves before the shell's call.
  w.game.Step(5);
  EXPECT_EQ(w.advertisingId->requests, 0);
  EXPECT_EQ(w.peer.RequestCount(), 0u);

  w.Root().Init();
  ASSERT_TRUE(w.RunUntilKitStarted());
  ASSERT_TRUE(w.FinishKitStart());

  int config = w.FirstIndex(PeerPaths::Configuration);
  int install = w.FirstIndex(PeerPaths::Install);
  int analytics = w.FirstIndex(PeerPaths::Analytics);
  int consent = w.FirstIndex(PeerPaths::GetConsent);
  int stepback = w.FirstIndex(PeerPaths::Stepback);
  // Only the first index needs a lower bound. Each of the next three must be greater than the one
  // before, so they cannot be negative either.
  ASSERT_GE(config, 0);
  EXPECT_LT(config, install);
  EXPECT_LT(install, consent);
  EXPECT_LT(consent, stepback);
  // Analytics requests run beside the chain, so only their arrival is checked here and not their
  // place in it.
  EXPECT_GE(analytics, 0);
  auto types = w.peer.AnalyticsEventTypes();
  EXPECT_NE(std::find(types.begin(), types.end(), "session_start"), types.end());

  // The stepback request asked for the remote override's id, and its answer reached the waterfall once.
  auto requests = w.peer.Requests();
  // The search runs over a local copy of the requests, so the iterator stays valid whatever the
  // peer receives later.
  auto it = std::find_if(requests.begin(), requests.end(), [](auto& r) { return r.path == PeerPaths::Stepback; });
  ASSERT_NE(it, requests.end());
  ASSERT_TRUE(it->decrypted.has_value());
  // The remote value was the text "7" but the request must carry a bare number, so this also
  // checks the conversion.
  EXPECT_NE(it->decrypted->find(R"("config_id":7)"), std::string::npos) << *it->decrypted;
  ASSERT_EQ(w.android->waterfallInits.size(), 1u);
  EXPECT_NE(w.android->waterfallInits[0].configJson.find("\"error_code\":0"), std::string::npos);

  // The install registration carries the advertising id and "android".
  auto ga = std::find_if(requests.begin(), requests.end(), [](auto& r) { return r.path == PeerPaths::Install; });
  ASSERT_TRUE(ga->decrypted.has_value());
  auto body = Json::parse(*ga->decrypted);
  EXPECT_EQ(body["a"], "ad-42");
  EXPECT_EQ(body["os"], "android");
  EXPECT_EQ(body["idfv"], "device-9");
  // The keys are compared as a list, which pins their order as well as their names. The expected
  // order is not alphabetical, so it holds only while Json keeps members in the order they were
  // sent.
  EXPECT_EQ(std::vector<std::string>({"idfv", "bundle_id", "fot", "a", "os"}),
            [&] {
              std::vector<std::string> keys;
              for (auto& [k, v] : body.items()) keys.push_back(k);
              return keys;
            }());

  EXPECT_EQ(w.mediation->started->adUnitId, "banner-1");
  EXPECT_TRUE(w.Has("Advertising ID Callback ad-42 LAT: False"));
  EXPECT_TRUE(w.Has("Initializing Zorvat SDK v3.0.6"));
  // No consent screen is answered in this test: where consent is not needed, the ads consent
  // counts as given.
  EXPECT_TRUE(w.Has("GDPR Completed. Needs Consent: False Ads Consent: True"));
  EXPECT_TRUE(w.Has("Using stepback"));
  EXPECT_EQ(w.social->inits, 1);
}

// Where the first analytics request carrying `type` arrived, or -1.
int FirstEventIndex(const testing::LoopbackPeer& peer, const std::string& type) {
  auto requests = peer.Requests();
  for (size_t i = 0; i < requests.size(); ++i) {
    // A request whose body did not decrypt is skipped, which also keeps the dereference on the
    // next line valid.
    if (requests[i].path != PeerPaths::Analytics || !requests[i].decrypted) continue;
    // The closing quote is part of the search, so "session" would not match an event named
    // "session_start". The search expects compact JSON, with no space after the colon.
    if (requests[i].decrypted->find("\"event_type\":\"" + type + "\"") != std::string::npos) return static_cast<int>(i);
  }
  return -1;
}

// Where the SDK's log first says it sent a request to `path`, or -1.
int SentIndex(RootWorld& w, const std::string& path) {
  auto lines = w.game.Log().Captured();
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& m = lines[i].message;
    // The full stop after the path marks its end in the log line, so a longer path that merely
    // begins with this one does not match.
    if (m.find("request to ") != std::string::npos && m.find(path + ".") != std::string::npos) return static_cast<int>(i);
  }
  return -1;
}

// The demonstration: every peer up, consent needed; the player accepts privacy, age and ads on the
// first screen; the stepback answer reaches the waterfall once and the ads start. A second run
// sends analytics over gRPC (protocol 1).
TEST(StartupChain, DemonstrationThroughTheConsentScreens) {
  for (bool grpc : {false, true}) {
    SCOPED_TRACE(grpc ? "protocol 1" : "protocol 0");
    // Declared before the world and so destroyed after it: the world's endpoints may point at this
    // tracker until the world is gone.
    testing::TrackerPeer tracker;
    RootWorld w;
    engine::testing::UiDriver ui(w.game);
    w.ServeAll(grpc ? R"({"stepback_config_id":"3","server_implementation_protocol":"1"})" : R"({"stepback_config_id":"3"})",
               ConsentAnswer(true, false, false));
    w.remote->active["sb"] = "7";
    if (grpc) testing::UsePlainTracker(tracker, w.endpoints);
    w.Boot();
    w.Root().Init();
    // The condition also does work: it answers the advertising id request as soon as one is
    // pending, because nothing else in this loop does.
    ASSERT_TRUE(testing::StepUntilReal(w.game, [&] {
      if (w.advertisingId->Pending() > 0) w.advertisingId->Answer();
      return ui.IsVisible("GDPRInitialScreen");
    }));
    // The chain waits for the player.
    w.game.Step(10);
    EXPECT_EQ(w.peer.CountOf(PeerPaths::Stepback), 0u);
    EXPECT_FALSE(w.mediation->started.has_value());
    // The start button comes last, since the three choices have to be made before it confirms
    // them.
    for (const char* name : {"InitialPrivacyToggle", "InitialAgeToggle", "InitialAdsToggle", "InitialStartButton"}) {
      EXPECT_TRUE(ui.Tap(name)) << name;
    }
    ASSERT_TRUE(w.RunUntilKitStarted());
    ASSERT_TRUE(w.FinishKitStart());
    // The choice is posted while the chain goes on, so it may still be on its way.
    ASSERT_TRUE(testing::StepUntilReal(w.game, [&] { return w.peer.CountOf(PeerPaths::SetConsent) > 0; }));

    int config = w.FirstIndex(PeerPaths::Configuration);
    int install = w.FirstIndex(PeerPaths::Install);
    int getConsent = w.FirstIndex(PeerPaths::GetConsent);
    int setConsent = w.FirstIndex(PeerPaths::SetConsent);
    int stepback = w.FirstIndex(PeerPaths::Stepback);
    ASSERT_GE(config, 0);
    EXPECT_LT(config, install);
    EXPECT_LT(install, getConsent);
    // The choice is recorded on the server while the chain goes on, so the two may cross.
    EXPECT_LT(getConsent, setConsent);
    EXPECT_LT(getConsent, stepback);
    if (grpc) {
      // With protocol 1 the events must not touch the HTTP path at all, so the session start is
      // looked for at the tracker instead.
      EXPECT_EQ(w.peer.CountOf(PeerPaths::Analytics), 0u);
      ASSERT_TRUE(testing::StepUntilReal(w.game, [&] {
        auto types = tracker.EventTypes();
        return std::find(types.begin(), types.end(), "session_start") != types.end();
      }));
    } else {
      // The event may arrive after the kit has started. Without this wait the index could still be
      // -1 and the comparison with the install request would fail.
      ASSERT_TRUE(testing::StepUntilReal(w.game, [&] { return FirstEventIndex(w.peer, "session_start") >= 0; }));
      int sessionStart = FirstEventIndex(w.peer, "session_start");
      EXPECT_LT(install, sessionStart);
      // Analytics events and the consent read travel side by side, so their arrival may cross; the
      // SDK sent the analytics events first.
      ASSERT_GE(SentIndex(w, PeerPaths::Analytics), 0);
      EXPECT_LT(SentIndex(w, PeerPaths::Analytics), SentIndex(w, PeerPaths::GetConsent));
    }
    EXPECT_TRUE(w.Has("GDPR Completed. Needs Consent: True Ads Consent: True"));
    EXPECT_TRUE(w.Has("Granted ads consent"));
    EXPECT_EQ(w.android->waterfallInits.size(), 1u);
    // Searching backwards from position 0 can match only at the very beginning, so this counts the
    // calls that begin with "Start ".
    EXPECT_EQ(std::count_if(w.mediation->calls.begin(), w.mediation->calls.end(),
                            [](auto& c) { return c.rfind("Start ", 0) == 0; }),
              1);
    ASSERT_NE(ZorvatAds::Instance().Interstitial(), nullptr);
    ASSERT_NE(ZorvatAds::Instance().Rewarded(), nullptr);
  }
}

TEST(StartupChain, ProtocolOneSendsTheEventsOverGrpc) {
  testing::TrackerPeer tracker;
  RootWorld w;
  w.ServeAll(R"({"server_implementation_protocol":"1"})");
  testing::UsePlainTracker(tracker, w.endpoints);
  w.Boot();
  w.Root().Init();
  ASSERT_TRUE(w.RunUntilKitStarted());
  ASSERT_TRUE(testing::StepUntilReal(w.game, [&] {
    auto types = tracker.EventTypes();
    return std::find(types.begin(), types.end(), "session_start") != types.end();
  }));
  EXPECT_EQ(w.peer.CountOf(PeerPaths::Analytics), 0u);
  EXPECT_LT(w.FirstIndex(PeerPaths::Install), w.FirstIndex(PeerPaths::GetConsent));
  // The kit's start is completed only now, which shows that the events go out without waiting for
  // it.
  ASSERT_TRUE(w.FinishKitStart());
}

// Every request fails the same way; the chain still ends with the kit started.
TEST(StartupChain, EveryRequestFailingStillStartsAds) {
  enum class Failure { Status500, Stall, Refused, NoEndpointsFile };
  for (Failure failure : {Failure::Status500, Failure::Stall, Failure::Refused, Failure::NoEndpointsFile}) {
    // The trace prints the number of the failure: 0 is Status500, 1 Stall, 2 Refused and 3
    // NoEndpointsFile.
    SCOPED_TRACE(static_cast<int>(failure));
    RootWorld w;
    // The configuration cannot be fetched here, so the remote value supplies the stepback id.
    // Without an id the chain would skip that request and its error line would never be logged.
    w.remote->active["sb"] = "7";
    if (failure == Failure::Status500) w.peer.RouteEverythingElse(testing::Reply{500, "down", false});
    if (failure == Failure::Stall) {
      testing::Reply stall;
      stall.stall = true;
      w.peer.RouteEverythingElse(stall);
      // A stalled request ends only by its timeout, so a short one keeps the whole run of failing
      // steps within the wait below.
      w.endpoints.requestTimeoutMilliseconds = 300;
    }
    if (failure == Failure::Refused) {
      std::string origin = "http://127.0.0.1:" + std::to_string(testing::UnusedPort());
      for (std::string* base : {&w.endpoints.consent, &w.endpoints.configuration, &w.endpoints.analytics,
                                &w.endpoints.install, &w.endpoints.prediction}) {
        *base = origin + base->substr(base->find('/', 8));
      }
    }
    // The desktop without a services file: every request fails before it is sent.
    if (failure == Failure::NoEndpointsFile) w.endpoints = ServiceEndpoints{};
    w.Boot();
    w.Root().Init();
    ASSERT_TRUE(w.RunUntilKitStarted(20));
    // Consent unknown: needed and not given, so the kit is told to run without personalisation.
    EXPECT_TRUE(w.Has("GDPR Completed. Needs Consent: True Ads Consent: False"));
    EXPECT_TRUE(w.Has("Error fetching stepback"));
    ASSERT_TRUE(w.FinishKitStart());
    EXPECT_TRUE(w.Has("Revoked ads consent"));
    // No stepback answer arrived in any of the four cases, so there is no configuration to hand to
    // the waterfall.
    EXPECT_TRUE(w.android->waterfallInits.empty());
  }
}

TEST(StartupChain, VipUserRunsTheChainButNeverStartsAds) {
  RootWorld w;
  w.ServeAll(R"({"stepback_config_id":"3"})");
  w.Boot();
  // Written straight to storage before Init, as if an earlier launch had left it, so the chain has
  // to read the flag for itself.
  PreferencesStorage::Instance().SetInt(Constants::VIPUserKey, 1);
  w.Root().Init();
  // The kit never starts for this user, so waiting for its start would fail; the end of the
  // chain's tail is awaited instead.
  ASSERT_TRUE(w.RunUntilTailDone());
  ASSERT_TRUE(testing::StepUntilReal(w.game, [&] { return w.Has("Not initializing Ads because user is set VIP"); }));
  EXPECT_EQ(w.peer.CountOf(PeerPaths::Stepback), 1u);
  // A few more frames give a wrongly delayed start the chance to show itself.
  w.game.Step(10);
  EXPECT_FALSE(w.mediation->started.has_value());
}

TEST(StartupChain, OfflineAtStartPollsEachRealSecondThenGoesOn) {
  RootWorld w;
  w.ServeAll();
  w.Boot();
  w.game.SetReachable(false);
  // With game time frozen, a poll that waited on scaled time would never come round again, so the
  // count below proves that real seconds are used.
  engine::Time::SetTimeScale(0);
  w.Root().Init();
  // No frame has been stepped since Init, so the first check has to run inside the call itself.
  EXPECT_TRUE(w.Has("Checking internet connection..."));
  w.game.StepSeconds(3);
  EXPECT_EQ(w.peer.RequestCount(), 0u);
  EXPECT_EQ(w.advertisingId->requests, 0);
  int polls = w.Lines("Not connected...");
  // Checks at about 0, 1 and 2 seconds make three polls; a fourth appears if the one due at 3
  // seconds still falls inside the stepping.
  EXPECT_GE(polls, 3);
  EXPECT_LE(polls, 4);
  w.game.SetReachable(true);
  ASSERT_TRUE(w.RunUntilKitStarted());
  EXPECT_EQ(w.Lines("Connected to the internet!"), 1);
  EXPECT_EQ(w.Lines("Not connected..."), polls);
  // The time scale is static and outlives this world, so it is put back for the tests that follow.
  engine::Time::SetTimeScale(1);
}

TEST(StartupChain, AutoInitStartsOnRootCreationAndInitOnlyLogs) {
  RootWorld w({.disableAutoInit = false, .dataDir = "", .attributionToken = "", .useCrossPromotion = false});
  w.ServeAll();
  w.Boot();
  // The chain asked for the id while the root was made.
  EXPECT_EQ(w.advertisingId->requests, 1);
  // Emptied so that whatever is captured next comes from the Init call alone.
  w.game.Log().ClearCaptured();
  w.Root().Init();
  EXPECT_EQ(w.advertisingId->requests, 1);
  auto lines = w.game.Log().Captured();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].message, "[ERROR]Zorvat/Init: Zorvat.Init cant be called if DisableAutoInit is false.");
  // The call is remembered even though it was turned down.
  EXPECT_TRUE(w.Root()._initCalled);
  ASSERT_TRUE(w.RunUntilKitStarted());
}

TEST(StartupChain, ASecondConsentCompletionDoesNotRunTheTailAgain) {
  RootWorld w;
  w.ServeAll(R"({"stepback_config_id":"3"})");
  w.Boot();
  w.Root().Init();
  ASSERT_TRUE(w.RunUntilKitStarted());
  ASSERT_TRUE(w.FinishKitStart());
  // The counts so far serve as the baseline, so the test asks only that the second completion adds
  // nothing to them.
  size_t stepbacks = w.peer.CountOf(PeerPaths::Stepback);
  int starts = static_cast<int>(std::count_if(w.mediation->calls.begin(), w.mediation->calls.end(),
                                              [](auto& c) { return c.rfind("Start ", 0) == 0; }));
  // What a later choice on the settings screens delivers.
  GDPR::Instance().GiveConsent(true);
  w.Root().OnGDPRFlowComplete(SessionConsentResult{true, true});
  w.game.Step(30);
  EXPECT_EQ(w.peer.CountOf(PeerPaths::Stepback), stepbacks);
  EXPECT_EQ(std::count_if(w.mediation->calls.begin(), w.mediation->calls.end(),
                          [](auto& c) { return c.rfind("Start ", 0) == 0; }),
            starts);
  EXPECT_TRUE(w.Has("the start-up chain already ran"));
}

TEST(StartupChain, AdvertisingIdFallbacks) {
  struct Case {
    bool canServe;
    std::string id;
    bool tracking;
    std::string expectLine;
  };
  // The logged LAT value is the reverse of the tracking flag: x-1 with tracking false logs True.
  // When the id cannot be served, True is logged even though the fake's flag says tracking is
  // allowed.
  for (const Case& c : {Case{true, "", true, "LAT: False"}, Case{true, "x-1", false, "Advertising ID Callback x-1 LAT: True"},
                        Case{false, "", true, "LAT: True"}}) {
    RootWorld w;
    w.ServeAll();
    w.advertisingId->canServe = c.canServe;
    w.advertisingId->result = {c.id, c.tracking, ""};
    w.Boot();
    w.Root().Init();
    ASSERT_TRUE(w.RunUntilKitStarted());
    EXPECT_TRUE(w.Has(c.expectLine)) << c.expectLine;
    const std::string& id = w.Root().AdvertisingId();
    if (!c.canServe) {
      // A UUID written out with hyphens has 36 characters. With no id service the root must come
      // up with one of its own.
      EXPECT_EQ(id.size(), 36u);
      EXPECT_NE(id, "00000000-0000-0000-0000-000000000000");
    } else if (c.id.empty()) {
      EXPECT_EQ(id, "00000000-0000-0000-0000-000000000000");
    } else {
      EXPECT_EQ(id, c.id);
    }
    // The id kept by the root and the one in the analytics user data have to agree, whichever way
    // it was obtained.
    ASSERT_TRUE(ZorvatAnalytics::Registered()->UserData.has_value());
    EXPECT_EQ(ZorvatAnalytics::Registered()->UserData->AdvertisingIdentifier.value_or(""), id);
  }
}

}  // namespace
}  // namespace zorvat
