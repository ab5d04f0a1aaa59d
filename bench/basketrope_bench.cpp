// BasketRope on level 5, one headless frame (logic and physics) per iteration, with heap
// allocations counted per frame (target: 0):
// - BasketballRope: the swing kept by its kick zones, counted after the first second;
// - BasketballRopeFlight: the cut and the free flight to the level's end (2 s after the cut), each
//   boot cut again; reported apart from the steady swing.
#include <benchmark/benchmark.h>

#include "bench/AllocationTally.h"

#include <memory>
#include <string>

#include "engine/core/storage/Prefs.h"
#include "engine/testing/TestGame.h"
#include "minigames/action/BasketRope/BasketRopeScene.h"
#include "shell/ShellContent.h"
#include "shell/flow/GameMaster.h"
#include "shell/registry/GameType.h"
#include "shell/registry/ILevelManager.h"
#include "shell/registry/Minigames.h"
#include "template/content/PlayframeTemplate.h"

namespace {

using namespace engine;

constexpr int kLevelIndex = 4;
constexpr int kFlightFrames = 120;

Content BasketRopeContent() {
  Content content;
  RegisterTemplate(content);
  RegisterShell(content);
  AddBasketRopeScene(content);
  content.BeforeFirstScene("basket rope bench order", [] {
    GameMaster::SetMinigameOrder({Brisko::GameType::BasketRope});
    if (const ILevelManager* row = Brisko::Minigames::LevelManager(Brisko::GameType::BasketRope)) {
      Prefs::SetInt(std::string(row->CounterKey()), kLevelIndex);
    }
  });
  return content;
}

class BasketRopeRun {
 public:
  explicit BasketRopeRun(bool cut) : game_(BasketRopeContent()) {
    game_.Boot(Basketball::BasketballRope::SCENE_NAME);
    game_.StepSeconds(1.0);
    if (cut) game_.Tap({540, 960});
  }
  void Frame() {
    game_.Step(1);
    ++frames_;
  }
  int Frames() const { return frames_; }

 private:
  engine::testing::TestGame game_;
  int frames_ = 0;
};

void BM_LevelFrame(benchmark::State& state, bool cut) {
  TimeFramesOfFreshRuns(
      state, [&] { return std::make_unique<BasketRopeRun>(cut); },
      [&](auto& run) { return cut && run.Frames() >= kFlightFrames; },
      [](auto&) {}, "boots");
}
BENCHMARK_CAPTURE(BM_LevelFrame, BasketballRope, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, BasketballRopeFlight, true)->Unit(benchmark::kMicrosecond);

}  // namespace
