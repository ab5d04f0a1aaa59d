// Bowling on level 3 (15 pins), one headless frame (logic, animation and physics) per iteration,
// with heap allocations counted per frame (target: 0):
// - BowlingGame: the crowd idling with the arrow swinging, counted after the first second;
// - BowlingGameRoll: the roll through the crowd (pins flung, ragdolls in flight) for 3 s after a
//   straight roll, each boot rolled again; reported apart from the steady play.
#include <benchmark/benchmark.h>

#include "bench/AllocationTally.h"

#include <memory>
#include <string>

#include "engine/core/object/GameObject.h"
#include "engine/core/storage/Prefs.h"
#include "engine/testing/TestGame.h"
#include "minigames/action/Bowling/Ball.h"
#include "minigames/action/Bowling/BowlingScene.h"
#include "shell/ShellContent.h"
#include "shell/flow/GameMaster.h"
#include "shell/registry/GameType.h"
#include "shell/registry/ILevelManager.h"
#include "shell/registry/Minigames.h"
#include "template/content/PlayframeTemplate.h"

namespace {

using namespace engine;

constexpr int kLevelIndex = 2;
constexpr int kRollFrames = 180;

Content BowlingContent() {
  Content content;
  RegisterTemplate(content);
  RegisterShell(content);
  AddBowlingScene(content);
  content.BeforeFirstScene("bowling bench order", [] {
    GameMaster::SetMinigameOrder({Brisko::GameType::Bowling});
    if (const ILevelManager* row = Brisko::Minigames::LevelManager(Brisko::GameType::Bowling)) {
      Prefs::SetInt(std::string(row->CounterKey()), kLevelIndex);
    }
  });
  return content;
}

class BowlingRun {
 public:
  explicit BowlingRun(bool roll) : game_(BowlingContent()) {
    game_.Boot(Basketball::BowlingCPI::SCENE_NAME);
    game_.StepSeconds(1.0);
    if (roll) {
      auto* ball = GameObject::Find("Ball")->GetComponent<Basketball::BowlingCPI::Ball>();
      ball->_tween.Kill();
      ball->_rectTransform->SetEulerAngles({60, 0, 0});
      game_.Tap({540, 960});
      game_.Step(1);
    }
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

void BM_LevelFrame(benchmark::State& state, bool roll) {
  TimeFramesOfFreshRuns(
      state, [&] { return std::make_unique<BowlingRun>(roll); },
      [&](auto& run) { return roll && run.Frames() >= kRollFrames; },
      [](auto&) {}, "boots");
}
BENCHMARK_CAPTURE(BM_LevelFrame, BowlingGame, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, BowlingGameRoll, true)->Unit(benchmark::kMicrosecond);

}  // namespace
