// The two sorting puzzles in steady play, one headless frame (logic and physics) per iteration:
// SortIt level 5 with one ball dragged into the empty slot and back, and Sort3D level 4 with one
// ball lifted and dropped between two tubes and back. Heap allocations are counted per frame after
// the first cycle (target: 0).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationTally.h"
#include "engine/core/storage/Prefs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestGame.h"
#include "minigames/puzzle/Sort3D/GameManager.h"
#include "minigames/puzzle/Sort3D/LevelManager.h"
#include "minigames/puzzle/Sort3D/Sort3DScene.h"
#include "minigames/puzzle/Sort3D/Tube.h"
#include "minigames/puzzle/SortIt/GameManager.h"
#include "minigames/puzzle/SortIt/SortItScene.h"
#include "shell/ShellContent.h"
#include "shell/flow/GameMaster.h"
#include "shell/registry/GameType.h"
#include "template/content/PlayframeTemplate.h"

namespace {

using namespace engine;

// One pointer action before a frame.
struct Action {
  enum Kind { None, Press, Move, Release } kind = None;
  Vector2 at;
};

Vector2 Screen(const Vector3& world) {
  const Vector3 p = Camera::Main()->WorldToScreenPoint(world);
  return {p.x, p.y};
}

// A booted scene and a looping script of pointer actions, one per frame.
class Run {
 public:
  Run(Brisko::GameType type, const char* counterKey, int level, const char* tutorialKey,
      void (*addScene)(Content&), const char* scene)
      : game_(MakeContent(type, counterKey, level, tutorialKey, addScene)) {
    game_.Boot(scene);
    game_.StepSeconds(0.6);
  }

  void SetScript(std::vector<Action> script) { script_ = std::move(script); }
  void Hand() {
    const Action& a = script_[next_];
    next_ = (next_ + 1) % script_.size();
    switch (a.kind) {
      case Action::Press: game_.Press(a.at); break;
      case Action::Move: game_.MoveTo(a.at); break;
      case Action::Release: game_.Release(); break;
      case Action::None: break;
    }
  }
  void Frame() { game_.Step(1); }
  void Cycle() {
    for (size_t i = 0; i < script_.size(); ++i) {
      Hand();
      Frame();
    }
  }

 private:
  static Content MakeContent(Brisko::GameType type, const char* counterKey, int level, const char* tutorialKey,
                             void (*addScene)(Content&)) {
    Content content;
    RegisterTemplate(content);
    RegisterShell(content);
    addScene(content);
    content.BeforeFirstScene("sort bench order", [type, counterKey, level, tutorialKey] {
      GameMaster::SetMinigameOrder({type});
      Prefs::SetInt(counterKey, level);
      Prefs::SetInt(tutorialKey, 1);
    });
    return content;
  }

  engine::testing::TestGame game_;
  std::vector<Action> script_{Action{}};
  size_t next_ = 0;
};

void Drag(std::vector<Action>& script, Vector2 from, Vector2 to, int settleFrames) {
  script.push_back({Action::Press, from});
  for (int i = 1; i <= 8; ++i) script.push_back({Action::Move, Vector2::Lerp(from, to, static_cast<float>(i) / 8.0f)});
  script.push_back({Action::Release, to});
  for (int i = 0; i < settleFrames; ++i) script.push_back({});
}

void Tap(std::vector<Action>& script, Vector2 at, int settleFrames) {
  script.push_back({Action::Press, at});
  script.push_back({Action::Release, at});
  for (int i = 0; i < settleFrames; ++i) script.push_back({});
}

void Measure(benchmark::State& state, Run& run) {
  run.Cycle();
  AllocationTally tally;
  for (auto _ : state) {
    run.Hand();
    tally.Measure([&] { run.Frame(); });
  }
  tally.Report(state);
}

void BM_LevelFrame_SortIt(benchmark::State& state) {
  Run run(Brisko::GameType::SortIt, "SortItLevelManager", 4, Basketball::SortIt::GameManager::TUTORIAL_KEY, AddSortItScene,
          Basketball::SortIt::SCENE_NAME);
  // Level 5's last shelf is RPGB.: its fourth ball goes to the empty fifth slot and back.
  const Basketball::SortIt::SortItLayout layout;
  const Vector3 fourth = layout.SlotCentre(3, 3, 5), fifth = layout.SlotCentre(3, 4, 5);
  const float z = Basketball::SortIt::GameManager::DRAG_PLANE_Z;
  std::vector<Action> script;
  Drag(script, Screen(fourth), Screen({fifth.x, fifth.y, z}), 20);
  Drag(script, Screen(fifth), Screen({fourth.x, fourth.y, z}), 20);
  run.SetScript(std::move(script));
  Measure(state, run);
}

void BM_LevelFrame_Sort3DGame(benchmark::State& state) {
  Run run(Brisko::GameType::Sort3D, "Sort3DLevelManager", 4, Basketball::BasketballSort3D::LevelManager::TUTORIAL_KEY,
          AddSort3DScene, Basketball::BasketballSort3D::SCENE_NAME);
  // Level 4's first tube's top ball goes into the empty sixth tube and back.
  auto levels = Basketball::BasketballSort3D::LevelManager::Instance();
  std::vector<Vector2> taps;
  for (Transform* child : levels->level->level->GetTransform()->Children()) {
    if (auto* tube = child->GetGameObject()->GetComponent<Basketball::BasketballSort3D::Tube>()) {
      taps.push_back(Screen(tube->tubeCollider->GetTransform()->Position()));
    }
  }
  std::vector<Action> script;
  Tap(script, taps.front(), 10);
  Tap(script, taps.back(), 70);
  Tap(script, taps.back(), 10);
  Tap(script, taps.front(), 70);
  run.SetScript(std::move(script));
  Measure(state, run);
}

}  // namespace

BENCHMARK(BM_LevelFrame_SortIt)->Name("BM_LevelFrame/SortIt")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelFrame_Sort3DGame)->Name("BM_LevelFrame/Sort3DGame")->Unit(benchmark::kMicrosecond);
