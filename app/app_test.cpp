/*
 * Tests the game at several depths: the option parser called directly, the layer names in the
 * built content, the real executable as a child process, and the game stepped inside the test. The
 * executable tests judge a run by its exit status, its stdout and the files it leaves, since
 * RunBrisko discards stderr. The in-process tests boot a TestGame on the content from
 * BuildGameContent and advance it one frame at a time, so input and checks can fall between
 * frames. The window test also needs SDL's driver variables set before it opens its window.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include <SDL2/SDL.h>

#include <map>
#include <set>

#include "app/GameContent.h"
#include "engine/device/Screen.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Frontend.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "app/Options.h"
#include "engine/testing/Fixtures.h"
#include "engine/testing/TestGame.h"
#include "engine/core/object/LayerNames.h"
#include "shell/kit/SceneLayers.h"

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
  // The seed is optional rather than defaulted, so leaving out --seed can be told apart from
  // giving a number.
  EXPECT_FALSE(ParseOptions({}).options.seed.has_value());
}

TEST(Options, BadCommandLinesNameTheProblem) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Messages are matched as substrings, so the wording around them may change. "12x" and "540x"
  // require the whole value to parse: a reader that stopped at the first wrong character would
  // take 12 frames. "10x10" has the right form and fails on range alone.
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
std::pair<int, std::string> RunBrisko(const std::string& args, const std::string& environment = "") {
  // The environment text comes before the executable, so the shell applies it to this run only and
  // the test process keeps its own variables. Arguments are not quoted: the shell splits them at
  // spaces, so a path passed here must not contain any.
  std::string command = environment + " " + std::string(BRISKO_EXECUTABLE) + " " + args + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  std::array<char, 256> buffer{};
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
  // pclose waits for the child and returns a wait status, not the exit code, hence the unpacking.
  // An abnormal end becomes -1, which matches neither the 0 nor the 2 the tests expect.
  int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Every layer the game names comes from the one table, so no two scenes can disagree on an index.
TEST(GameContent, EveryNamedLayerIsARowOfTheLayerTable) {
  engine::Content content = brisko::BuildGameContent();
  for (const auto& [index, name] : content.layers) {
    bool listed = false;
    for (const Basketball::Base::SceneLayer& row : Basketball::Base::SceneLayers()) {
      // Index and name must match on the same row; a row with the right index and another name
      // does not count.
      listed = listed || (row.index == index && name == row.name);
    }
    EXPECT_TRUE(listed) << "layer " << index << " \"" << name << "\" is not in the layer table";
  }
}

// The game's full content: one name per layer index, and Sort3D's tap layer inside its tap mask.
TEST(GameContent, NoLayerIndexHasTwoNamesAndDragPlaceLiesInsideTheTapMask) {
  engine::Content content = brisko::BuildGameContent();
  std::map<int, std::string> names;
  // Stays -1 when no layer has the name, so the assertion below stops the test before the mask is
  // checked.
  int dragPlace = -1;
  for (const auto& [index, name] : content.layers) {
    // emplace leaves an existing entry alone and returns it, so a second name for an index is
    // compared with the first one. The same pair listed twice passes.
    auto [it, added] = names.emplace(index, name);
    EXPECT_EQ(it->second, name) << "layer " << index << " has two names";
    if (name == "DragPlace") dragPlace = index;
  }
  ASSERT_GE(dragPlace, 0) << "the Sort3D scene names \"DragPlace\"";
  // In 32-bit two's complement -4096 has bits 0 to 11 clear and 12 to 31 set, so index 12 lies
  // inside the mask and 11 outside.
  EXPECT_TRUE(engine::LayerMask::Contains(-4096, dragPlace)) << dragPlace;
}

TEST(Executable, RunsThePuzzleScenesHeadless) {
  auto [status, out] = RunBrisko("--list-scenes");
  EXPECT_EQ(status, 0);
  // The leading space and the line end pin the whole name while leaving the scene's index open.
  EXPECT_NE(out.find(" SortIt\n"), std::string::npos) << out;
  EXPECT_NE(out.find(" Sort3DGame\n"), std::string::npos) << out;
  engine::testing::TempDir temp("brisko-puzzles");
  for (const char* scene : {"SortIt", "Sort3DGame"}) {
    // Each scene gets its own data folder, so nothing saved by the first run reaches the second.
    EXPECT_EQ(RunBrisko(std::string("--headless --scene ") + scene + " --frames 600 --data-dir " + temp.Join(scene)).first, 0)
        << scene;
  }
}

TEST(Executable, RunsHeadlessListsScenesAndRejectsBadOptions) {
  engine::testing::TempDir temp("brisko-app");
  std::string dir = temp.Join("data");
  EXPECT_EQ(RunBrisko("--headless --frames 300 --seed 1 --data-dir " + dir).first, 0);
  EXPECT_TRUE(std::filesystem::exists(dir + "/preferences.txt")) << "the quit notice saved the preferences";
  auto [status, out] = RunBrisko("--list-scenes");
  EXPECT_EQ(status, 0);
  // rfind from position 0 can match only at the very start, so Splash must be the first line, with
  // index 0.
  EXPECT_EQ(out.rfind("0 Splash\n", 0), 0u) << out;
  EXPECT_NE(out.find(" Placeholder\n"), std::string::npos) << out;
  EXPECT_NE(out.find(" TemplateShowcase\n"), std::string::npos) << out;
  EXPECT_EQ(RunBrisko("--bogus").first, 2);
  // This command line is well formed, but an unknown scene must end with the same status as an
  // unknown option.
  EXPECT_EQ(RunBrisko("--headless --frames 1 --scene Nowhere --data-dir " + dir).first, 2);
}

TEST(Executable, DrawsOffscreenAndWritesANonBlankScreenshot) {
  engine::testing::TempDir temp("brisko-shot");
  std::string shot = temp.Join("shot.png");
  // The GL driver's own allocations outlive the process; only the leak check is off for this run.
  auto [status, out] = RunBrisko("--frames 240 --seed 1 --data-dir " + temp.Join("data") + " --screenshot " + shot,
                                 "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0");
  ASSERT_EQ(status, 0);
  engine::Bitmap image = engine::ReadImageFile(shot);
  ASSERT_EQ(image.width, 540);
  ASSERT_EQ(image.height, 960);
  std::set<uint32_t> colours;
  // Every eighth pixel both ways gives 68 by 120 samples, enough to tell a drawn scene from a
  // single clear colour.
  for (int y = 0; y < image.height; y += 8) {
    for (int x = 0; x < image.width; x += 8) {
      const uint8_t* p = image.Pixel(x, y);
      colours.insert(uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2]);
    }
  }
  EXPECT_GT(colours.size(), 5u) << "a scene, not a cleared screen";
}

// The window's mouse drives the game: a press on the button counts, a drag moves the panel.
TEST(Window, MousePressesAButtonAndDragsAnObject) {
  // The last argument 0 keeps a driver already chosen in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string error;
  auto frontend = engine::Frontend::Open(engine::WindowOptions{540, 960, "test", false}, error);
  if (!frontend) GTEST_SKIP() << error;
  engine::testing::TestGame game(brisko::BuildGameContent());
  engine::Screen::SetResolution(540, 960);
  game.Boot("Placeholder");
  // Events are polled before the step, so one pushed just before a frame is handled in that same
  // frame.
  auto frame = [&] {
    frontend->PollEvents(game.GetWorld());
    game.Step(1);
    frontend->Draw(game.GetWorld());
  };
  auto mouse = [&](Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union: the type decides whether the motion or the button fields are the ones
    // to fill.
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x, e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
    }
    SDL_PushEvent(&e);
    frame();
  };
  frame();
  // SDL's y runs down from the top. The button sits 220 reference units (110 px) above the bottom.
  mouse(SDL_MOUSEBUTTONDOWN, 270, 960 - 110);
  mouse(SDL_MOUSEBUTTONUP, 270, 960 - 110);
  frame();
  auto* label = engine::GameObject::Find("Label")->GetComponent<engine::RichText>();
  EXPECT_EQ(label->Text(), "Taps: 1");

  auto* panel = engine::GameObject::Find("DragPanel");
  float before = engine::RectTransform::Of(*panel).AnchoredPosition().x;
  mouse(SDL_MOUSEBUTTONDOWN, 100, 480);
  // Ten moves of 10 px, one per frame; the release at 200 adds no further distance.
  for (int x = 110; x <= 200; x += 10) mouse(SDL_MOUSEMOTION, x, 480);
  mouse(SDL_MOUSEBUTTONUP, 200, 480);
  float moved = engine::RectTransform::Of(*panel).AnchoredPosition().x - before;
  EXPECT_GT(moved, 100.0f) << "100 px of drag is 200 reference units, less the drag threshold";
}

// The placeholder scenes swap every five seconds and keep a persistent object; the same seed must give
// the same run, frame for frame.
std::vector<std::string> Trace(uint64_t seed) {
  engine::testing::TestGame::Options options;
  options.seed = seed;
  engine::testing::TestGame game(brisko::BuildGameContent(), options);
  game.Boot("Placeholder");
  std::vector<std::string> trace;
  for (int frame = 0; frame < 700; ++frame) {
    game.Step(1);
    // Looked up afresh each frame because a scene swap can remove it; the trace then records -1.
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
  // Without this, a run that ignored its seed would pass the equality check above.
  EXPECT_NE(first, Trace(2));
  // The space after the name keeps "Placeholder" from matching "PlaceholderB". Swaps fall 300
  // frames apart, so indices 10, 310 and 610 each sit shortly after a scene has begun.
  EXPECT_EQ(first[10].rfind("Placeholder ", 0), 0u);
  EXPECT_EQ(first[310].rfind("PlaceholderB ", 0), 0u);
  EXPECT_EQ(first[610].rfind("Placeholder ", 0), 0u);
}

}  // namespace
