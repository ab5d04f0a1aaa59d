// A small launch of the analytics transports for the kill tests; the test starts it as a separate
// process and kills it while events are in flight.
//   analytics_child <http|grpc> <send|pause|deliver> <dataDir> <endpoint> <key-or-root> <count>
// send:    posts <count> events and keeps running (prints "ready" once all left)
// pause:   offline, logs <count> events, pauses the application and keeps running ("ready")
// deliver: online; for gRPC sends one more event; exits 0 once nothing is stored, 1 after 30 s.
//   analytics_child vip <dataDir>
// vip:     makes the SDK root, marks the user VIP and keeps running (prints "ready").
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "sdk/analytics/AnalyticsServerHttpImpl.h"
#include "sdk/analytics/AnalyticsServergRPCImpl.h"
#include "sdk/analytics/ZorvatAnalytics.h"
#include "sdk/analytics/ZorvatGRPC.h"
#include "sdk/analytics/events/Events.h"
#include "sdk/analytics/testing/AnalyticsTestSupport.h"
#include "sdk/config/Constants.h"
#include "sdk/config/PreferencesStorage.h"
#include "sdk/config/Zorvat.h"
#include "sdk/net/ServiceEndpoints.h"
#include "services/Kits.h"
#include "services/android/AndroidBridge.h"

using namespace zorvat;

namespace {
int MarkVipAndWait(const std::string& dataDir) {
  engine::testing::TestGame game(testing::AnalyticsContent(), testing::AnalyticsApp(dataDir));
  services::Kits::Current().SetAndroid(std::make_shared<services::FakeAndroidBridge>());
  Zorvat* root = Zorvat::Instance();
  if (!root) return 3;
  root->SetVIPUser();
  std::printf("ready\n");
  std::fflush(stdout);
  while (true) {
    game.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}
}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "vip") return MarkVipAndWait(argv[2]);
  if (argc != 7) return 2;
  std::string transportName = argv[1], mode = argv[2], dataDir = argv[3], endpoint = argv[4], secret = argv[5];
  int count = std::stoi(argv[6]);
  bool grpcMode = transportName == "grpc";

  engine::testing::TestGame game(testing::AnalyticsContent(), testing::AnalyticsApp(dataDir));
  services::Kits::Current().SetAndroid(std::make_shared<services::FakeAndroidBridge>());
  ServiceEndpoints endpoints;
  if (grpcMode) {
    endpoints.grpcTarget = endpoint;
    endpoints.caBundlePath = secret;
  } else {
    endpoints.analytics = endpoint;
    endpoints.cipherKey = secret;
  }
  ServiceEndpoints::Set(endpoints);
  ZorvatGameConfig::Instance().Init();
  ZorvatAnalytics::Instance();

  std::shared_ptr<IAnalyticsServer> transport;
  if (grpcMode) {
    transport = std::make_shared<AnalyticsServergRPCImpl>();
  } else {
    transport = std::make_shared<AnalyticsServerHttpImpl>();
  }
  if (mode == "pause") game.SetReachable(false);
  transport->Init();

  auto step = [&] {
    game.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  };
  const char* key = grpcMode ? Constants::EventDatagRPC : Constants::EventData;
  if (mode == "send" || mode == "pause") {
    for (int i = 0; i < count; ++i) transport->Send(GenericEvent("kill_" + std::to_string(i)));
    if (mode == "pause") transport->OnPauseChanged(true);
    for (int i = 0; i < 5; ++i) step();
    std::printf("ready\n");
    std::fflush(stdout);
    while (true) step();
  }
  if (grpcMode) transport->Send(GenericEvent("flush"));
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < until) {
    step();
    std::string stored = PreferencesStorage::Instance().GetString(key, "[]");
    if (!PreferencesStorage::Instance().HasKey(key) || stored == "[]") {
      game.Quit();
      return 0;
    }
  }
  game.Quit();
  return 1;
}
