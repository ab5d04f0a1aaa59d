// DropBall in steady play: level 5 through its three claw cycles, with a player who follows each
// ball with the hoop (drags every frame). Each iteration is one headless frame (logic and physics);
// heap allocations are counted per frame after the first second (target: 0). A run that reaches
// 15 s (the reward panel shows at about 13 s) boots the level again with the timer paused.
#include <benchmark/benchmark.h>

#include "bench/AllocationTally.h"

#include <cmath>
#include <memory>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/storage/Prefs.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestGame.h"
#include "minigames/action/DropBall/DropBallScene.h"
#include "minigames/action/DropBall/GameManager.h"
#include "minigames/action/DropBall/Hook.h"
#include "shell/ShellContent.h"
#include "shell/flow/GameMaster.h"
#include "shell/registry/GameType.h"
#include "template/content/PlayframeTemplate.h"

namespace {

using namespace engine;

Content DropBallBenchContent() {
  Content content;
  RegisterTemplate(content);
  RegisterShell(content);
  AddDropBallScene(content);
  content.BeforeFirstScene("dropball bench order", [] {
    GameMaster::SetMinigameOrder({Brisko::GameType::DropBall});
    Prefs::SetInt("DropBallLevelManager", 4);
    Prefs::SetInt(Basketball::DropBall::GameManager::TUTORIAL_KEY, 1);
  });
  return content;
}

constexpr int kRunFrames = 15 * 60;

class DropBallRun {
 public:
  DropBallRun() : game_(DropBallBenchContent()) {
    game_.Boot(Basketball::DropBall::SCENE_NAME);
    at_ = {540, 600};
    game_.Press(at_);
    for (int i = 0; i < 60; ++i) Frame();
  }
  // One frame with the hand: the pointer follows the falling ball, or the claw's, by drags.
  void Frame() {
    float target = at_.x;
    if (Camera* camera = Camera::Main()) {
      if (const float* x = FollowedX()) target = camera->WorldToScreenPoint({*x, 3.0f, 0}).x;
    }
    float dx = target - at_.x;
    if (std::fabs(dx) < 2) dx = (frame_ % 2) ? 2.0f : -2.0f;
    at_.x += dx;
    game_.MoveTo(at_);
    game_.Step(1);
    ++frame_;
  }
  bool Done() const { return frame_ >= kRunFrames; }

 private:
  const float* FollowedX() {
    auto* manager = Basketball::DropBall::GameManager::Instance().Get();
    if (!manager) return nullptr;
    for (auto& ball : manager->Balls) {
      GameObject* object = ball.Get();
      auto* body = object ? object->GetComponent<Rigidbody>() : nullptr;
      if (body && !body->IsKinematic() && object->CompareTag("Ball")) {
        followed_ = object->GetTransform()->Position().x;
        return &followed_;
      }
    }
    auto* hook = Basketball::DropBall::Hook::Instance().Get();
    if (hook && hook->Ball) {
      followed_ = hook->Ball->GetTransform()->Position().x;
      return &followed_;
    }
    return nullptr;
  }

  engine::testing::TestGame game_;
  Vector2 at_{};
  float followed_ = 0;
  int frame_ = 0;
};

void BM_LevelFrame(benchmark::State& state) {
  TimeFramesOfFreshRuns(
      state, [&] { return std::make_unique<DropBallRun>(); },
      [&](auto& run) { return run.Done(); },
      [](auto&) {}, "boots");
}
BENCHMARK(BM_LevelFrame)->Name("BM_LevelFrame/DropBall")->Unit(benchmark::kMicrosecond);

}  // namespace
