// Mod16's level 5 (four holders, bars and crosses on every slot) in steady play: the reference
// player taps when the lane spinner leaves the ball's path clear, and waits for the basket. Each
// iteration is one headless frame (logic and physics). Heap allocations are counted per frame after
// the first throw cycle (the first shot until its ball is back in the pool); a level that ends is
// booted again. Frames between holder changes allocate nothing; what remains comes from the engine
// when a finished holder is hidden (its spinners' bodies leave the physics world), a pooled ball's
// first activation, and the level's end (celebration and panel).
#include <benchmark/benchmark.h>

#include "bench/AllocationTally.h"

#include <memory>

#include "engine/core/storage/Prefs.h"
#include "engine/testing/TestGame.h"
#include "minigames/aimed/Mod16/Mod16Controller.h"
#include "minigames/aimed/Mod16/Mod16Scene.h"
#include "minigames/aimed/Mod16/mod16_reference_player.h"
#include "shell/ShellContent.h"
#include "shell/flow/GameMaster.h"
#include "shell/registry/GameType.h"
#include "template/content/PlayframeTemplate.h"

namespace {

using namespace engine;
using namespace Basketball::Mod16;

constexpr int kLevelFiveIndex = 4;

Content Mod16BenchContent() {
  Content content;
  RegisterTemplate(content);
  RegisterShell(content);
  AddMod16Scene(content);
  content.BeforeFirstScene("mod16 bench order", [] {
    GameMaster::SetMinigameOrder({Brisko::GameType::Mod16});
    Prefs::SetInt("Mod16LevelManager", kLevelFiveIndex);
    Prefs::SetInt(Mod16Controller::TUTORIAL_KEY, 1);
  });
  return content;
}

class Mod16Run {
 public:
  Mod16Run() : game_(Mod16BenchContent()), player_(Mod16Layout{}, 1.0f / 60) {
    game_.Boot(SCENE_NAME);
    game_.Step(2);
    // The first throw cycle: one shot, its basket, and its ball back in the pool.
    for (int i = 0; i < 60 * 3; ++i) {
      Hand();
      Frame();
    }
  }

  // Before a frame: a press when a tap passes, its release two frames later, then the wait for the
  // basket (or a second and a half).
  void Hand() {
    if (released_ > 0) {
      if (--released_ == 0) game_.Release();
      return;
    }
    if (waiting_ > 0) {
      Mod16Controller* c = mod16_test::ReferencePlayer::Controller();
      if (--waiting_ > 0 && c && c->_currentScore == score_) return;
      waiting_ = 0;
    }
    if (!mod16_test::ReferencePlayer::Ready() || !player_.TapWould(false)) return;
    score_ = mod16_test::ReferencePlayer::Controller()->_currentScore;
    game_.Press({540, 700});
    released_ = 2;
    waiting_ = 90;
  }
  void Frame() { game_.Step(1); }
  bool Ended() {
    auto* m = mod16_test::ReferencePlayer::Manager();
    return !m || m->Ended();
  }

 private:
  engine::testing::TestGame game_;
  mod16_test::ReferencePlayer player_;
  int released_ = 0;
  int waiting_ = 0;
  int score_ = 0;
};

void BM_LevelFrame_Mod16Game(benchmark::State& state) {
  TimeFramesOfFreshRuns(
      state, [] { return std::make_unique<Mod16Run>(); }, [](Mod16Run& run) { return run.Ended(); },
      [](Mod16Run& run) { run.Hand(); }, "levels");
}
BENCHMARK(BM_LevelFrame_Mod16Game)->Name("BM_LevelFrame/Mod16Game")->Unit(benchmark::kMicrosecond);

}  // namespace
