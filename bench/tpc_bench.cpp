// ThreePointContest, both scenes, level 1, in steady hold-mode play: the hand presses as soon as a
// ball is in the hand and releases in the reference band (0.27 s), so every frame is one of the
// cycle (take, hold, shot, flight, rack roll, the walk to the next position). Each iteration is one
// headless frame (logic and physics) on the fixed 1/64 s clock. Heap allocations are counted per
// frame after the first shot cycle of each level (target: 0). When the last ball of the level
// leaves the hand the scene is loaded again in the same world, as the game does, with the timer
// paused.
#include <benchmark/benchmark.h>

#include "bench/AllocationTally.h"

#include <memory>
#include <string>

#include "engine/core/storage/Prefs.h"
#include "engine/testing/TestGame.h"
#include "minigames/aimed/ThreePointContest/Ball.h"
#include "minigames/aimed/ThreePointContest/CameraController.h"
#include "minigames/aimed/ThreePointContest/ContestScene.h"
#include "minigames/aimed/ThreePointContest/GameManager.h"
#include "minigames/aimed/ThreePointContest/PowerBar.h"
#include "minigames/aimed/ThreePointContest/ThreePointContestController.h"
#include "shell/ShellContent.h"
#include "shell/flow/GameMaster.h"
#include "shell/registry/GameType.h"
#include "template/content/PlayframeTemplate.h"

namespace {

using namespace engine;
using namespace Basketball::ThreePointContest;

constexpr double kFrame = 1.0 / 64.0;
constexpr int kHoldFrames = 18;  // 0.27 s on the 1/64 s clock: the reference band
const Vector2 kTouch{540, 900};

Content ContestBenchContent(bool v2) {
  Content content;
  RegisterTemplate(content);
  RegisterShell(content);
  AddThreePointContestScenes(content);
  content.BeforeFirstScene("contest bench order", [v2] {
    GameMaster::SetMinigameOrder({v2 ? Brisko::GameType::ThreePointContestV2 : Brisko::GameType::ThreePointContest});
    Prefs::SetInt(v2 ? "ThreePointContestV2LevelManager" : "ThreePointContestLevelManager", 0);
    Prefs::SetInt(GameManager::TUTORIAL_KEY, 1);
  });
  return content;
}

engine::testing::TestGame::Options BenchDriverOptions() {
  engine::testing::TestGame::Options o;
  o.frameTime = kFrame;
  return o;
}

// Level 1 of one scene, played again and again in one world as the game does, and the player's hand.
class ContestRun {
 public:
  explicit ContestRun(bool v2)
      : game_(ContestBenchContent(v2), BenchDriverOptions()), scene_(v2 ? V2Layout().sceneName : ClassicLayout().sceneName) {
    game_.Boot(scene_);
    // The test driver's log capture is a list that grows with every line (each shot's haptic pulse
    // logs one); the game runs without it.
    game_.Log().StopCapture();
    FirstShotCycle();
  }

  // The level again, from its start, through its first shot cycle.
  void Restart() {
    if (held_ > 0) game_.Release();
    held_ = 0;
    game_.LoadScene(scene_);
    FirstShotCycle();
  }

  // Before a frame: press when a ball is in the hand, release after the reference hold.
  void Hand() {
    if (held_ > 0) {
      if (++held_ > kHoldFrames) {
        game_.Release();
        held_ = 0;
      }
    } else if (Ready()) {
      game_.Press(kTouch);
      held_ = 1;
    }
  }
  void Frame() { game_.Step(1); }
  // The last ball has left the hand: the camera follows it.
  bool Ended() {
    auto camera = CameraController::Instance();
    return !camera || camera->cameraFollow;
  }

 private:
  // The first ball, its shot, its flight, and the next ball in the hand.
  void FirstShotCycle() {
    game_.StepUntil([this] { return Ready(); }, 600);
    auto controller = ThreePointContestController::Instance();
    Ball* first = controller ? controller->_currentBall.Get() : nullptr;
    for (int i = 0; i < 600 && first && !first->isMoving && !Ended(); ++i) {
      Hand();
      Frame();
    }
    game_.StepUntil([this] { return Ready() || Ended(); }, 600);
  }
  bool Ready() {
    auto controller = ThreePointContestController::Instance();
    auto manager = GameManager::Instance();
    auto bar = PowerBar::Instance();
    return controller && manager && bar && manager->CanPlay && controller->HasBallInHand() && bar->GetValue() == 0.0f &&
           !controller->_pointerDown;
  }

  engine::testing::TestGame game_;
  std::string scene_;
  int held_ = 0;
};

void BM_ContestLevel1Frame(benchmark::State& state, bool v2) {
  auto run = std::make_unique<ContestRun>(v2);
  AllocationTally tally;
  uint64_t allocatingFrames = 0;
  int levels = 1;
  for (auto _ : state) {
    if (run->Ended()) {
      state.PauseTiming();
      run->Restart();
      ++levels;
      state.ResumeTiming();
    }
    run->Hand();
    allocatingFrames += tally.Measure([&] { run->Frame(); }) > 0 ? 1 : 0;
  }
  tally.Report(state);
  state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
  state.counters["levels"] = static_cast<double>(levels);
}
BENCHMARK_CAPTURE(BM_ContestLevel1Frame, ThreePointContestGame, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ContestLevel1Frame, ThreePointContestV2Game, true)->Unit(benchmark::kMicrosecond);

}  // namespace
