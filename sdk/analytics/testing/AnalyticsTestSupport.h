/*
 * Builds the surroundings of an analytics test: a server that records what it is given, the
 * options and content a test game starts from, and a configuration fetch answered by a loopback
 * peer. AnalyticsApp and AnalyticsContent supply the TestGame, which has to exist before
 * FetchConfig, since that function steps the game until the fetch event fires.
 */
#pragma once
// Helpers shared by the analytics tests (header only).
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/TestGame.h"
#include "sdk/analytics/IAnalyticsServer.h"
#include "sdk/config/Settings.h"
#include "sdk/config/ZorvatGameConfig.h"
#include "sdk/net/testing/LoopbackPeer.h"

namespace zorvat::testing {

inline constexpr const char* kAnalyticsKey = "0123456789abcdefghijABCDEFGHIJ+/";

// Keeps every event handed to it.
class CapturingServer : public IAnalyticsServer {
 public:
  void Init() override { ++inits; }
  void OnPauseChanged(bool paused) override { pauses.push_back(paused); }
  // Stores an EventBase copy, so members that a derived event class adds are not kept.
  void Send(const EventBase& item) override { events.push_back(item); }
  std::vector<std::string> Types() const {
    std::vector<std::string> out;
    for (const EventBase& e : events) out.push_back(e.EventType());
    return out;
  }
  const EventBase* Last(const std::string& type) const {
    // Searches from the newest event backwards. The returned pointer leads into the vector, so a
    // later Send may invalidate it.
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
      if (it->EventType() == type) return &*it;
    }
    return nullptr;
  }

  int inits = 0;
  std::vector<bool> pauses;
  std::vector<EventBase> events;
};

inline engine::testing::TestGame::Options AnalyticsApp(const std::string& dataDir = {}, const std::string& version = "2.3.4") {
  engine::testing::TestGame::Options options;
  options.app.bundleId = "com.test.game";
  options.app.appVersion = version;
  options.app.platformName = "Android";
  options.app.deviceUniqueId = "device-9";
  options.app.deviceModel = "Pixel Test";
  options.app.osDescription = "Android OS 14 / API-34";
  options.app.engineVersion = "6.1.2";
  options.app.systemLanguage = "English";
  options.dataDir = dataDir;
  return options;
}

inline engine::Content AnalyticsContent(bool usePush = false) {
  engine::Content content;
  content.AddAsset<Settings>(Settings::kAssetName, [usePush] {
    auto settings = std::make_shared<Settings>();
    settings->VeskGameId = "game-1";
    settings->UsePushNotifications = usePush;
    // A root made on demand (the senders run their routines on it) must not start the start-up chain.
    settings->DisableAutoInit = true;
    return settings;
  });
  return content;
}

// Fetches the game configuration from the peer with the given "data" object; true when fetched.
inline bool FetchConfig(LoopbackPeer& peer, engine::testing::TestGame& game, const std::string& dataJson) {
  // The route has to be in place before Fetch sends its request. The text is pasted in as raw
  // JSON: {"level":1} becomes {"data":{"level":1}}.
  peer.Route("/configuration/v1", Reply{200, R"({"data":)" + dataJson + "}"});
  int fetched = 0;
  ZorvatGameConfig& config = ZorvatGameConfig::Instance();
  engine::ListenerId id = config.GameConfigFetched.Add([&] { ++fetched; });
  config.Fetch("ad-1");
  bool ok = StepUntilReal(game, [&] { return fetched > 0; });
  // The listener refers to the local counter, so it must be removed before this function returns,
  // whether or not the fetch succeeded.
  config.GameConfigFetched.Remove(id);
  return ok;
}

}  // namespace zorvat::testing
