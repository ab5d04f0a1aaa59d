// The game in a real X window (under Xvfb, when it is installed) and long offscreen runs.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "engine/core/math/Color.h"
#include "engine/core/time/Time.h"
#include "engine/device/Screen.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Frontend.h"
#include "engine/testing/Fixtures.h"
#include "engine/testing/TestGame.h"

extern char** environ;

namespace {

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "";
  for (size_t start = 0; start <= dirs.size();) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / program;
    if (access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// The current environment with `unset` removed and `set` ("NAME=value") added.
std::vector<std::string> Environment(const std::vector<std::string>& set, const std::vector<std::string>& unset) {
  std::vector<std::string> result;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    std::string name = entry.substr(0, entry.find('='));
    bool drop = false;
    for (const std::string& u : unset) drop = drop || name == u;
    for (const std::string& s : set) drop = drop || name == s.substr(0, s.find('='));
    if (!drop) result.push_back(entry);
  }
  result.insert(result.end(), set.begin(), set.end());
  return result;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> result;
  for (std::string& s : strings) result.push_back(s.data());
  result.push_back(nullptr);
  return result;
}

// An X server of our own on a display number it picks itself (-displayfd), so parallel tests
// never collide; killed when the test ends.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int fds[2];
    if (pipe(fds) != 0) return;
    std::vector<std::string> args{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1100x24",
                                  "-nolisten", "tcp"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv = Pointers(args);
    if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    // Xvfb writes the display number once it accepts clients.
    std::string number;
    pollfd ready{fds[0], POLLIN, 0};
    while (pid_ > 0 && poll(&ready, 1, 10000) == 1) {
      char c;
      if (read(fds[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    close(fds[0]);
    if (!number.empty()) name_ = ":" + number;
  }
  ~VirtualDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // ":N", or empty when the server did not come up.
  const std::string& Name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

struct Finished {
  int status = -1;
  long peakResidentKb = 0;
};

// Runs the game executable to its end; its error output goes to `errors` (a file), or nowhere.
Finished RunBrisko(std::vector<std::string> args, const std::vector<std::string>& environment,
                   const std::string& errors = "/dev/null") {
  args.insert(args.begin(), BRISKO_EXECUTABLE);
  std::vector<char*> argv = Pointers(args);
  std::vector<std::string> env = environment;
  std::vector<char*> envp = Pointers(env);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  Finished result;
  if (posix_spawn(&pid, BRISKO_EXECUTABLE, &actions, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) == pid) {
      result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      result.peakResidentKb = usage.ru_maxrss;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  return result;
}

// The GL driver's own allocations outlive the process; only the leak check is off for these runs.
const std::vector<std::string> kSanitizerQuiet{"ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=0", "SDL_AUDIODRIVER=dummy"};

std::vector<std::string> With(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

bool Near(const uint8_t* pixel, engine::Color expected, int tolerance) {
  const float channels[3] = {expected.r, expected.g, expected.b};
  for (int i = 0; i < 3; ++i) {
    if (std::abs(int{pixel[i]} - static_cast<int>(channels[i] * 255.0f + 0.5f)) > tolerance) return false;
  }
  return true;
}

// A real window's picture is read before the swap: after it, the back buffer is undefined and the
// front buffer is not kept by every driver (a one-colour picture).
TEST(XWindow, ScreenshotShowsTheLevelsOwnColours) {
  if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
  VirtualDisplay display;
  ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
  engine::testing::TempDir temp("brisko-xshot");
  const std::string shot = temp.Join("shot.png");
  Finished run = RunBrisko({"--scene", "Wheel", "--frames", "100", "--seed", "1", "--data-dir", temp.Join("data"),
                            "--screenshot", shot},
                           Environment(With(kSanitizerQuiet, {"DISPLAY=" + display.Name()}), {"SDL_VIDEODRIVER"}));
  ASSERT_EQ(run.status, 0);
  engine::Bitmap image = engine::ReadImageFile(shot);
  ASSERT_EQ(image.width, 540);
  ASSERT_EQ(image.height, 960);
  std::set<uint32_t> colours;
  for (int y = 0; y < image.height; y += 8) {
    for (int x = 0; x < image.width; x += 8) {
      const uint8_t* p = image.Pixel(x, y);
      colours.insert(uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2]);
    }
  }
  EXPECT_GT(colours.size(), 5u) << "a scene, not a cleared screen";
  // Points no moving part crosses (row 0 at the top): the sky above the hud's numbers, the back
  // wall on both sides of the wheel and the floor below it. The wall and floor are lit, so near.
  struct Point {
    const char* what;
    int x, y;
    engine::Color colour;
  };
  for (const Point& p : {Point{"sky", 270, 20, engine::Color(0.55f, 0.75f, 0.95f, 1)},
                         Point{"back wall", 40, 400, engine::Color(0.22f, 0.3f, 0.55f, 1)},
                         Point{"back wall", 500, 600, engine::Color(0.22f, 0.3f, 0.55f, 1)},
                         Point{"floor", 40, 900, engine::Color(0.3f, 0.55f, 0.35f, 1)},
                         Point{"floor", 500, 900, engine::Color(0.3f, 0.55f, 0.35f, 1)}}) {
    const uint8_t* px = image.Pixel(p.x, p.y);
    EXPECT_TRUE(Near(px, p.colour, 28)) << p.what << " at " << p.x << "," << p.y << " reads " << int{px[0]} << ","
                                        << int{px[1]} << "," << int{px[2]};
  }

  // A path that cannot be written is reported; the run itself still succeeded.
  const std::string errors = temp.Join("errors.txt");
  const std::string unwritable = temp.Join("missing/shot.png");
  Finished bad = RunBrisko({"--scene", "Wheel", "--frames", "5", "--seed", "1", "--data-dir", temp.Join("data"),
                            "--screenshot", unwritable},
                           Environment(With(kSanitizerQuiet, {"DISPLAY=" + display.Name()}), {"SDL_VIDEODRIVER"}),
                           errors);
  EXPECT_EQ(bad.status, 0);
  EXPECT_FALSE(std::filesystem::exists(unwritable));
  std::ifstream in(errors);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("brisko: cannot write the screenshot " + unwritable), std::string::npos) << text;
}

// Without vertical sync the window sleeps the rest of each frame. A lower bound only: a loaded
// machine makes frames slower, never faster.
TEST(XWindow, KeepsTheTargetFrameRateWithoutVsync) {
  if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
  VirtualDisplay display;
  ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
  setenv("DISPLAY", display.Name().c_str(), 1);
  unsetenv("SDL_VIDEODRIVER");
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string error;
  auto frontend = engine::Frontend::Open(engine::WindowOptions{270, 480, "pace", false}, error);
  ASSERT_NE(frontend, nullptr) << error;
  ASSERT_FALSE(frontend->WantsFixedFrames());
  engine::testing::TestGame game(brisko::BuildGameContent());
  engine::Screen::SetResolution(270, 480);
  game.Boot("Wheel");
  auto frame = [&] {
    frontend->PollEvents(game.GetWorld());
    game.Step(1);
    frontend->Draw(game.GetWorld());
    frontend->PaceFrame(game.GetWorld());
  };
  frame();  // the first frame sets the pace
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 60; ++i) frame();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(engine::Time::TargetFrameRate(), 60) << "the Wheel asks for 60 frames a second";
  EXPECT_GE(seconds, 0.9) << "60 frames at 60 per second";
}

// Offscreen drawing queues the software renderer's work until something flushes it; every frame
// must, or a long recording grows without bound.
TEST(Executable, OffscreenRunsKeepTheirMemoryFlat) {
  engine::testing::TempDir temp("brisko-memory");
  auto peakAfter = [&](int frames) {
    Finished run = RunBrisko({"--scene", "Wheel", "--frames", std::to_string(frames), "--seed", "1", "--data-dir",
                              temp.Join("data")},
                             Environment(With(kSanitizerQuiet, {"SDL_VIDEODRIVER=offscreen"}), {}));
    EXPECT_EQ(run.status, 0) << frames << " frames";
    return run.peakResidentKb;
  };
  const long short_run = peakAfter(300);
  const long long_run = peakAfter(1500);
  EXPECT_LE(long_run - short_run, 30 * 1024) << "peak resident memory: " << short_run / 1024 << " MB after 300 frames, "
                                             << long_run / 1024 << " MB after 1500";
}

}  // namespace
