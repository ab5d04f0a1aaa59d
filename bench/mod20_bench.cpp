// Mod20 in steady play: the reference swipes (300 px right to left every 0.5 s) for 20 s, then
// 30 s idle, so the hand, the fingers and the wobble all run. Each iteration is one headless frame
// (logic and physics); heap allocations are counted per frame after the first second (target: 0).
// A run that reaches its 50 s boots the level again with the timer paused.
#include <benchmark/benchmark.h>

#include "bench/AllocationTally.h"

#include <memory>

#include "engine/core/storage/Prefs.h"
#include "engine/testing/TestGame.h"
#include "minigames/action/Mod20/GameManager.h"
#include "minigames/action/Mod20/Mod20Scene.h"
#include "shell/ShellContent.h"
#include "shell/flow/GameMaster.h"
#include "shell/registry/GameType.h"
#include "template/content/PlayframeTemplate.h"

namespace {

using namespace engine;

Content Mod20BenchContent() {
  Content content;
  RegisterTemplate(content);
  RegisterShell(content);
  AddMod20Scene(content);
  content.BeforeFirstScene("mod20 bench order", [] {
    GameMaster::SetMinigameOrder({Brisko::GameType::Mod20});
    Prefs::SetInt("Mod20LevelManager", 1);
    Prefs::SetInt(Basketball::Mod20::GameManager::TUTORIAL_KEY, 1);
  });
  return content;
}

constexpr int kSwipeFrames = 20 * 60;
constexpr int kRunFrames = 50 * 60;

class Mod20Run {
 public:
  Mod20Run() : game_(Mod20BenchContent()) {
    game_.Boot(Basketball::Mod20::SCENE_NAME);
    for (int i = 0; i < 60; ++i) Frame();
  }
  // One frame with the hand: press, six frames of drag, release, every 30 frames while swiping.
  void Frame() {
    if (frame_ < kSwipeFrames) {
      const int phase = frame_ % 30;
      if (phase == 0) game_.Press({700, 800});
      else if (phase <= 6) game_.MoveTo({700 - 50.0f * static_cast<float>(phase), 800});
      if (phase == 6) game_.Release();
    }
    game_.Step(1);
    ++frame_;
  }
  bool Done() const { return frame_ >= kRunFrames; }

 private:
  engine::testing::TestGame game_;
  int frame_ = 0;
};

void BM_LevelFrame(benchmark::State& state) {
  TimeFramesOfFreshRuns(
      state, [&] { return std::make_unique<Mod20Run>(); },
      [&](auto& run) { return run.Done(); },
      [](auto&) {}, "boots");
}
BENCHMARK(BM_LevelFrame)->Name("BM_LevelFrame/Mod20")->Unit(benchmark::kMicrosecond);

}  // namespace
