#pragma once
// The claw-drop level booted as the game boots it, with readings of its parts and the reference
// players' hands.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/storage/Prefs.h"
#include "engine/core/time/Time.h"
#include "engine/core/world/Content.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/action/DropBall/Basketball.h"
#include "minigames/action/DropBall/DropBallScene.h"
#include "minigames/action/DropBall/GameManager.h"
#include "minigames/action/DropBall/Hook.h"
#include "minigames/action/DropBall/Hoop.h"
#include "minigames/action/DropBall/HoopController.h"
#include "minigames/action/DropBall/LevelManager.h"
#include "minigames/action/DropBall/Pods.h"
#include "minigames/action/kit/testing/ActionGame.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace dropball_test {

using namespace engine;
using namespace Basketball::DropBall;
using Ball = Basketball::DropBall::Basketball;
using Brisko::Action::testing::ActionGame;
using Brisko::Action::testing::ActionGameOptions;

inline ActionGameOptions AtLevel(int level, DropBallLayout layout = {}, bool tutorialSeen = true) {
  ActionGameOptions options;
  options.type = Brisko::GameType::DropBall;
  options.activeLevel = level;
  if (tutorialSeen) options.prefs.push_back({GameManager::TUTORIAL_KEY, 1});
  options.addScenes = [layout](Content& content) { AddDropBallScene(content, layout); };
  return options;
}

// The hoop parked at world x `worldX` and the claw driven by hand.
inline DropBallLayout Placed(float worldX = 0) {
  DropBallLayout l;
  l.placeHoop = true;
  l.placedHoopLocalX = -worldX;  // the rig is turned: local −x is world +x
  l.manualClaw = true;
  return l;
}

class DropBallGame : public ActionGame {
 public:
  explicit DropBallGame(ActionGameOptions options = AtLevel(1)) : ActionGame(std::move(options)) {}

  GameManager& Manager() { return *GameManager::Instance().Get(); }
  Hook& Claw() { return *Hook::Instance().Get(); }
  Hoop& Scorer() { return *Hoop::Instance().Get(); }
  Transform* HoopTransform() { return GameObject::Find("Hoop")->GetTransform(); }
  float HoopX() { return HoopTransform()->Position().x; }
  std::vector<Pods*> ActivePods() {
    return LevelManager::Instance()->Level->GetComponentsInChildren<Pods>();
  }
  // Ball i in release order (Index i).
  Ball* BallNo(int index) {
    for (auto& object : Manager().Balls) {
      if (!object) continue;
      auto* b = object->GetComponent<Ball>();
      if (b && b->Index == index) return b;
    }
    return nullptr;
  }
  bool Falling(Ball* b) {
    auto* body = b ? b->GetComponent<Rigidbody>() : nullptr;
    return body && !body->IsKinematic() && b->GetGameObject()->CompareTag("Ball");
  }

  // Steps until the claw holds a ball that has scaled in (ready to drop).
  bool WaitForHeldBall(int maxFrames = 400) {
    return Game().StepUntil([&] { return Claw().Ball && !Manager().isBallSpawning && Claw().Ball->GetTransform()->LocalScale().x > 0.99f; },
                            maxFrames);
  }
  // The manual claw: moves it to world x, drops its ball and returns that ball.
  Ball* DropAt(float x) {
    if (!WaitForHeldBall()) return nullptr;
    Transform* claw = Claw().GetTransform();
    claw->SetLocalPosition({x, claw->LocalPosition().y, claw->LocalPosition().z});
    Game().Step(1);
    Ball* held = Claw().Ball ? Claw().Ball->GetComponent<Ball>() : nullptr;
    if (!Claw().ReleaseNow()) return nullptr;
    return held;
  }

  // The screen point at world x on the hoop's plane.
  Vector2 ScreenAtX(float x) { return *ToScreen({x, 3.0f, 0}); }
};

// Follows a target world x with drags on the touch area: the pointer stays pressed and moves each
// frame (at least 2 px, so drag events keep coming).
class Dragger {
 public:
  explicit Dragger(DropBallGame& game) : game_(game) {}
  void Press() {
    at_ = game_.ScreenAtX(0);
    at_.y = 600;
    game_.Game().Press(at_);
    pressed_ = true;
  }
  void Towards(float worldX) {
    Vector2 target = game_.ScreenAtX(worldX);
    float dx = target.x - at_.x;
    if (std::fabs(dx) < 2) dx = wiggle_ ? 2.0f : -2.0f;
    wiggle_ = !wiggle_;
    at_.x += dx;
    game_.Game().MoveTo(at_);
  }
  void Release() {
    if (pressed_) game_.Game().Release();
    pressed_ = false;
  }

 private:
  DropBallGame& game_;
  Vector2 at_{};
  bool pressed_ = false;
  bool wiggle_ = false;
};

}  // namespace dropball_test
