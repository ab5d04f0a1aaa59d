// A frame of 1,000 objects, each with a per-frame component, and 200 routines that wait.
// Reports the time per frame and the heap allocations per frame in steady state (target: 0).
#include <benchmark/benchmark.h>

#include "bench/AllocationTally.h"
#include "engine/testing/TestGame.h"

namespace {

using namespace engine;

struct Spinner : Component {
  float angle = 0;
  void Update() override {
    angle += 90.0f * Time::DeltaTime();
    if (angle > 360) angle -= 360;
  }
};

struct Waiter : Component {
  void Start() override {
    StartRoutine([]() -> Routine {
      for (;;) co_await WaitSeconds(3600.0f);
    }());
  }
};

void BM_Frame(benchmark::State& state) {
  engine::testing::TestGame game;
  game.Boot();
  for (int i = 0; i < 1000; ++i) {
    GameObject* o = GameObject::Create("Spinner");
    o->AddComponent<Spinner>();
    if (i < 200) o->AddComponent<Waiter>();
  }
  game.Step(10);  // starts done, lists settled
  World& world = game.GetWorld();
  AllocationTally tally;
  for (auto _ : state) {
    tally.Measure([&] { world.Frame(1.0 / 60.0); });
  }
  tally.Report(state);
  state.counters["routines"] = static_cast<double>(world.Routines().Count());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
