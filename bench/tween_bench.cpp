// 2,000 running tweens: time per frame and heap allocations per frame in steady play (target 0).
#include <benchmark/benchmark.h>

#include "bench/AllocationTally.h"
#include "engine/testing/TestGame.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

void BM_TweenFrame(benchmark::State& state) {
  engine::testing::TestGame game;
  game.Boot();
  // Capacity for all 2,000 tweens is set before the first is made.
  Tweens::SetCapacity(2000, 0);
  std::vector<float> values(2000, 0.0f);
  for (float& v : values) {
    // values is not resized after this, so the pointers held by the getters and setters stay
    // valid.
    float* p = &v;
    Tween::To<float>([p] { return *p; }, [p](const float& x) { *p = x; }, 1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
  }
  // Five frames run before the tally exists, so the tweens' first updates are not counted.
  game.Step(5);
  World& world = game.GetWorld();
  AllocationTally tally;
  for (auto _ : state) {
    tally.Measure([&] { world.Frame(1.0 / 60.0); });
  }
  tally.Report(state);
}
BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
