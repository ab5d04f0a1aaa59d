// Mod8's timed round in steady play: a tap as soon as a ball is in hand, so a throw is always in
// the air and the rows keep sliding. Each iteration is one headless frame (logic and physics). Heap
// allocations are counted per frame after the first throw cycle (target: 0). A round that ends is
// booted again with the timer paused.
#include <benchmark/benchmark.h>

#include "bench/AllocationTally.h"

#include <memory>

#include "engine/core/storage/Prefs.h"
#include "engine/testing/TestGame.h"
#include "minigames/aimed/Mod8/GameManager.h"
#include "minigames/aimed/Mod8/Mod8Scene.h"
#include "shell/ShellContent.h"
#include "shell/flow/GameMaster.h"
#include "shell/registry/GameType.h"
#include "template/content/PlayframeTemplate.h"

namespace {

using namespace engine;
using namespace Basketball::Mod8;

Content Mod8BenchContent() {
  Content content;
  RegisterTemplate(content);
  RegisterShell(content);
  AddMod8Scene(content);
  content.BeforeFirstScene("mod8 bench order", [] {
    GameMaster::SetMinigameOrder({Brisko::GameType::Mod8});
    Prefs::SetInt(GameManager::TUTORIAL_KEY, 1);
  });
  return content;
}

class Mod8Run {
 public:
  Mod8Run() : game_(Mod8BenchContent()) {
    game_.Boot(SCENE_NAME);
    // The first throw cycle: a throw, its release, and the next ball in hand.
    game_.StepUntil([this] { return BallReady(); }, 600);
    game_.Tap({540, 900});
    game_.StepUntil([this] { return BallReady() || Ended(); }, 600);
  }

  void Hand() {
    if (pressed_) {
      game_.Release();
      pressed_ = false;
    } else if (BallReady()) {
      game_.Press({540, 900});
      pressed_ = true;
    }
  }
  void Frame() { game_.Step(1); }
  bool Ended() {
    auto manager = GameManager::Instance();
    return !manager || manager->isGameOver;
  }

 private:
  bool BallReady() {
    auto manager = GameManager::Instance();
    return manager && manager->ballInHand && manager->currentBall && !manager->isGameOver;
  }

  engine::testing::TestGame game_;
  bool pressed_ = false;
};

void BM_LevelFrame_Mod8Scene(benchmark::State& state) {
  auto run = std::make_unique<Mod8Run>();
  AllocationTally tally;
  int rounds = 1;
  for (auto _ : state) {
    if (run->Ended()) {
      state.PauseTiming();
      run.reset();
      run = std::make_unique<Mod8Run>();
      ++rounds;
      state.ResumeTiming();
    }
    run->Hand();
    tally.Measure([&] { run->Frame(); });
  }
  tally.Report(state);
  state.counters["rounds"] = static_cast<double>(rounds);
}
BENCHMARK(BM_LevelFrame_Mod8Scene)->Name("BM_LevelFrame/Mod8Scene")->Unit(benchmark::kMicrosecond);

}  // namespace
