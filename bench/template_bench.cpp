// A frame of 1,000 running animation jobs (fades and delayed toggles): the scheduler's pass.
// Kept as .cc so the template library does not compile it; it belongs in bench/ (linked with
// `template`).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/CanvasGroup.h"
#include "template/anim/AnimationModule.h"
#include "template/anim/AnimationSystem.h"
#include "template/anim/CanvasGroupSetAlphaJob.h"
#include "template/anim/GameObjectSetActiveDelayedJob.h"
#include "template/content/PlayframeTemplate.h"
#include "template/core/Playframe.h"

namespace {

using namespace engine;
using namespace PlayframeNamespace;

void BM_AnimationJobsFrame(benchmark::State& state) {
  Content content;
  RegisterTemplate(content);
  content.AddScene("Bench", [](Scene&) {});
  engine::testing::TestGame game(std::move(content));
  game.Boot();
  std::vector<CanvasGroup*> groups;
  std::vector<GameObject*> toggles;
  for (int i = 0; i < 500; ++i) {
    groups.push_back(GameObject::Create("Group")->AddComponent<CanvasGroup>());
    toggles.push_back(GameObject::Create("Toggle"));
  }
  // Long jobs, so every frame runs all 1,000.
  for (int i = 0; i < 500; ++i) {
    AnimationSystem<CanvasGroupSetAlphaJob>::NewAnimation().Initialize(groups[i], 0.0f, 1e9f);
    AnimationSystem<GameObjectSetActiveDelayedJob>::NewAnimation().Initialize(toggles[i], false, 1e9f);
  }
  AnimationModule& module = *Playframe::Animation();
  module.Execute(1.0f / 60.0f);
  uint64_t allocations = 0;
  for (auto _ : state) {
    engine::testing::CountAllocations count;
    module.Execute(1.0f / 60.0f);
    allocations += count.Count();
  }
  state.counters["allocations"] = static_cast<double>(allocations);
  state.counters["jobs"] = 1000;
}
BENCHMARK(BM_AnimationJobsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
