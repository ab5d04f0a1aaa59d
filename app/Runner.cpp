/*
 * Runs the game from parsed options to exit status: content, data folder, window, world, audio,
 * then the frame loop. The window opens before the world, and its absence switches the run to
 * headless frames of fixed length. Each turn of the loop polls input, steps the world, draws and
 * mixes sound. The status is 1 when the data folder or a required window fails, 2 for an unknown
 * scene and 0 otherwise.
 */
#include "app/Runner.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <random>

#include "app/GameContent.h"
#include "engine/device/Screen.h"
#include "engine/gfx/AudioOutput.h"
#include "engine/gfx/Frontend.h"
#include "engine/core/random/RandomStream.h"
#include "engine/core/storage/FileSystem.h"
#include "engine/core/world/World.h"

namespace brisko {

namespace {
// The signal handler only sets this flag, and the loop reads it between frames, so the current
// frame finishes and the screenshot and quit notice still follow.
std::atomic<bool> gStop{false};
void OnSignal(int) { gStop = true; }

// A per-install identifier, made once and kept in the data folder.
std::string DeviceId(const std::string& dataDir) {
  const std::string path = engine::FileSystem::PathJoin(dataDir, "device-id");
  // Non-blocking and bounded: something planted in its place must not stall the start.
  const engine::FileSystem::DataFileRead read = engine::FileSystem::ReadDataFile(path, 4096);
  // A missing, unreadable or empty file leads to a new identifier, which then replaces the file.
  if (read.Ok() && !read.bytes.empty()) return read.Text();
  std::random_device entropy;
  std::string id = engine::RandomStream((uint64_t{entropy()} << 32) | entropy()).Guid();
  engine::FileSystem::WriteTextAtomic(path, id);
  return id;
}
}  // namespace

int RunGame(const Options& options) {
  engine::Content content = BuildGameContent();
  // Listing comes before the data folder and the window, so it creates neither.
  if (options.listScenes) {
    for (size_t i = 0; i < content.scenes.size(); ++i) std::cout << i << ' ' << content.scenes[i].name << '\n';
    return 0;
  }

  engine::WorldConfig config;
  // A starting value only; it is set again once it is known whether a window opened.
  config.headless = true;
  config.dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
  if (!engine::FileSystem::CreateDirectories(config.dataDir)) {
    std::cerr << "brisko: cannot create the data folder " << config.dataDir << '\n';
    return 1;
  }
  config.seed = options.seed ? *options.seed : std::random_device{}();
  config.app = engine::AppInfo::FromHost(DeviceId(config.dataDir));
  config.urlOpener = std::make_shared<engine::DesktopUrlOpener>();

  // The window comes first: the world's screen starts at the window's size.
  std::unique_ptr<engine::Frontend> frontend;
  if (!options.headless) {
    // Drawing with no display has no one to hear it either.
    if (const char* video = std::getenv("SDL_VIDEODRIVER"); video && std::string(video) == "offscreen") {
      // The last argument, 0, keeps an audio driver that the environment already names.
      setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    std::string error;
    engine::WindowOptions window;
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    frontend = engine::Frontend::Open(window, error);
    if (!frontend) {
      // A headless run has no window to close, so the fallback is allowed only when --frames gives
      // it an end; without a frame limit the failure is reported instead.
      if (!options.frames) {
        std::cerr << "brisko: " << error << "; use --headless, or set SDL_VIDEODRIVER=offscreen\n";
        return 1;
      }
      std::cerr << "brisko: " << error << "; running headless\n";
    }
  }
  config.headless = frontend == nullptr;
  if (!options.screenshot.empty() && !frontend) std::cerr << "brisko: --screenshot needs a window; none is drawn headless\n";
  if (!options.screenshot.empty() && frontend) frontend->KeepFrames(true);

  // Both arguments are moved from and must not be used below. Locals are destroyed in reverse
  // order: audio first, then the world, then the window.
  engine::World world(std::move(content), std::move(config));
  std::unique_ptr<engine::AudioOutput> audio;
  if (frontend) {
    engine::Screen::SetResolution(frontend->GetWindow().Width(), frontend->GetWindow().Height());
    audio = engine::AudioOutput::Open();
  }
  if (!world.Boot(options.scene)) {
    std::cerr << "brisko: unknown scene '" << options.scene << "' (see --list-scenes)\n";
    return 2;
  }

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  constexpr double kFrameTime = 1.0 / 60.0;
  // With fixed frames each step is 1/60 s of game time however long it takes, so 120 frames are
  // two seconds of play.
  const bool fixedFrames = !frontend || frontend->WantsFixedFrames();
  auto last = std::chrono::steady_clock::now();
  for (int64_t frame = 0; !gStop && !world.QuitRequested(); ++frame) {
    // The test comes before the step, so --frames 0 runs no frame and --frames 3 runs frames 0, 1
    // and 2.
    if (options.frames && frame >= *options.frames) break;
    double dt = kFrameTime;
    if (!fixedFrames) {
      auto now = std::chrono::steady_clock::now();
      // A long stall (a dragged window) is not replayed as one huge step.
      dt = std::min(std::chrono::duration<double>(now - last).count(), 0.1);
      last = now;
    }
    // Events are polled before the step so that this frame sees them; a false result ends the loop
    // without another step.
    if (frontend && !frontend->PollEvents(world)) break;
    world.Frame(dt);
    if (frontend) {
      frontend->Draw(world);
      if (audio) audio->Mix(world, static_cast<float>(dt));
      if (!fixedFrames) frontend->PaceFrame(world);
    }
  }
  // A failed save is only reported; the exit status stays 0.
  if (frontend && !options.screenshot.empty() && !frontend->SaveScreenshot(options.screenshot)) {
    std::cerr << "brisko: cannot write the screenshot " << options.screenshot << '\n';
  }
  world.NotifyQuit();
  return 0;
}

}  // namespace brisko
