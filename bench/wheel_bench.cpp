// The Wheel's level 5 (two fast sliders) in steady play: a tap as soon as a ball waits and the
// sliders leave the arc clear, so that up to two balls are in the air. Each iteration is one
// headless frame (logic and physics). Heap allocations are counted per frame after the first throw
// cycle of each level (target: 0). A level that ends (six baskets, or a loss) is booted again with
// the timer paused.
#include <benchmark/benchmark.h>

#include "bench/AllocationTally.h"

#include <cmath>
#include <memory>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/storage/Prefs.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestGame.h"
#include "minigames/aimed/Wheel/BallSpawner.h"
#include "minigames/aimed/Wheel/GameManager.h"
#include "minigames/aimed/Wheel/LevelManager.h"
#include "minigames/aimed/Wheel/ObjectPooler.h"
#include "minigames/aimed/Wheel/WheelScene.h"
#include "shell/ShellContent.h"
#include "shell/flow/GameMaster.h"
#include "shell/registry/GameType.h"
#include "template/content/PlayframeTemplate.h"

namespace {

using namespace engine;
using namespace Basketball::Wheel;

constexpr int kLevelFiveIndex = 4;
constexpr float kFrame = 1.0f / 60.0f;

Content WheelBenchContent() {
  Content content;
  RegisterTemplate(content);
  RegisterShell(content);
  AddWheelScene(content);
  content.BeforeFirstScene("wheel bench order", [] {
    GameMaster::SetMinigameOrder({Brisko::GameType::Wheel});
    Prefs::SetInt("WheelLevelManager", kLevelFiveIndex);
    Prefs::SetInt(GameManager::TUTORIAL_KEY, 1);
  });
  return content;
}

// One level of play and the player's hand.
class WheelRun {
 public:
  WheelRun() : game_(WheelBenchContent()) {
    game_.Boot(SCENE_NAME);
    // The first throw cycle: the first ball, its throw, and the next ball waiting.
    game_.StepUntil([this] { return BallReady() && ThrowIsClear(); }, 600);
    game_.Tap({540, 700});
    game_.StepUntil([this] { return BallReady() || Ended(); }, 600);
  }

  // Before a frame: the hand presses when a ball waits and the arc is clear, and lets go a frame later.
  void Hand() {
    if (pressed_) {
      game_.Release();
      pressed_ = false;
    } else if (BallReady() && ThrowIsClear()) {
      game_.Press({540, 700});
      pressed_ = true;
    }
  }
  void Frame() { game_.Step(1); }
  bool Ended() {
    auto manager = GameManager::Instance();
    return !manager || manager->LevelEnded();
  }
  int BallsInTheAir() {
    int n = 0;
    auto pooler = ObjectPooler::Instance();
    if (!pooler) return 0;
    auto ring = pooler->PoolDictionary.find(BallSpawner::POOL_TAG);
    if (ring == pooler->PoolDictionary.end()) return 0;
    for (const Ref<GameObject>& ball : ring->second) {
      auto* body = ball ? ball->GetComponent<Rigidbody>() : nullptr;
      // Thrown and not yet put away: a scored ball falls on through the net until it is.
      if (body && ball->ActiveSelf() && body->UseGravity()) ++n;
    }
    return n;
  }

 private:
  bool BallReady() {
    auto manager = GameManager::Instance();
    return manager && manager->CurrentBall && manager->CanPlay;
  }
  // Every slider stays clear of the ball (x = 0) while the ball crosses its depth.
  bool ThrowIsClear() {
    auto levels = LevelManager::Instance();
    if (!levels || !levels->Level) return false;
    for (Transform* child : levels->Level->GetTransform()->Children()) {
      auto* player = child->GetGameObject()->GetComponent<ClipPlayer>();
      ClipState* state = player ? player->GetState("Slide") : nullptr;
      if (!state || state->Length() <= 0) continue;
      const float cross = 2 * kFrame + layout_.TimeToDepth(child->Position().z);
      for (float dt = -0.12f; dt <= 0.12f; dt += 0.02f) {
        const float p = static_cast<float>(std::fmod(state->time + cross + dt, state->Length()) / state->Length());
        const float travel = layout_.sliderTravel;
        const float x = p < 0.5f ? -travel + 4 * travel * p : travel - 4 * travel * (p - 0.5f);
        // 0.4 m of clearance: the throws of this frame loop never graze a slider.
        const float reach = 0.5f * layout_.sliderSize.x + layout_.ballRadius + 0.4f;
        if (std::fabs(x) < reach) return false;
      }
    }
    return true;
  }

  engine::testing::TestGame game_;
  WheelLayout layout_;
  bool pressed_ = false;
};

void BM_WheelLevel5Frame(benchmark::State& state) {
  auto run = std::make_unique<WheelRun>();
  AllocationTally tally;
  int levels = 1;
  int mostInTheAir = 0;
  for (auto _ : state) {
    if (run->Ended()) {
      state.PauseTiming();
      run.reset();
      run = std::make_unique<WheelRun>();
      ++levels;
      state.ResumeTiming();
    }
    run->Hand();
    tally.Measure([&] { run->Frame(); });
    const int inTheAir = run->BallsInTheAir();
    if (inTheAir > mostInTheAir) mostInTheAir = inTheAir;
  }
  tally.Report(state);
  state.counters["most_balls_in_air"] = static_cast<double>(mostInTheAir);
  state.counters["levels"] = static_cast<double>(levels);
}
BENCHMARK(BM_WheelLevel5Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
