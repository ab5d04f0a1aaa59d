// BallPump in steady pumping: the hand presses at the screen's centre, holds 28 frames (one stroke
// and part of the handle's return) and lets go for 12, so every release's pending finish is
// cancelled by the next stroke, until the ball is just short of bursting. Each iteration is one headless frame (logic
// and physics); heap allocations are counted per frame after the first second (target: 0). A run
// that reaches that size boots the level again with the timer paused.
#include <benchmark/benchmark.h>

#include "bench/AllocationTally.h"

#include <memory>

#include "engine/core/storage/Prefs.h"
#include "engine/testing/TestGame.h"
#include "minigames/action/BallPump/Ball.h"
#include "minigames/action/BallPump/BallPumpScene.h"
#include "minigames/action/BallPump/GameManager.h"
#include "shell/ShellContent.h"
#include "shell/flow/GameMaster.h"
#include "shell/registry/GameType.h"
#include "template/content/PlayframeTemplate.h"

namespace {

using namespace engine;

Content BallPumpBenchContent() {
  Content content;
  RegisterTemplate(content);
  RegisterShell(content);
  AddBallPumpScene(content);
  content.BeforeFirstScene("ballpump bench order", [] {
    GameMaster::SetMinigameOrder({Brisko::GameType::BallPump});
    Prefs::SetInt("BallPumpLevelManager", 1);
    Prefs::SetInt(Basketball::BallPump::GameManager::TUTORIAL_KEY, 1);
  });
  return content;
}

constexpr int kCycle = 40;
constexpr int kHold = 28;
// The run ends just before the burst: the bench times steady pumping, not the one-off burst.
constexpr float kLastScale = 1.09f;

class BallPumpRun {
 public:
  BallPumpRun() : game_(BallPumpBenchContent()) {
    game_.Boot(Basketball::BallPump::SCENE_NAME);
    for (int i = 0; i < 60; ++i) game_.Step(1);
  }
  void Frame() {
    const int phase = frame_ % kCycle;
    if (phase == 0) game_.Press({540, 960});
    else if (phase == kHold) game_.Release();
    game_.Step(1);
    ++frame_;
    auto manager = Basketball::BallPump::GameManager::Instance();
    full_ = !manager || !manager->ball || manager->ball->XScale() > kLastScale;
  }
  bool Done() const { return full_; }

 private:
  engine::testing::TestGame game_;
  int frame_ = 0;
  bool full_ = false;
};

void BM_LevelFrame(benchmark::State& state) {
  TimeFramesOfFreshRuns(
      state, [&] { return std::make_unique<BallPumpRun>(); },
      [&](auto& run) { return run.Done(); },
      [](auto&) {}, "boots");
}
BENCHMARK(BM_LevelFrame)->Name("BM_LevelFrame/BallPump")->Unit(benchmark::kMicrosecond);

}  // namespace
