#pragma once
// Test support (header only): the game as app/GameContent.cpp composes it, on the real SDK through
// the adapter, with stub scenes in place of every mini-game, a data folder whose endpoints file
// points at a loopback peer, and real-time stepping (the SDK's transfers run on a worker thread).
#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/GameContent.h"
#include "engine/core/app/Application.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/storage/FileSystem.h"
#include "engine/device/Screen.h"
#include "engine/gfx/Frontend.h"
#include "engine/testing/Fixtures.h"
#include "engine/testing/TestGame.h"
#include "engine/testing/UiDriver.h"
#include "sdk/analytics/testing/AnalyticsTestSupport.h"
#include "sdk/config/Json.h"
#include "sdk/net/ServiceEndpoints.h"
#include "sdk/net/testing/LoopbackPeer.h"
#include "services/Kits.h"
#include "services/mediation/WindowMediation.h"
#include "shell/flow/testing/StubLevels.h"
#include "shell/registry/Minigames.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace brisko::testing {

// The peer's roles as the live services answer them; `configData` is the configuration's "data".
inline void ServeEveryRole(zorvat::testing::LoopbackPeer& peer, const std::string& configData,
                           const std::string& consentAnswer) {
  peer.ServeConfiguration(configData);
  peer.ServeInstall();
  peer.ServeAnalytics();
  peer.ServeConsent(consentAnswer);
  peer.ServeStepback(R"({"error_code":0,"banner_stepback":"2"})");
}

inline std::string ConsentAnswer(bool needs, bool has, bool ads) {
  auto b = [](bool v) { return v ? "true" : "false"; };
  return std::string(R"({"needs_consent":)") + b(needs) + R"(,"has_consent":)" + b(has) + R"(,"ads_consent":)" +
         b(ads) + R"(,"text":null})";
}

// The endpoints file the desktop build reads from its data folder, pointing every role at `peer`.
inline bool WriteEndpointsFile(const std::string& dataDir, const zorvat::testing::LoopbackPeer& peer) {
  const zorvat::ServiceEndpoints e = peer.Endpoints();
  zorvat::Json file = {{"consent", e.consent},         {"configuration", e.configuration},
                       {"analytics", e.analytics},     {"identity", e.identity},
                       {"cross_promotion", e.crossPromotion}, {"prediction", e.prediction},
                       {"install", e.install},         {"privacy_site_host", e.privacySiteHost},
                       {"cipher_key", e.cipherKey}};
  return engine::FileSystem::WriteTextAtomic(
      engine::FileSystem::PathJoin(dataDir, zorvat::ServiceEndpoints::kFileName), file.dump(2));
}

// The game's content with a stub scene under every mini-game's scene name (real scenes replaced).
inline engine::Content GameWithStubLevels() {
  engine::Content content = BuildGameContent();
  std::set<std::string> levelScenes;
  for (const auto& [type, manager] : Brisko::Minigames::LevelManagers()) levelScenes.insert(manager->GetScene(0));
  for (auto& entry : content.scenes) {
    if (levelScenes.contains(entry.name)) entry.build = &shell::testing::BuildStubLevel;
  }
  shell::testing::AddStubLevels(content);
  return content;
}

struct LevelEventSeen {
  std::string level;
  std::string status;  // "Start", "Success", "Fail"
  bool operator==(const LevelEventSeen&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const LevelEventSeen& e) { return out << e.status << ' ' << e.level; }

// The level events that reached the analytics role, in arrival order.
inline std::vector<LevelEventSeen> LevelEventsAt(const zorvat::testing::LoopbackPeer& peer) {
  std::vector<LevelEventSeen> out;
  for (const zorvat::testing::CapturedRequest& r : peer.Requests()) {
    if (r.path != zorvat::testing::PeerPaths::Analytics || !r.decrypted) continue;
    zorvat::Json body = zorvat::Json::parse(*r.decrypted, nullptr, false);
    if (!body.is_object() || body.value("event_type", "") != "level_event") continue;
    const zorvat::Json& data = body["event_data"];
    auto text = [&](const char* key) -> std::string {
      if (!data.is_object() || !data.contains(key)) return {};
      return data[key].is_string() ? data[key].get<std::string>() : data[key].dump();
    };
    const std::string status = text("status");
    out.push_back({text("level"), status == "2" ? "Start" : status == "1" ? "Success" : status == "0" ? "Fail" : status});
  }
  return out;
}

// The game with the real SDK, stepped in real time; draws into `frontend` when one is given.
class SdkGame {
 public:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  explicit SdkGame(const std::string& dataDir, engine::Frontend* frontend = nullptr)
      : frontend_(frontend), game(GameWithStubLevels(), Options(dataDir)) {
    shell::testing::StubLevelRecord::Current().showCompletedOnFirstFrame = false;
  }

  static engine::testing::TestGame::Options Options(const std::string& dataDir) {
    engine::testing::TestGame::Options options = zorvat::testing::AnalyticsApp(dataDir);
    options.screenWidth = kWidth;
    options.screenHeight = kHeight;
    return options;
  }

  bool Boot() {
    engine::Screen::SetResolution(kWidth, kHeight);
    return game.Boot();
  }

  void Frame() {
    if (frontend_) frontend_->PollEvents(game.GetWorld());
    game.Step(1);
    if (frontend_) frontend_->Draw(game.GetWorld());
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Frames, with a short sleep between them, until `done` holds or `seconds` of wall time pass.
  bool RunUntil(const std::function<bool()>& done, double seconds = 20) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Waits in wall time without stepping the game (the transfer is already on its way).
  static bool WaitReal(const std::function<bool()>& done, double seconds = 10) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  std::string Scene() const { return engine::SceneManager::GetActiveScene().Name(); }
  static bool Settled() { return !Playframe::UI()->IsLevelTransitionInProgress(); }
  services::WindowMediation* WindowAds() const {
    return dynamic_cast<services::WindowMediation*>(&services::Kits::Current().Mediation());
  }
  bool BannerVisible() {
    services::WindowMediation* ads = WindowAds();
    return ads && ads->BannerStrip() && ads->BannerStrip()->ActiveInHierarchy();
  }
  int LogLines(const std::string& text) {
    int n = 0;
    for (const engine::LogEntry& e : game.Log().Captured()) n += e.message.find(text) != std::string::npos;
    return n;
  }

 private:
  engine::Frontend* frontend_;

 public:
  engine::testing::TestGame game;
};

}  // namespace brisko::testing
