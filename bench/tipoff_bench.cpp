// The tip-off scenes in steady play, one headless frame (logic, animation and physics) per
// iteration, with heap allocations counted per frame (target: 0):
// - JumpBallGame in slow motion with the needle swinging: each boot is stepped (timer paused) to
//   the start of the slow motion, and booted again once the window ends (no tap: the jump's end);
// - StealBall's dribble with the needle swinging, counted after its first second.
#include <benchmark/benchmark.h>

#include "bench/AllocationTally.h"

#include <memory>
#include <string>

#include "engine/core/time/Time.h"
#include "engine/testing/TestGame.h"
#include "minigames/action/JumpBall/GameManager.h"
#include "minigames/action/JumpBall/JumpBallScene.h"
#include "minigames/action/StealBall/StealBallScene.h"
#include "shell/ShellContent.h"
#include "shell/flow/GameMaster.h"
#include "shell/registry/GameType.h"
#include "template/content/PlayframeTemplate.h"

namespace {

using namespace engine;

Content TipOffContent(bool jumpBall) {
  Content content;
  RegisterTemplate(content);
  RegisterShell(content);
  if (jumpBall) {
    AddJumpBallScene(content);
  } else {
    AddStealBallScene(content);
  }
  content.BeforeFirstScene("tip-off bench order", [] { GameMaster::SetMinigameOrder({Brisko::GameType::JumpBall}); });
  return content;
}

class TipOffRun {
 public:
  explicit TipOffRun(bool jumpBall) : jumpBall_(jumpBall), game_(TipOffContent(jumpBall)) {
    game_.Boot(jumpBall ? Basketball::JumpBall::SCENE_NAME : Basketball::StealBall::SCENE_NAME);
    if (jumpBall) {
      game_.StepUntil([] { return Time::TimeScale() < 1; }, 600);
    } else {
      game_.StepSeconds(1.0);  // the opening rise and the first bounce
    }
  }
  void Frame() { game_.Step(1); }
  // The JumpBall window ends with the jump; the steal's swing goes on until a tap.
  bool Ended() {
    if (!jumpBall_) return false;
    auto manager = Basketball::JumpBall::GameManager::Instance();
    return !manager || manager->Decided();
  }

 private:
  bool jumpBall_;
  engine::testing::TestGame game_;
};

void BM_LevelFrame(benchmark::State& state, bool jumpBall) {
  TimeFramesOfFreshRuns(
      state, [&] { return std::make_unique<TipOffRun>(jumpBall); },
      [&](auto& run) { return run.Ended(); },
      [](auto&) {}, "boots");
}
BENCHMARK_CAPTURE(BM_LevelFrame, JumpBallGame, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelFrame, StealBall, false)->Unit(benchmark::kMicrosecond);

}  // namespace
