#include "app/Runner.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <random>

#include "app/GameContent.h"
#include "engine/core/random/RandomStream.h"
#include "engine/core/storage/FileSystem.h"
#include "engine/core/world/World.h"

namespace brisko {

namespace {
std::atomic<bool> gStop{false};
void OnSignal(int) { gStop = true; }

// A per-install identifier, made once and kept in the data folder.
std::string DeviceId(const std::string& dataDir) {
  const std::string path = engine::FileSystem::PathJoin(dataDir, "device-id");
  if (auto text = engine::FileSystem::ReadText(path); text && !text->empty()) return *text;
  std::random_device entropy;
  std::string id = engine::RandomStream((uint64_t{entropy()} << 32) | entropy()).Guid();
  engine::FileSystem::WriteTextAtomic(path, id);
  return id;
}
}  // namespace

int RunGame(const Options& options) {
  engine::Content content = BuildGameContent();
  if (options.listScenes) {
    for (size_t i = 0; i < content.scenes.size(); ++i) std::cout << i << ' ' << content.scenes[i].name << '\n';
    return 0;
  }

  engine::WorldConfig config;
  config.headless = true;
  config.dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
  if (!engine::FileSystem::CreateDirectories(config.dataDir)) {
    std::cerr << "brisko: cannot create the data folder " << config.dataDir << '\n';
    return 1;
  }
  config.seed = options.seed ? *options.seed : std::random_device{}();
  config.app = engine::AppInfo::FromHost(DeviceId(config.dataDir));
  config.urlOpener = std::make_shared<engine::DesktopUrlOpener>();

  if (!options.headless) std::cerr << "brisko: this build has no window front end yet; running headless\n";
  if (!options.screenshot.empty()) std::cerr << "brisko: --screenshot needs the window front end, which this build does not have yet\n";

  engine::World world(std::move(content), std::move(config));
  if (!world.Boot(options.scene)) {
    std::cerr << "brisko: unknown scene '" << options.scene << "' (see --list-scenes)\n";
    return 2;
  }

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  constexpr double kFrameTime = 1.0 / 60.0;
  for (int64_t frame = 0; !gStop && !world.QuitRequested(); ++frame) {
    if (options.frames && frame >= *options.frames) break;
    world.Frame(kFrameTime);
  }
  world.NotifyQuit();
  return 0;
}

}  // namespace brisko
