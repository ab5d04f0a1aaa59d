// FlappyDunk's level 5 (8 hoops, 6 baskets) in steady reference play: taps, hoops placed and
// scored, nets switched on and off. Each iteration is one headless frame (logic and physics). Heap
// allocations are counted per frame after the first basket of each level (target: 0), in a world
// that has played one level before. A level that ends is loaded again, at level 5, with the timer
// paused.
#include <benchmark/benchmark.h>

#include "bench/AllocationTally.h"

#include <memory>

#include "engine/core/storage/Prefs.h"
#include "engine/testing/TestGame.h"
#include "minigames/aimed/FlappyDunk/FlappyDunkScene.h"
#include "minigames/aimed/FlappyDunk/GameManager.h"
#include "minigames/aimed/FlappyDunk/LevelManager.h"
#include "minigames/aimed/FlappyDunk/flappy_reference_player.h"
#include "shell/ShellContent.h"
#include "shell/flow/GameMaster.h"
#include "shell/registry/GameType.h"
#include "template/content/PlayframeTemplate.h"

namespace {

using namespace engine;
using namespace Basketball::FlappyDunk;

constexpr int kLevelFiveIndex = 4;

Content FlappyDunkBenchContent() {
  Content content;
  RegisterTemplate(content);
  RegisterShell(content);
  AddFlappyDunkScene(content);
  content.BeforeFirstScene("flappy dunk bench order", [] {
    GameMaster::SetMinigameOrder({Brisko::GameType::FlappyDunk});
    Prefs::SetInt("FlappyDunkLevelManager", kLevelFiveIndex);
  });
  return content;
}

// The game and the reference player's hand. Each level is loaded into the same world, as the game
// does, and played up to its first basket before the measured frames begin.
class FlappyDunkRun {
 public:
  FlappyDunkRun() : game_(FlappyDunkBenchContent()) {
    game_.Boot(SCENE_NAME);
    // One whole level first: the world's lists reach their working sizes, as in a session.
    StartLevel(/*load*/ false);
    for (int i = 0; i < 60 * 60 && !Ended(); ++i) player_->Frame();
    StartLevel();
  }

  // The level again, at level 5: loaded afresh and played to its first basket.
  void StartLevel(bool load = true) {
    if (load) {
      Prefs::SetInt("FlappyDunkLevelManager", kLevelFiveIndex);
      game_.LoadScene(SCENE_NAME);
    }
    game_.StepSeconds(0.5);  // the opening fade
    player_ = std::make_unique<flappy_test::ReferencePlayer>(game_, FlappyDunkLayout{});
    for (int i = 0; i < 60 * 10 && !Ended() && Score() == 0; ++i) player_->Frame();
  }

  template <class Step>
  void Frame(Step&& step) { player_->Frame(step); }
  void Step() { game_.Step(1); }
  bool Ended() { return !GameManager::Instance() || GameManager::Instance()->GameOver(); }
  bool Won() { return Ended() && LevelManager::Instance() && Score() == LevelManager::Instance()->BasketsRequired(); }
  int Score() { return GameManager::Instance() ? GameManager::Instance()->Score() : 0; }

 private:
  engine::testing::TestGame game_;
  std::unique_ptr<flappy_test::ReferencePlayer> player_;
};

void BM_LevelFrame_FlappyDunk(benchmark::State& state) {
  FlappyDunkRun run;
  AllocationTally tally;
  int levels = 1, won = 0, baskets = 0;
  for (auto _ : state) {
    if (run.Ended()) {
      state.PauseTiming();
      baskets += run.Score();
      won += run.Won() ? 1 : 0;
      run.StartLevel();
      ++levels;
      state.ResumeTiming();
    }
    run.Frame([&] { tally.Measure([&] { run.Step(); }); });
  }
  tally.Report(state);
  state.counters["levels"] = static_cast<double>(levels);
  state.counters["won"] = static_cast<double>(won + (run.Won() ? 1 : 0));
  state.counters["baskets"] = static_cast<double>(baskets + run.Score());
}
BENCHMARK(BM_LevelFrame_FlappyDunk)->Name("BM_LevelFrame/FlappyDunk")->Unit(benchmark::kMicrosecond);

}  // namespace
