// BasketFlip level 5 played by the reference player: the tap, then on every jump but the last a
// press 0.1 s after take-off, released once the lean has passed 180° and reaches 340°, until the
// dunk. Each iteration is one headless frame (logic and physics); heap allocations are counted per
// frame after the first second (target: 0). A run that ends boots the level again with the timer
// paused.
#include <benchmark/benchmark.h>

#include "bench/AllocationTally.h"

#include <cmath>
#include <memory>

#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/storage/Prefs.h"
#include "engine/testing/TestGame.h"
#include "minigames/action/BasketFlip/BasketFlipScene.h"
#include "minigames/action/BasketFlip/PlayerController.h"
#include "minigames/action/BasketFlip/TutorialController.h"
#include "shell/ShellContent.h"
#include "shell/flow/GameMaster.h"
#include "shell/kit/BallLauncher.h"
#include "shell/kit/LevelManager.h"
#include "shell/registry/GameType.h"
#include "template/content/PlayframeTemplate.h"

namespace {

using namespace engine;

Content BasketFlipBenchContent() {
  Content content;
  RegisterTemplate(content);
  RegisterShell(content);
  AddBasketFlipScene(content);
  content.BeforeFirstScene("basketflip bench order", [] {
    GameMaster::SetMinigameOrder({Brisko::GameType::BasketFlip});
    Prefs::SetInt("BasketFlipLevelManager", 4);
    Prefs::SetInt(Basketball::BasketFlip::TutorialController::TUTORIAL_KEY, 1);
  });
  return content;
}

constexpr Vector2 kPoint{540, 960};
constexpr int kEndFrames = 60;

class BasketFlipRun {
 public:
  BasketFlipRun() : game_(BasketFlipBenchContent()) {
    game_.Boot(Basketball::BasketFlip::SCENE_NAME);
    for (int i = 0; i < 60; ++i) game_.Step(1);
    player_ = GameObject::Find("Player")->GetComponent<Basketball::BasketFlip::PlayerController>();
    lastTarget_ = player_->_launcher->TargetPosition();
    game_.Tap(kPoint);
  }
  void Frame() {
    const Vector3 target = player_->_launcher->TargetPosition();
    if (target != lastTarget_) {
      lastTarget_ = target;
      if (pressed_) game_.Release();
      pressed_ = false;
      pressAt_ = target == player_->_targetPositionHoop->Position() ? -1 : frame_ + 6;
    }
    if (frame_ == pressAt_) {
      game_.Press(kPoint);
      pressed_ = true;
      passedHalf_ = false;
    }
    if (pressed_) {
      const Vector3 up = player_->GetTransform()->Up();
      float lean = std::atan2(up.z, up.y) * Mathf::Rad2Deg;
      if (lean < 0) lean += 360;
      if (lean > 170 && lean < 200) passedHalf_ = true;
      if (passedHalf_ && lean >= 340) {
        game_.Release();
        pressed_ = false;
      }
    }
    game_.Step(1);
    ++frame_;
    auto manager = Basketball::Base::LevelManager::Instance();
    if (!manager || !manager->IsContinue()) ++endFrames_;
  }
  bool Done() const { return endFrames_ >= kEndFrames || frame_ > 1200; }

 private:
  engine::testing::TestGame game_;
  Basketball::BasketFlip::PlayerController* player_ = nullptr;
  Vector3 lastTarget_;
  int frame_ = 0;
  int pressAt_ = -1;
  int endFrames_ = 0;
  bool pressed_ = false;
  bool passedHalf_ = false;
};

void BM_LevelFrame(benchmark::State& state) {
  TimeFramesOfFreshRuns(
      state, [&] { return std::make_unique<BasketFlipRun>(); },
      [&](auto& run) { return run.Done(); },
      [](auto&) {}, "boots");
}
BENCHMARK(BM_LevelFrame)->Name("BM_LevelFrame/BasketFlip")->Unit(benchmark::kMicrosecond);

}  // namespace
