// 50 animators with clip events switching between two states: the animation pass per frame.
#include <benchmark/benchmark.h>

#include "bench/AllocationTally.h"
#include "engine/anim/AnimationRunner.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/testing/TestGame.h"

namespace {

using namespace engine;

// Setup and one second of stepping come before the timing loop, which then calls the runner
// directly instead of stepping the game, so an iteration covers the animation pass and not a whole
// frame.
void BM_AnimatorPass(benchmark::State& state) {
  engine::testing::TestGame game;
  game.Boot();
  auto walk = std::make_shared<AnimationClip>("Walk", 0.5f, true);
  walk->SetCurve("", AnimatedProperty::PositionY(), AnimationCurve::EaseInOut(0, 0, 0.5f, 1));
  walk->AddEvent(0.1f, "Beat", 1);
  auto run = std::make_shared<AnimationClip>("Run", 0.4f, true);
  run->SetCurve("", AnimatedProperty::PositionY(), AnimationCurve::Linear(0, 1, 0.4f, 0));
  auto machine = std::make_shared<AnimatorController>();
  machine->AddFloat("Speed");
  AnimatorLayer& base = machine->AddLayer("Base Layer");
  AnimatorState& w = base.AddState("Walk", walk);
  AnimatorState& r = base.AddState("Run", run);
  // The two conditions split at 0.5, and the loop below only sets 0 or 1, so each flip of Speed
  // satisfies exactly one of them.
  w.AddTransition(r).When("Speed", ConditionMode::Greater, 0.5f).Duration(0.2f);
  r.AddTransition(w).When("Speed", ConditionMode::Less, 0.5f).Duration(0.2f);
  std::vector<Animator*> animators;
  for (int i = 0; i < 50; ++i) {
    animators.push_back(GameObject::Create("Walker")->AddComponent<Animator>());
    animators.back()->SetController(machine);
  }
  game.StepSeconds(1.0);
  auto& runner = game.GetWorld().Get<AnimationRunner>();
  AllocationTally tally;
  for (auto _ : state) {
    // Measured frames so far serve as the clock: at 0 Speed becomes 0, at 60 it becomes 1, at 120
    // it is 0 again.
    const int64_t frames = tally.Frames();
    if (frames % 60 == 0) {
      for (auto* a : animators) a->SetFloat("Speed", (frames / 60) % 2 ? 1.0f : 0.0f);
    }
    // The SetFloat calls stay outside this lambda, so their allocations are not counted, though
    // their time is.
    tally.Measure([&] { runner.OnAnimate(); });
  }
  tally.Report(state);
}
BENCHMARK(BM_AnimatorPass)->Unit(benchmark::kMicrosecond);

}  // namespace
