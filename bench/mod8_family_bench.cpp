// The shooter family in steady play, one headless frame (logic and physics) per iteration, heap
// allocations counted per frame after the first throw or lob cycle (target: 0); a level that ends
// is booted again with the timer paused.
//  - Mod8's timed round: a tap as soon as a ball is in hand, so a throw is always in the air.
//  - Mod8Swipe's level 2 (six hoops): a swipe at the next unturned hoop whenever a ball is in hand.
//  - CatchTheBall's level 5 (12 shots at −21.6): the hoop is dragged under each lob's landing point.
#include <benchmark/benchmark.h>

#include "bench/AllocationTally.h"

#include <memory>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/storage/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestGame.h"
#include "minigames/aimed/CatchTheBall/CatchTheBallScene.h"
#include "minigames/aimed/CatchTheBall/GameManager.h"
#include "minigames/aimed/CatchTheBall/ShootManager.h"
#include "minigames/aimed/Mod8/GameManager.h"
#include "minigames/aimed/Mod8/Mod8Scene.h"
#include "minigames/aimed/Mod8Swipe/GameManager.h"
#include "minigames/aimed/Mod8Swipe/Mod8SwipeScene.h"
#include "shell/ShellContent.h"
#include "shell/flow/GameMaster.h"
#include "shell/registry/GameType.h"
#include "template/content/PlayframeTemplate.h"

namespace {

using namespace engine;
using namespace Basketball::Mod8;

Content Mod8BenchContent() {
  Content content;
  RegisterTemplate(content);
  RegisterShell(content);
  AddMod8Scene(content);
  content.BeforeFirstScene("mod8 bench order", [] {
    GameMaster::SetMinigameOrder({Brisko::GameType::Mod8});
    Prefs::SetInt(GameManager::TUTORIAL_KEY, 1);
  });
  return content;
}

class Mod8Run {
 public:
  Mod8Run() : game_(Mod8BenchContent()) {
    game_.Boot(SCENE_NAME);
    // The first throw cycle: a throw, its release, and the next ball in hand.
    game_.StepUntil([this] { return BallReady(); }, 600);
    game_.Tap({540, 900});
    game_.StepUntil([this] { return BallReady() || Ended(); }, 600);
  }

  void Hand() {
    if (pressed_) {
      game_.Release();
      pressed_ = false;
    } else if (BallReady()) {
      game_.Press({540, 900});
      pressed_ = true;
    }
  }
  void Frame() { game_.Step(1); }
  bool Ended() {
    auto manager = GameManager::Instance();
    return !manager || manager->isGameOver;
  }

 private:
  bool BallReady() {
    auto manager = GameManager::Instance();
    return manager && manager->ballInHand && manager->currentBall && !manager->isGameOver;
  }

  engine::testing::TestGame game_;
  bool pressed_ = false;
};

void BM_LevelFrame_Mod8Scene(benchmark::State& state) {
  TimeFramesOfFreshRuns(
      state, [&] { return std::make_unique<Mod8Run>(); },
      [&](auto& run) { return run.Ended(); },
      [](auto& run) { run.Hand(); }, "rounds");
}
BENCHMARK(BM_LevelFrame_Mod8Scene)->Name("BM_LevelFrame/Mod8Scene")->Unit(benchmark::kMicrosecond);

namespace Swipe = Basketball::Mod8Swipe;

Content SwipeBenchContent() {
  Content content;
  RegisterTemplate(content);
  RegisterShell(content);
  AddMod8SwipeScene(content);
  content.BeforeFirstScene("mod8 swipe bench order", [] {
    GameMaster::SetMinigameOrder({Brisko::GameType::Mod8Swipe});
    Prefs::SetInt("Mod8SwipeLevelManager", 2);
    Prefs::SetInt(Swipe::GameManager::TUTORIAL_KEY, 1);
  });
  return content;
}

class SwipeRun {
 public:
  SwipeRun() : game_(SwipeBenchContent()) {
    game_.Boot(Swipe::SCENE_NAME);
    // The first throw cycle: a swipe, its release, and the next ball in hand.
    for (int i = 0; i < 600 && !Ended() && throws_ < 1; ++i) Step();
    for (int i = 0; i < 600 && !Ended() && !BallReady(); ++i) Step();
  }

  // Before a frame: press, five moves and the release of a swipe at the next unturned hoop.
  void Hand() {
    auto manager = Swipe::GameManager::Instance();
    if (!manager) return;
    if (step_ == 0) {
      if (!BallReady()) return;
      const Swipe::Hoop* target = nullptr;
      bool top = false;
      for (auto& object : manager->hoops) {
        const auto* hoop = object->GetComponent<Swipe::Hoop>();
        if (hoop && !hoop->isTurned) {
          target = hoop;
          top = object->GetTransform()->Position().y > 3;
          break;
        }
      }
      if (!target) return;
      from_ = {540, 250};
      to_ = from_ + (target->TargetScreenPoint() - from_).Normalized() * (top ? 900.0f : 300.0f);
      game_.Press(from_);
      step_ = 1;
    } else if (step_ <= 5) {
      game_.MoveTo(Vector2::Lerp(from_, to_, static_cast<float>(step_) / 5.0f));
      ++step_;
    } else {
      game_.Release();
      step_ = 0;
      ++throws_;
    }
  }
  void Frame() { game_.Step(1); }
  bool Ended() {
    auto manager = Swipe::GameManager::Instance();
    return !manager || manager->isGameOver;
  }

 private:
  void Step() {
    Hand();
    Frame();
  }
  bool BallReady() {
    auto manager = Swipe::GameManager::Instance();
    if (!manager || !manager->ballInHand || !manager->currentBall || manager->isGameOver) return false;
    const auto* shooter = manager->_aniController.Get();
    return !shooter || shooter->CharacterCurrentState == Swipe::CharacterState::Idle;
  }

  engine::testing::TestGame game_;
  int step_ = 0;
  int throws_ = 0;
  Vector2 from_, to_;
};

void BM_LevelFrame_Mod8SceneV2(benchmark::State& state) {
  TimeFramesOfFreshRuns(
      state, [&] { return std::make_unique<SwipeRun>(); },
      [&](auto& run) { return run.Ended(); },
      [](auto& run) { run.Hand(); }, "levels");
}
BENCHMARK(BM_LevelFrame_Mod8SceneV2)->Name("BM_LevelFrame/Mod8SceneV2")->Unit(benchmark::kMicrosecond);

namespace Catch = Basketball::CatchTheBall;

Content CatchBenchContent() {
  Content content;
  RegisterTemplate(content);
  RegisterShell(content);
  AddCatchTheBallScene(content);
  content.BeforeFirstScene("catch bench order", [] {
    GameMaster::SetMinigameOrder({Brisko::GameType::CatchTheBall});
    Prefs::SetInt("CatchTheBallLevelManager", 4);
    Prefs::SetInt(Catch::GameManager::TUTORIAL_KEY, 1);
  });
  return content;
}

class CatchRun {
 public:
  CatchRun() : game_(CatchBenchContent()) {
    game_.Boot(Catch::SCENE_NAME);
    game_.Tap({540, 400});
    // The first lob cycle: the first lob resolved and the second in the air.
    game_.StepUntil([this] { return Ended() || Resolved() >= 1; }, 600);
  }

  // Before a frame: a new lob gets the hoop dragged under its landing point, one move per frame.
  void Hand() {
    auto shots = Catch::ShootManager::Instance();
    if (!shots) return;
    if (step_ == 0 && Resolved() != handled_) {
      handled_ = Resolved();
      const Vector3 landing = shots->_targetPositions[shots->lastRandomNumber]->LocalPosition();
      Camera* camera = Camera::Main();
      GameObject* hoop = GameObject::Find("Hoop");
      if (!camera || !hoop) return;
      from_ = camera->WorldToScreenPoint(hoop->GetTransform()->Position()).XY();
      to_ = camera->WorldToScreenPoint(landing).XY();
      game_.Press(from_);
      step_ = 1;
    } else if (step_ > 0 && step_ <= 4) {
      game_.MoveTo(Vector2::Lerp(from_, to_, static_cast<float>(step_) / 4.0f));
      ++step_;
    } else if (step_ > 4) {
      game_.Release();
      step_ = 0;
    }
  }
  void Frame() { game_.Step(1); }
  bool Ended() {
    auto manager = Catch::GameManager::Instance();
    return !manager || manager->isGameOver;
  }

 private:
  int Resolved() {
    auto shots = Catch::ShootManager::Instance();
    return shots ? shots->ballShotAmount : 0;
  }

  engine::testing::TestGame game_;
  int handled_ = -1;
  int step_ = 0;
  Vector2 from_, to_;
};

void BM_LevelFrame_CatchTheBall(benchmark::State& state) {
  TimeFramesOfFreshRuns(
      state, [&] { return std::make_unique<CatchRun>(); },
      [&](auto& run) { return run.Ended(); },
      [](auto& run) { run.Hand(); }, "levels");
}
BENCHMARK(BM_LevelFrame_CatchTheBall)->Name("BM_LevelFrame/CatchTheBall")->Unit(benchmark::kMicrosecond);

}  // namespace
