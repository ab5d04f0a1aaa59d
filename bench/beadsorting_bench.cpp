// BeadSorting level 5 in steady play, one headless frame (logic and 3D physics of 60 beads) per
// iteration: the tube held and swept in a circle over the bowl, capturing beads of the active
// colour, released and pressed again every 4 s. The level reboots when it ends, outside the
// measurement. Heap allocations are counted per frame after each boot's first capture (target: 0).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/storage/Prefs.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestGame.h"
#include "minigames/puzzle/BeadSorting/BeadSortingScene.h"
#include "minigames/puzzle/BeadSorting/GameManager.h"
#include "minigames/puzzle/BeadSorting/TubeController.h"
#include "shell/ShellContent.h"
#include "shell/flow/GameMaster.h"
#include "shell/registry/GameType.h"
#include "template/content/PlayframeTemplate.h"

namespace {

using namespace engine;
using Brisko::BeadSortingGame::GameManager;
using Brisko::BeadSortingGame::TubeController;

Content BeadSortingContent() {
  Content content;
  RegisterTemplate(content);
  RegisterShell(content);
  AddBeadSortingScene(content);
  content.BeforeFirstScene("bead sorting bench order", [] {
    GameMaster::SetMinigameOrder({Brisko::GameType::BeadSorting});
    Prefs::SetInt("BeadSortingLevelManager", 4);
  });
  return content;
}

class Run {
 public:
  Run() { Boot(); }

  void Boot() {
    game_.reset();
    game_ = std::make_unique<testing::TestGame>(BeadSortingContent());
    game_->Boot(Brisko::BeadSortingGame::SCENE_NAME);
    game_->StepSeconds(2.5);
    frame_ = 0;
    // Until the first capture, so every list has grown to its room.
    for (int i = 0; i < 1200 && !Captured(); ++i) Frame();
  }

  bool Ended() const {
    auto manager = GameManager::Instance();
    return !manager || manager->Won();
  }

  void Frame() {
    const int phase = frame_ % kCycle;
    if (phase == 0) {
      game_->Press({540, 960});
      pointer_ = {540, 960};
    } else if (phase == kCycle - 1) {
      game_->Release();
    } else {
      // A circle of radius 0.7 m around the tube's start, 120 px per metre.
      const float a = 2.0f * 3.14159265f * static_cast<float>(phase) / 120.0f;
      const Vector2 next{540 + 84 * std::sin(a), 960 + 84 * (1 - std::cos(a)) + 60 * std::sin(0.5f * a)};
      game_->MoveTo(next);
      pointer_ = next;
    }
    ++frame_;
    game_->Step(1);
  }

 private:
  static constexpr int kCycle = 240;

  bool Captured() const {
    auto tube = TubeController::Instance();
    return tube && !tube->controlledBeads.empty();
  }

  std::unique_ptr<testing::TestGame> game_;
  Vector2 pointer_{540, 960};
  int frame_ = 0;
};

void BM_LevelFrame_BeadSortingScene(benchmark::State& state) {
  Run run;
  uint64_t allocations = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    if (run.Ended()) {
      state.PauseTiming();
      run.Boot();
      state.ResumeTiming();
    }
    testing::AllocationCounter::Start();
    run.Frame();
    const uint64_t count = testing::AllocationCounter::Stop();
    if (!run.Ended()) allocations += count, ++frames;
  }
  state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_LevelFrame_BeadSortingScene)->Name("BM_LevelFrame/BeadSortingScene");

}  // namespace
