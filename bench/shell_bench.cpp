// A steady frame of a stub level with the game shell's per-frame work (the persistent setup's
// hand-off, the template hub, the level flow's subscriptions), after the level has settled.
// Reports the time per frame and the heap allocations per frame (target: 0).
#include <benchmark/benchmark.h>

#include "bench/AllocationTally.h"

#include "shell/flow/testing/ShellGame.h"

namespace {

void BM_ShellStubLevelFrame(benchmark::State& state) {
  shell::testing::ShellGameOptions options;
  options.showCompletedOnFirstFrame = false;
  shell::testing::ShellGame shell(options);
  shell.Boot(shell::testing::SceneOf(Brisko::GameType::ThreePointContest));
  shell.game.StepSeconds(3);  // fades, callout and starts done
  engine::World& world = shell.game.GetWorld();
  AllocationTally tally;
  for (auto _ : state) {
    tally.Measure([&] { world.Frame(1.0 / 60.0); });
  }
  tally.Report(state);
}
BENCHMARK(BM_ShellStubLevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
