#pragma once
// Mod17 booted through the level flow, and the reference player: it presses on a ball's screen
// point and swipes 180 px (height 4.2) toward the current hoop's aim point, waiting at a sliding hoop
// for a leg with time for the flight and at a jumping hoop for the jump to settle.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/aimed/Mod17/Ball.h"
#include "minigames/aimed/Mod17/GameManager.h"
#include "minigames/aimed/Mod17/Hoop.h"
#include "minigames/aimed/Mod17/Level.h"
#include "minigames/aimed/Mod17/LevelManager.h"
#include "minigames/aimed/Mod17/Mod17Controller.h"
#include "minigames/aimed/Mod17/Mod17Scene.h"
#include "shell/kit/testing/MinigameGame.h"
#include "shell/remote/RemoteConfigs.h"

namespace mod17_test {

using namespace engine;
using namespace Basketball::Mod17;

struct Mod17Options {
  int activeLevel = 0;
  bool tutorialSeen = true;
  Mod17Layout layout;
  // Remote "mod17_timer" text set before the boot; none: the key stays absent.
  std::optional<std::string> timer;
};

inline constexpr const char* EMPTY_SCENE = "Mod17TestEmpty";

inline Mod17Options AtLevel(int activeLevel) {
  Mod17Options options;
  options.activeLevel = activeLevel;
  return options;
}

inline Basketball::Base::testing::MinigameGameOptions BootOptions(const Mod17Options& options) {
  Basketball::Base::testing::MinigameGameOptions boot;
  boot.type = Brisko::GameType::Mod17;
  boot.activeLevel = options.activeLevel;
  if (options.tutorialSeen) boot.prefs.emplace_back(Level::TUTORIAL_KEY, 1);
  const Mod17Layout layout = options.layout;
  const std::optional<std::string> timer = options.timer;
  boot.addScenes = [layout, timer](Content& content) {
    AddMod17Scene(content, layout);
    content.AddScene(EMPTY_SCENE, [](Scene&) {});
    if (timer) {
      content.BeforeFirstScene("mod17 remote timer", [timer] { shell::RemoteConfigs::Current().Set(GameManager::TIMER_KEY, *timer); });
    }
  };
  return boot;
}

class Mod17Game : public Basketball::Base::testing::MinigameGame {
 public:
  explicit Mod17Game(const Mod17Options& options = {}) : MinigameGame(BootOptions(options)) {}

  Mod17Controller& Controller() { return *Mod17Controller::Instance(); }
  GameManager& Manager() { return *GameManager::Instance(); }

  std::vector<Ball*> Balls() {
    std::vector<Ball*> balls;
    for (Transform* child : Controller().GetTransform()->Children()) {
      if (auto* ball = child->GetGameObject()->GetComponent<Ball>()) balls.push_back(ball);
    }
    return balls;
  }

  Vector2 OnScreen(const Vector3& world) { return ToScreen(world).value_or(Vector2{}); }

  // Presses at `from` and swipes to `to` over 6 frames; the release throws.
  void SwipeFrom(Vector2 from, Vector2 to) { Game().Swipe(from, to, 6); }

  // A sliding hoop leaves time for a flight (about 1 s) plus 0.15 s in the current leg; a jumping
  // hoop stands still at a rest.
  bool CurrentHoopReady() {
    Hoop* hoop = Controller()._currentHoop.Get();
    if (!hoop) return true;
    const float x = hoop->GetTransform()->LocalPosition().x;
    if (hoop->movementType == MovementType::LEFT_RIGHT_PINGPONG) {
      const float left = hoop->CurrentDirection == Direction::RIGHT ? 0.55f - x : x - hoop->_initialPositionX;
      return left / 0.3f >= 1.0f + 0.15f;
    }
    if (hoop->movementType == MovementType::LEFT_RIGHT) {
      const bool still = std::fabs(x - lastX_) < 1e-5f;
      lastX_ = x;
      return still;
    }
    return true;
  }

  // The reference throw of `ball`: waits until the current hoop is ready, then swipes 180 px from
  // the ball toward the hoop's aim point.
  bool ReferenceThrow(Ball* ball) {
    if (!Game().StepUntil([&] { return CurrentHoopReady(); }, 400)) return false;
    Hoop* hoop = Controller()._currentHoop.Get();
    const Vector2 from = OnScreen(ball->GetTransform()->Position());
    Vector2 towards = hoop ? (hoop->TargetScreenPoint - from).Normalized() : Vector2{0, 1};
    SwipeFrom(from, from + towards * 180.0f);
    return ball->isMoving;
  }

  // Every ball thrown once by the reference player, 1.5 s apart; returns the throws made.
  int PlayReferenceRound() {
    int throws = 0;
    for (Ball* ball : Balls()) {
      if (ReferenceThrow(ball)) ++throws;
      Game().StepSeconds(1.5);
    }
    return throws;
  }

 private:
  float lastX_ = 1e9f;
};

}  // namespace mod17_test
