// Four knot-puzzle ropes (4 x 30 particles in one solver) whirled by their plugs at a 0.005 s step:
// the time per fixed step and the heap allocations per step after the first second (target: 0);
// and the four tubes' mesh update per frame (target: under 0.2 ms, 0 allocations).
#include <benchmark/benchmark.h>

#include "bench/AllocationTally.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rope/RopeRenderer.h"
#include "engine/rope/testing/RopeRig.h"

namespace {

using namespace engine;
using engine::testing::WhirlRig;

// The whirl, wound one way for the fixture's 45 steps, held 100 steps, then wound back.
class WhirlCycle {
 public:
  explicit WhirlCycle(WhirlRig& rig) : rig_(rig) {}
  void Step() {
    const int phase = step_++ % 290;
    if (phase < 45) {
      rig_.TurnPlugs(1);
    } else if (phase >= 145 && phase < 190) {
      rig_.TurnPlugs(-1);
    }
    rig_.Solver().Step(WhirlRig::kStep);
  }

 private:
  WhirlRig& rig_;
  int step_ = 0;
};

void BM_RopeWhirlStep(benchmark::State& state) {
  WhirlRig rig(4);
  WhirlCycle cycle(rig);
  for (int i = 0; i < 200; ++i) cycle.Step();  // the first second
  AllocationTally tally;
  for (auto _ : state) tally.Measure([&] { cycle.Step(); });
  tally.Report(state, "allocs_per_step");
}
BENCHMARK(BM_RopeWhirlStep)->Unit(benchmark::kMicrosecond);

void BM_RopeTubeUpdate(benchmark::State& state) {
  WhirlRig rig(4);
  std::vector<RopeRenderer*> tubes;
  auto material = std::make_shared<Material>("Unlit");
  for (Rope* rope : rig.Ropes()) {
    rope->GetGameObject()->AddComponent<MeshFilter>();
    rope->GetGameObject()->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    tubes.push_back(rope->GetGameObject()->AddComponent<RopeRenderer>());
  }
  WhirlCycle cycle(rig);
  for (int i = 0; i < 200; ++i) {
    cycle.Step();
    for (RopeRenderer* tube : tubes) tube->WriteMesh();
  }
  AllocationTally tally;
  for (auto _ : state) {
    state.PauseTiming();
    cycle.Step();  // a new curve to build, as after every fixed step
    state.ResumeTiming();
    tally.Measure([&] {
      for (RopeRenderer* tube : tubes) tube->WriteMesh();
    });
  }
  tally.Report(state);
}
BENCHMARK(BM_RopeTubeUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
