#pragma once
// BasketRope booted through the level flow at a level, with readings of its parts and the hands
// of the reference player.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/storage/Prefs.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "minigames/action/BasketRope/BasketRopeScene.h"
#include "minigames/action/BasketRope/LevelController.h"
#include "minigames/action/BasketRope/Listeners.h"
#include "minigames/action/BasketRope/PendulumController.h"
#include "minigames/action/kit/testing/ActionGame.h"
#include "shell/flow/GameMaster.h"
#include "shell/kit/LevelManager.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace basket_rope_test {

using namespace engine;
using namespace Basketball::BasketballRope;
using Brisko::Action::testing::ActionGame;
using Brisko::Action::testing::ActionGameOptions;

inline ActionGameOptions AtLevel(int level, const BasketRopeLayout& layout = {}) {
  ActionGameOptions options;
  options.type = Brisko::GameType::BasketRope;
  options.activeLevel = level;
  options.addScenes = [layout](Content& content) { AddBasketRopeScene(content, layout); };
  return options;
}

// How one release ended.
enum class Outcome { Won, Lost, Running };

class BasketRopeGame : public ActionGame {
 public:
  explicit BasketRopeGame(ActionGameOptions options = AtLevel(0)) : ActionGame(std::move(options)) {}

  Basketball::Base::LevelManager& Manager() { return *Basketball::Base::LevelManager::Instance().Get(); }
  LevelController& Controller() { return *LevelController::Instance().Get(); }
  PendulumController& Pendulum() { return *Controller()._pendulumController.Get(); }
  Rigidbody& BallBody() { return *Pendulum().Body(); }
  Transform* BallT() { return Pendulum().GetTransform(); }
  CollisionListener& Ground() { return *Pendulum().GetComponent<CollisionListener>(); }
  LineRenderer& Rope() { return *Pendulum()._lineRenderer.Get(); }
  Vector3 Pivot() { return BasketRopeLayout{}.pivot; }

  // The swing's angle in degrees (0 straight down, positive to the right) and its turning sign.
  float SwingAngle() {
    const Vector3 d = BallT()->Position() - Pivot();
    return std::atan2(d.x, -d.y) * Mathf::Rad2Deg;
  }
  int SwingDirection() { return BallBody().AngularVelocity().z >= 0 ? 1 : -1; }

  // Holds the finger down from the start, so a later release is the cut.
  void HoldDown() {
    const auto& o = Options().game;
    Game().Press({o.screenWidth / 2, o.screenHeight / 2});
    Game().Step();
  }
  void ReleaseNow() {
    Game().Release();
    Game().Step();
  }
  Outcome Settle(int maxFrames = 420) {
    Game().StepUntil([&] { return !Manager().IsContinue(); }, maxFrames);
    if (Manager().IsContinue()) return Outcome::Running;
    // The level ended this frame: by the ground when the ground listener has fired.
    return Ground()._isFirstTime ? Outcome::Won : Outcome::Lost;
  }
  // The reference player: holds, waits for the swing to cross `angle` turning `direction`, lets go.
  bool ReleaseAtCut(float angle, int direction, int maxFrames = 600) {
    HoldDown();
    float last = SwingAngle();
    const bool found = Game().StepUntil([&] {
      const float now = SwingAngle();
      const bool crossed = direction > 0 ? (last < angle && now >= angle) : (last > angle && now <= angle);
      last = now;
      return Controller().InputOpen() && crossed && SwingDirection() == direction;
    }, maxFrames);
    if (!found) return false;
    ReleaseNow();
    return Controller().IsCut();
  }

};

}  // namespace basket_rope_test
