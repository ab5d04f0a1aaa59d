// DrawLine level 4 in steady play, one headless frame (logic and 2D physics) per iteration: a stroke
// drawn every frame (a press, up to 200 moves that fix a point each, a lift, again) while the ball
// flies. The level reboots when it ends, outside the measurement. Heap allocations are counted per
// frame after each boot's first stroke (target: 0); the frame that ends the level (its panel and
// payment) is play's end, not steady play, and is left out of the count.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/testing/AllocationCounter.h"
#include "engine/core/storage/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestGame.h"
#include "minigames/puzzle/DrawLine/DrawLineBall.h"
#include "minigames/puzzle/DrawLine/DrawLineScene.h"
#include "shell/ShellContent.h"
#include "shell/flow/GameMaster.h"
#include "shell/registry/GameType.h"
#include "shell/registry/TutorialFlags.h"
#include "template/content/PlayframeTemplate.h"

namespace {

using namespace engine;

Content DrawLineContent() {
  Content content;
  RegisterTemplate(content);
  RegisterShell(content);
  AddDrawLineScene(content);
  content.BeforeFirstScene("draw line bench order", [] {
    GameMaster::SetMinigameOrder({Brisko::GameType::DrawLine});
    Prefs::SetInt("DrawLineLevelManager", 3);
    Prefs::SetInt(Brisko::TutorialFlags::DrawLineTutorialKey, 1);
  });
  return content;
}

// A booted level 4 and the hand that draws above the flight, one pointer action per frame.
class Run {
 public:
  Run() { Boot(); }

  void Boot() {
    // The old world goes first: a world restores the one that was current at its creation.
    game_.reset();
    game_ = std::make_unique<testing::TestGame>(DrawLineContent());
    game_->Boot(Brisko::DrawLine::SCENE_NAME);
    game_->StepSeconds(0.6);
    // Until the launch, so that every measured press draws.
    game_->StepUntil([] { return Brisko::DrawLine::DrawLineBall::Instance()->ballLaunched; }, 240);
    // The first stroke grows every list to its room.
    move_ = -1;
    for (int i = 0; i < 60; ++i) Frame();
    game_->Release();
    game_->Step(1);
    move_ = -1;
  }

  bool Ended() const {
    auto ball = Brisko::DrawLine::DrawLineBall::Instance();
    return !ball || ball->gameOver;
  }

  void Frame() {
    if (move_ < 0) {
      game_->Press(Screen(0));
    } else if (move_ < kMoves) {
      game_->MoveTo(Screen(move_ + 1));
    } else {
      game_->Release();
    }
    move_ = move_ < kMoves ? move_ + 1 : -1;
    game_->Step(1);
  }

 private:
  static constexpr int kMoves = 200;

  // A zig-zag high above the level: each move is 0.12 from the last, so each fixes a point.
  static Vector2 Screen(int i) {
    const float x = -3.0f + 0.03f * static_cast<float>(i);
    const float y = 4.4f + ((i % 2) ? 0.11f : 0.0f);
    const Vector3 p = Camera::Main()->WorldToScreenPoint({x, y, 0});
    return {p.x, p.y};
  }

  std::unique_ptr<testing::TestGame> game_;
  int move_ = -1;
};

void BM_LevelFrame_DrawLine(benchmark::State& state) {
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
BENCHMARK(BM_LevelFrame_DrawLine)->Name("BM_LevelFrame/DrawLine");

}  // namespace
