// The needle scenes from the start to FinishLevel, one headless frame (logic, the show, animation,
// tweens and physics) per iteration, with heap allocations counted per frame (target: 0). Each boot
// is stepped (timer paused) through its first second, and booted again when the show reaches
// FinishLevel (no tap: the bar's window passes untouched):
// - TapDunk: the run-up, the dribble, the jump and the bar;
// - YetAnotherCPIGame: the incoming ball, the bar and the crowd's bob.
#include <benchmark/benchmark.h>

#include "bench/AllocationTally.h"

#include <memory>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"
#include "engine/testing/TestGame.h"
#include "minigames/action/BallCloseCall/BallCloseCallScene.h"
#include "minigames/action/BallCloseCall/YetAnotherCPI.h"
#include "minigames/action/TapDunk/TapDunkController.h"
#include "minigames/action/TapDunk/TapDunkScene.h"
#include "shell/ShellContent.h"
#include "shell/flow/GameMaster.h"
#include "shell/registry/GameType.h"
#include "template/content/PlayframeTemplate.h"

namespace {

using namespace engine;

Content NeedleContent(bool tapDunk) {
  Content content;
  RegisterTemplate(content);
  RegisterShell(content);
  if (tapDunk) {
    AddTapDunkScene(content);
  } else {
    AddBallCloseCallScene(content);
  }
  const Brisko::GameType type = tapDunk ? Brisko::GameType::TapDunk : Brisko::GameType::BallCloseCall;
  content.BeforeFirstScene("needle bench order", [type] { GameMaster::SetMinigameOrder({type}); });
  return content;
}

class NeedleRun {
 public:
  explicit NeedleRun(bool tapDunk) : tapDunk_(tapDunk), game_(NeedleContent(tapDunk)) {
    game_.Boot(tapDunk ? Basketball::TapDunk::SCENE_NAME : Brisko::YetAnotherCPI::SCENE_NAME);
    if (tapDunk) {
      tapDunkController_ = Basketball::TapDunk::TapDunkController::Instance();
    } else {
      catchController_ = FindObjectOfType<Brisko::YetAnotherCPI::YetAnotherCPI>();
    }
    game_.StepSeconds(1.0);
  }
  void Frame() { game_.Step(1); }
  bool Ended() const {
    if (tapDunk_) return !tapDunkController_ || tapDunkController_->Finishing();
    return !catchController_ || catchController_->Finishing();
  }

 private:
  bool tapDunk_;
  engine::testing::TestGame game_;
  Ref<Basketball::TapDunk::TapDunkController> tapDunkController_;
  Ref<Brisko::YetAnotherCPI::YetAnotherCPI> catchController_;
};

void BM_LevelFrame(benchmark::State& state, bool tapDunk) {
  TimeFramesOfFreshRuns(
      state, [&] { return std::make_unique<NeedleRun>(tapDunk); },
      [&](auto& run) { return run.Ended(); },
      [](auto&) {}, "boots");
}
BENCHMARK_CAPTURE(BM_LevelFrame, TapDunk, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, YetAnotherCPIGame, false)->Unit(benchmark::kMicrosecond);

}  // namespace
