// RunRun on level 5 (nine defenders, twelve animated ragdoll figures) in steady play under the
// reference swipes, one headless frame (logic, animation and physics) per iteration. The boot and
// the first pass are untimed; each run plays on until the level ends, then a fresh one boots.
// Frames in which a figure goes limp are timed apart (switch_us, switch_frames,
// switch_allocs_per_frame); allocs_per_frame counts the other frames (target: 0).
#include <benchmark/benchmark.h>

#include "bench/AllocationTally.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object/GameObject.h"
#include "engine/core/storage/Prefs.h"
#include "engine/testing/TestGame.h"
#include "minigames/action/RunRun/GameManager.h"
#include "minigames/action/RunRun/Player.h"
#include "minigames/action/RunRun/RagdollCharacter.h"
#include "minigames/action/RunRun/RunRunScene.h"
#include "shell/ShellContent.h"
#include "shell/flow/GameMaster.h"
#include "shell/registry/GameType.h"
#include "template/content/PlayframeTemplate.h"

namespace {

using namespace engine;
using Basketball::RunRun::GameManager;
using Basketball::RunRun::RagdollCharacter;

struct Swipe {
  float carrierZ;
  int direction;
};
const std::vector<Swipe> kSwipes{{4.5f, 1}, {14.5f, -1}, {21.0f, -1}, {29.0f, 1}, {35.5f, -1}, {41.5f, 1}};
constexpr int kSwipeFrames = 6;
constexpr float kLead = kSwipeFrames * GameManager::PlayerRunningSpeed / 60.0f;

Content RunRunContent() {
  Content content;
  RegisterTemplate(content);
  RegisterShell(content);
  AddRunRunScene(content);
  content.BeforeFirstScene("runrun bench order", [] {
    GameMaster::SetMinigameOrder({Brisko::GameType::RunRun});
    Prefs::SetInt("RunRunLevelManager", 4);
  });
  return content;
}

class RunRunRun {
 public:
  RunRunRun() : game_(RunRunContent()) {
    game_.Boot(Basketball::RunRun::SCENE_NAME);
    // Untimed: up to the end of the first pass (the ball caught and dribbled again).
    while (next_ < 1 || !Manager()->CanPlay) Frame();
    figures_ = engine::FindObjectsOfType<RagdollCharacter>();
  }
  GameManager* Manager() { return GameManager::Instance().Get(); }
  int Limp() const {
    int n = 0;
    for (RagdollCharacter* r : figures_) n += r->IsRagdoll();
    return n;
  }
  // One frame with the reference hand.
  void Frame() {
    GameManager* m = Manager();
    if (phase_ < 0 && next_ < kSwipes.size() && m && m->CanPlay && m->CurrentPlayerHasBall &&
        m->CurrentPlayerHasBall->GetTransform()->Position().z >= kSwipes[next_].carrierZ - kLead) {
      phase_ = 0;
    }
    if (phase_ >= 0) {
      const float from = kSwipes[next_].direction < 0 ? 690.0f : 390.0f;
      const float step = kSwipes[next_].direction * 300.0f / kSwipeFrames;
      if (phase_ == 0) game_.Press({from, 960});
      else game_.MoveTo({from + step * static_cast<float>(phase_), 960});
      if (phase_ == kSwipeFrames) {
        game_.Release();
        phase_ = -1;
        ++next_;
      } else {
        ++phase_;
      }
    }
    game_.Step(1);
    ++frames_;
  }
  bool Over() { return !Manager() || Manager()->LevelEnded() || frames_ > 20 * 60; }

 private:
  engine::testing::TestGame game_;
  std::vector<RagdollCharacter*> figures_;
  size_t next_ = 0;
  int phase_ = -1;
  int frames_ = 0;
};

void BM_LevelFrame(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  auto run = std::make_unique<RunRunRun>();
  int runs = 1;
  uint64_t steadyAllocs = 0, switchAllocs = 0;
  int64_t steadyFrames = 0, switchFrames = 0;
  double switchSeconds = 0;
  for (auto _ : state) {
    while (true) {
      if (run->Over()) {
        run.reset();
        run = std::make_unique<RunRunRun>();
        ++runs;
      }
      const int before = run->Limp();
      const auto t0 = Clock::now();
      engine::testing::AllocationCounter::Start();
      run->Frame();
      const uint64_t allocs = engine::testing::AllocationCounter::Stop();
      const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
      if (run->Limp() != before) {
        switchAllocs += allocs;
        switchSeconds += seconds;
        ++switchFrames;
        continue;
      }
      steadyAllocs += allocs;
      ++steadyFrames;
      state.SetIterationTime(seconds);
      break;
    }
  }
  state.counters["allocs_per_frame"] = steadyFrames ? static_cast<double>(steadyAllocs) / static_cast<double>(steadyFrames) : 0.0;
  state.counters["switch_frames"] = static_cast<double>(switchFrames);
  state.counters["switch_us"] = switchFrames ? switchSeconds * 1e6 / static_cast<double>(switchFrames) : 0.0;
  state.counters["switch_allocs_per_frame"] =
      switchFrames ? static_cast<double>(switchAllocs) / static_cast<double>(switchFrames) : 0.0;
  state.counters["boots"] = static_cast<double>(runs);
}
BENCHMARK(BM_LevelFrame)->Name("BM_LevelFrame/RunRun")->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
