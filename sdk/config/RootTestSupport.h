/*
 * Sets up a whole SDK start-up inside a test game. RootContent supplies the settings, the start-up
 * registration and a scene; RootWorld installs the fakes in the current Kits and shares ownership
 * of most of them, so that a test can steer and inspect them. A test constructs the world, picks
 * the served answers, calls Boot, and then steps with the RunUntil methods. Those also answer the
 * advertising id request.
 */
#pragma once
// The root's test world (header only, for the root's tests): the SDK's start-up content, every
// outside kit faked, and the loopback peer serving every role.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/TestGame.h"
#include "sdk/ads/ZorvatAds.h"
#include "sdk/analytics/testing/AnalyticsTestSupport.h"
#include "sdk/config/Log.h"
#include "sdk/config/Settings.h"
#include "sdk/config/Zorvat.h"
#include "sdk/config/ZorvatStartup.h"
#include "sdk/net/ServiceEndpoints.h"
#include "sdk/net/testing/LoopbackPeer.h"
#include "services/Kits.h"

namespace zorvat::testing {

// The values a test may vary. All but dataDir end up in the Settings asset; dataDir goes to
// AnalyticsApp when the game is built.
struct RootOptions {
  bool disableAutoInit = true;
  std::string dataDir{};
  std::string attributionToken{};
  bool useCrossPromotion = false;
};

inline engine::Content RootContent(const RootOptions& options) {
  engine::Content content;
  // Captures options by value because the factory may run after this function has returned and the
  // caller's object is gone.
  content.AddAsset<Settings>(Settings::kAssetName, [options] {
    auto settings = std::make_shared<Settings>();
    settings->VeskGameId = "game-1";
    settings->DisableAutoInit = options.disableAutoInit;
    settings->LogLevel = LogLevel::Debug;
    settings->AndroidBannerAdUnitId = "banner-1";
    settings->AndroidInterstitialAdUnitId = "inter-1";
    settings->AndroidRewardedVideoAdUnitId = "rewarded-1";
    settings->AttributionAppToken = options.attributionToken;
    settings->UseCrossPromotion = options.useCrossPromotion;
    return settings;
  });
  ZorvatStartup::Register(content);
  // The scene does nothing, but its name must match the one Boot asks for.
  content.AddScene("Main", [](engine::Scene&) {});
  return content;
}

// A consent answer: consent already on record, or needed and missing.
inline std::string ConsentAnswer(bool needs, bool has, bool ads) {
  // Bools are spelled as JSON literals, so (true, false, false) gives
  // {"needs_consent":true,"has_consent":false,"ads_consent":false,"text":null}.
  auto b = [](bool v) { return v ? "true" : "false"; };
  return std::string(R"({"needs_consent":)") + b(needs) + R"(,"has_consent":)" + b(has) + R"(,"ads_consent":)" + b(ads) +
         R"(,"text":null})";
}

class RootWorld {
 public:
  // Installs the fakes during construction, ahead of Boot, so that the start-up finds them already
  // in place.
  explicit RootWorld(RootOptions options = {})
      : game(RootContent(options), AnalyticsApp(options.dataDir)) {
    services::Kits& kits = services::Kits::Current();
    advertisingId = std::make_shared<services::FakeAdvertisingId>();
    advertisingId->result = {"ad-42", true, ""};
    kits.SetAdvertisingId(advertisingId);
    android = std::make_shared<services::FakeAndroidBridge>();
    kits.SetAndroid(android);
    // This fake has no member of its own, unlike the other kits, so a test cannot reach it through
    // RootWorld.
    kits.SetAnalytics(std::make_shared<services::FakeAnalyticsKit>());
    social = std::make_shared<services::FakeSocialKit>();
    kits.SetSocial(social);
    review = std::make_shared<services::FakeStoreReview>();
    kits.SetReview(review);
    remote = std::make_shared<services::FakeRemoteConfig>();
    kits.SetRemoteConfig(remote);
    attribution = std::make_shared<services::FakeAttribution>();
    kits.SetAttribution(attribution);
    mediation = std::make_shared<services::FakeMediation>();
    kits.SetMediation(mediation);
    // Boot hands this copy on, so a test can still change an endpoint or the timeout before
    // calling it.
    endpoints = peer.Endpoints();
    endpoints.requestTimeoutMilliseconds = 2000;
  }

  // Serves every role with a good answer.
  void ServeAll(const std::string& configData = "{}", const std::string& consent = ConsentAnswer(false, false, false)) {
    peer.ServeConfiguration(configData);
    peer.ServeInstall();
    peer.ServeAnalytics();
    peer.ServeConsent(consent);
    peer.ServeStepback(R"({"error_code":0,"banner_stepback":"2"})");
  }

  // The endpoints are set first so that requests sent during start-up already go to the peer. The
  // log level is set after the boot, so Debug holds whatever level was chosen on the way.
  void Boot() {
    ServiceEndpoints::Set(endpoints);
    game.Boot("Main");
    Log::SetLogLevel(LogLevel::Debug);
  }

  // Dereferences without a check, so call it only once Zorvat::Registered() returns a root.
  Zorvat& Root() { return *Zorvat::Registered(); }

  // Answers the advertising id request once it is pending, then steps until the kit was started.
  bool RunUntilKitStarted(double seconds = 15) {
    // The condition also does work: it answers the pending request from inside the stepping loop,
    // because the request may turn up only after some steps.
    return StepUntilReal(game, [&] {
      if (advertisingId->Pending() > 0) advertisingId->Answer();
      return mediation->started.has_value();
    }, seconds);
  }
  // Waits for the end of the start-up chain, where RunUntilKitStarted stops at the mediation kit.
  // The null test covers steps taken before the root is registered.
  bool RunUntilTailDone(double seconds = 15) {
    return StepUntilReal(game, [&] {
      if (advertisingId->Pending() > 0) advertisingId->Answer();
      return Zorvat::Registered() && Zorvat::Registered()->ChainTailDone();
    }, seconds);
  }
  // The kit reports itself started; true once the facade requested its ads.
  bool FinishKitStart() {
    int requested = 0;
    engine::ListenerId id = ZorvatAds::Instance().AdsRequested.Add([&] { ++requested; });
    // Reports the unit id the kit was started with; before any start it falls back to "banner-1",
    // the banner id from RootContent.
    mediation->SdkInitialized.Invoke(mediation->started ? mediation->started->adUnitId : std::string("banner-1"));
    game.Step();
    // The listener refers to the local counter, so it must be removed before this function
    // returns.
    ZorvatAds::Instance().AdsRequested.Remove(id);
    // InitComplete also counts as success, for the case where the event did not fire during this
    // call.
    return requested > 0 || ZorvatAds::Instance().InitComplete();
  }

  // Counts log entries and not occurrences: an entry holding the text twice adds one, and an empty
  // text matches every entry. The const_cast lets const callers use it; the entries are only read.
  int Lines(const std::string& text) const {
    int n = 0;
    for (const engine::LogEntry& e : const_cast<RootWorld*>(this)->game.Log().Captured()) {
      n += e.message.find(text) != std::string::npos;
    }
    return n;
  }
  bool Has(const std::string& text) const { return Lines(text) > 0; }

  // Index of the first request for `path` in arrival order, or -1.
  int FirstIndex(const std::string& path) const {
    // A local copy, so that the iterators compared and subtracted below belong to the same list.
    auto paths = peer.Paths();
    auto it = std::find(paths.begin(), paths.end(), path);
    return it == paths.end() ? -1 : static_cast<int>(it - paths.begin());
  }

  // Declared before game, so the peer is built first and destroyed last and is still there while
  // the game shuts down. Keep this order.
  LoopbackPeer peer{kAnalyticsKey};
  engine::testing::TestGame game;
  ServiceEndpoints endpoints;
  std::shared_ptr<services::FakeAdvertisingId> advertisingId;
  std::shared_ptr<services::FakeAndroidBridge> android;
  std::shared_ptr<services::FakeSocialKit> social;
  std::shared_ptr<services::FakeStoreReview> review;
  std::shared_ptr<services::FakeRemoteConfig> remote;
  std::shared_ptr<services::FakeAttribution> attribution;
  std::shared_ptr<services::FakeMediation> mediation;
};

}  // namespace zorvat::testing
