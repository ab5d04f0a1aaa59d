// Mod17's level 5 (a still, a sliding and a jumping hoop) in steady play: the hand presses on the
// next resting ball and swipes 180 px toward the current hoop over 6 frames, one throw after
// another, while the hoops slide and jump. Each iteration is one headless frame (logic and physics).
// Heap allocations are counted per frame after the first throw cycle (target: 0). A round that
// ends (the countdown) is booted again with the timer paused.
#include <benchmark/benchmark.h>

#include "bench/AllocationTally.h"

#include <memory>
#include <vector>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/storage/Prefs.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestGame.h"
#include "minigames/aimed/Mod17/Ball.h"
#include "minigames/aimed/Mod17/GameManager.h"
#include "minigames/aimed/Mod17/Hoop.h"
#include "minigames/aimed/Mod17/Level.h"
#include "minigames/aimed/Mod17/Mod17Controller.h"
#include "minigames/aimed/Mod17/Mod17Scene.h"
#include "shell/ShellContent.h"
#include "shell/flow/GameMaster.h"
#include "shell/registry/GameType.h"
#include "template/content/PlayframeTemplate.h"

namespace {

using namespace engine;
using namespace Basketball::Mod17;

constexpr int kLevelFiveIndex = 4;

Content Mod17BenchContent() {
  Content content;
  RegisterTemplate(content);
  RegisterShell(content);
  AddMod17Scene(content);
  content.BeforeFirstScene("mod17 bench order", [] {
    GameMaster::SetMinigameOrder({Brisko::GameType::Mod17});
    Prefs::SetInt("Mod17LevelManager", kLevelFiveIndex);
    Prefs::SetInt(Level::TUTORIAL_KEY, 1);
  });
  return content;
}

class Mod17Run {
 public:
  Mod17Run() : game_(Mod17BenchContent()) {
    game_.Boot(SCENE_NAME);
    game_.Step(2);
    for (Transform* child : Mod17Controller::Instance()->GetTransform()->Children()) {
      if (auto* ball = child->GetGameObject()->GetComponent<Ball>()) balls_.push_back(ball);
    }
    // The first throw cycle: one throw and its flight.
    for (int i = 0; i < 40; ++i) {
      Hand();
      Frame();
    }
    game_.Step(60);
  }

  // Before a frame: press on a resting ball, move toward the hoop for 6 frames, release.
  void Hand() {
    if (phase_ > 0) {
      if (++phase_ <= 7) {
        game_.MoveTo(from_ + towards_ * (180.0f * static_cast<float>(phase_ - 1) / 6.0f));
      } else {
        game_.Release();
        phase_ = -30;  // half a second before the next press
        next_ = (next_ + 1) % balls_.size();
      }
      return;
    }
    if (phase_ < 0) {
      ++phase_;
      return;
    }
    Ball* ball = balls_[next_].Get();
    auto controller = Mod17Controller::Instance();
    Camera* camera = Camera::Main();
    if (!ball || !controller || !camera || ball->isMoving) return;
    Hoop* hoop = controller->_currentHoop.Get();
    const Vector3 p = camera->WorldToScreenPoint(ball->GetTransform()->Position());
    from_ = {p.x, p.y};
    towards_ = hoop ? (hoop->TargetScreenPoint - from_).Normalized() : Vector2{0, 1};
    game_.Press(from_);
    phase_ = 1;
  }
  void Frame() { game_.Step(1); }
  bool Ended() {
    auto manager = GameManager::Instance();
    return !manager || !manager->CanPlay;
  }
  int Baskets() {
    auto controller = Mod17Controller::Instance();
    return controller ? controller->totalFanCount / Mod17Controller::COINS_PER_BASKET : 0;
  }

 private:
  engine::testing::TestGame game_;
  std::vector<Ref<Ball>> balls_;
  size_t next_ = 0;
  int phase_ = 0;
  Vector2 from_, towards_;
};

void BM_LevelFrame_Mod17Game(benchmark::State& state) {
  auto run = std::make_unique<Mod17Run>();
  AllocationTally tally;
  int rounds = 1;
  int baskets = 0;
  for (auto _ : state) {
    if (run->Ended()) {
      state.PauseTiming();
      baskets += run->Baskets();
      run.reset();
      run = std::make_unique<Mod17Run>();
      ++rounds;
      state.ResumeTiming();
    }
    run->Hand();
    tally.Measure([&] { run->Frame(); });
  }
  tally.Report(state);
  state.counters["rounds"] = static_cast<double>(rounds);
  state.counters["baskets"] = static_cast<double>(baskets + run->Baskets());
}
BENCHMARK(BM_LevelFrame_Mod17Game)->Name("BM_LevelFrame/Mod17Game")->Unit(benchmark::kMicrosecond);

}  // namespace
