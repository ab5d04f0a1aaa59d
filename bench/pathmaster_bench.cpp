// PathMaster level 5 in steady play, one headless frame (logic and physics) per iteration: the
// three reference strokes drawn (a press on each tile, one drag point per frame, a release) and
// run for 200 frames (the runners reach their hoops and turn; no ball is paid out, so the level
// goes on), then the next try begins with a tile press that resets every runner. Heap allocations
// are counted per frame from the second try on (target: 0).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/storage/Prefs.h"
#include "engine/render/Camera.h"
#include "bench/AllocationTally.h"
#include "engine/testing/TestGame.h"
#include "minigames/puzzle/PathMaster/PathMasterLayout.h"
#include "minigames/puzzle/PathMaster/PathMasterNames.h"
#include "minigames/puzzle/PathMaster/PathMasterScene.h"
#include "minigames/puzzle/PathMaster/GameManager.h"
#include "shell/ShellContent.h"
#include "shell/flow/GameMaster.h"
#include "shell/registry/GameType.h"
#include "template/content/PlayframeTemplate.h"

namespace {

using namespace engine;
using Basketball::PathMaster::PathMasterLayout;

constexpr int kLevel = 4;
constexpr int kRunFrames = 200;

Content PathMasterContent() {
  Content content;
  RegisterTemplate(content);
  RegisterShell(content);
  AddPathMasterScene(content);
  content.BeforeFirstScene("path master bench order", [] {
    GameMaster::SetMinigameOrder({Brisko::GameType::PathMaster});
    Prefs::SetInt("PathMasterLevelManager", kLevel);
  });
  return content;
}

class Run {
 public:
  Run() { Boot(); }

  void Boot() {
    game_.reset();
    game_ = std::make_unique<testing::TestGame>(PathMasterContent());
    game_->Boot(Basketball::PathMaster::SCENE_NAME);
    game_->StepSeconds(0.6);
    BuildScript();
    step_ = 0;
    tries_ = 0;
    // The first try grows every queue and line to its room.
    while (tries_ < 1) Frame();
  }

  bool Ended() const {
    auto manager = Basketball::PathMaster::GameManager::Instance();
    return !manager || !manager->CanPlay;
  }

  void Frame() {
    const Action& a = script_[step_];
    switch (a.kind) {
      case Kind::Press: game_->Press(a.at); break;
      case Kind::Move: game_->MoveTo(a.at); break;
      case Kind::Release:
        game_->MoveTo(a.at);
        game_->Release();
        break;
      case Kind::Wait: break;
    }
    game_->Step(1);
    if (++step_ == script_.size()) {
      step_ = 0;
      ++tries_;
    }
  }

 private:
  enum class Kind { Press, Move, Release, Wait };
  struct Action {
    Kind kind;
    Vector2 at;
  };

  void BuildScript() {
    const PathMasterLayout layout;
    Camera* camera = Camera::Main();
    auto screen = [camera](const Vector3& p) {
      const Vector3 s = camera->WorldToScreenPoint(p);
      return Vector2{s.x, s.y};
    };
    script_.clear();
    for (const auto& r : layout.levels[kLevel].runners) {
      const std::vector<Vector3> points = layout.SampledStroke(r, r.stroke);
      script_.push_back({Kind::Press, screen(layout.TileCentre(r) + Vector3{0, layout.tileSize.y / 2, 0})});
      for (size_t i = 1; i < points.size(); ++i) script_.push_back({Kind::Move, screen(points[i])});
      script_.push_back({Kind::Release, screen(points.back())});
    }
    for (int i = 0; i < kRunFrames; ++i) script_.push_back({Kind::Wait, {}});
  }

  std::unique_ptr<testing::TestGame> game_;
  std::vector<Action> script_;
  size_t step_ = 0;
  int tries_ = 0;
};

void BM_LevelFrame_PathMaster(benchmark::State& state) {
  TimeFramesOfFreshRuns(
      state, [] { return std::make_unique<Run>(); }, [](const Run& run) { return run.Ended(); }, [](Run&) {},
      "boots");
}
BENCHMARK(BM_LevelFrame_PathMaster)->Name("BM_LevelFrame/PathMaster");

}  // namespace
