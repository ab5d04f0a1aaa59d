#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "app/GameContent.h"
#include "app/Options.h"
#include "engine/testing/Fixtures.h"
#include "engine/testing/TestGame.h"

namespace {

using brisko::ParseOptions;

TEST(Options, ValidCommandLines) {
  auto p = ParseOptions({"--headless", "--frames", "300", "--scene", "Wheel", "--data-dir", "/tmp/d", "--seed", "7",
                         "--screenshot", "out.png", "--list-scenes", "--window", "720x1280"});
  ASSERT_EQ(p.error, "");
  EXPECT_TRUE(p.options.headless);
  EXPECT_EQ(p.options.frames, 300);
  EXPECT_EQ(p.options.scene, "Wheel");
  EXPECT_EQ(p.options.dataDir, "/tmp/d");
  EXPECT_EQ(p.options.seed, 7u);
  EXPECT_EQ(p.options.screenshot, "out.png");
  EXPECT_TRUE(p.options.listScenes);
  EXPECT_EQ(p.options.windowWidth, 720);
  EXPECT_EQ(p.options.windowHeight, 1280);
  EXPECT_FALSE(ParseOptions({}).options.seed.has_value());
}

TEST(Options, BadCommandLinesNameTheProblem) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  for (const Case& c : std::vector<Case>{{{"--fast"}, "unknown option '--fast'"},
                                         {{"--frames"}, "--frames needs a frame count"},
                                         {{"--frames", "ten"}, "whole number"},
                                         {{"--frames", "-5"}, "whole number"},
                                         {{"--frames", "12x"}, "whole number"},
                                         {{"--seed", "--headless"}, "--seed needs a number"},
                                         {{"--scene"}, "--scene needs a scene name"},
                                         {{"--data-dir"}, "needs a folder"},
                                         {{"--window", "big"}, "--window needs a size"},
                                         {{"--window", "10x10"}, "64 to 8192"},
                                         {{"--window", "540x"}, "--window needs a size"}}) {
    std::string error = ParseOptions(c.args).error;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.args[0] << ": " << error;
  }
}

// Runs the executable; returns (exit status, stdout).
std::pair<int, std::string> RunBrisko(const std::string& args) {
  std::string command = std::string(BRISKO_EXECUTABLE) + " " + args + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  std::array<char, 256> buffer{};
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
  int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(Executable, RunsHeadlessListsScenesAndRejectsBadOptions) {
  engine::testing::TempDir temp("brisko-app");
  std::string dir = temp.Join("data");
  EXPECT_EQ(RunBrisko("--headless --frames 300 --seed 1 --data-dir " + dir).first, 0);
  EXPECT_TRUE(std::filesystem::exists(dir + "/preferences.txt")) << "the quit notice saved the preferences";
  auto [status, out] = RunBrisko("--list-scenes");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(out.rfind("0 Placeholder\n", 0), 0u) << out;
  EXPECT_EQ(RunBrisko("--bogus").first, 2);
  EXPECT_EQ(RunBrisko("--headless --frames 1 --scene Nowhere --data-dir " + dir).first, 2);
}

// The placeholder scenes swap every second and keep a persistent object; the same seed must give
// the same run, frame for frame.
std::vector<std::string> Trace(uint64_t seed) {
  engine::testing::TestGame::Options options;
  options.seed = seed;
  engine::testing::TestGame game(brisko::BuildGameContent(), options);
  game.Boot();
  std::vector<std::string> trace;
  for (int frame = 0; frame < 200; ++frame) {
    game.Step(1);
    engine::GameObject* spinner = engine::GameObject::Find("Spinner");
    char line[128];
    std::snprintf(line, sizeof line, "%s %.6f", engine::SceneManager::GetActiveScene().Name().c_str(),
                  spinner ? spinner->GetTransform()->EulerAngles().y : -1.0f);
    trace.push_back(line);
  }
  EXPECT_NE(engine::GameObject::Find("Heartbeat"), nullptr);
  return trace;
}

TEST(Placeholder, SwapsScenesKeepsThePersistentObjectAndIsReproducible) {
  auto first = Trace(1);
  EXPECT_EQ(first, Trace(1));
  EXPECT_NE(first, Trace(2));
  EXPECT_EQ(first[10].rfind("Placeholder ", 0), 0u);
  EXPECT_EQ(first[70].rfind("PlaceholderB ", 0), 0u);
  EXPECT_EQ(first[130].rfind("Placeholder ", 0), 0u);
}

}  // namespace
