#pragma once
// The trampoline dunk booted as the game boots it, with readings of its parts and the reference
// player's hands.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/storage/Prefs.h"
#include "engine/core/time/Time.h"
#include "engine/core/world/Content.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/action/BasketFlip/BasketFlipScene.h"
#include "minigames/action/BasketFlip/CameraBezier.h"
#include "minigames/action/BasketFlip/Detector.h"
#include "minigames/action/BasketFlip/FlipAniController.h"
#include "minigames/action/BasketFlip/JumpHandler.h"
#include "minigames/action/BasketFlip/LevelController.h"
#include "minigames/action/BasketFlip/PlayerController.h"
#include "minigames/action/BasketFlip/TutorialController.h"
#include "minigames/action/kit/testing/ActionGame.h"
#include "shell/flow/GameMaster.h"
#include "shell/kit/BallLauncher.h"
#include "shell/kit/LevelManager.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace basketflip_test {

using namespace engine;
using namespace Basketball::BasketFlip;
using Brisko::Action::testing::ActionGame;
using Brisko::Action::testing::ActionGameOptions;

inline ActionGameOptions AtLevel(int level, BasketFlipLayout layout = {}, bool tutorialSeen = true) {
  ActionGameOptions options;
  options.type = Brisko::GameType::BasketFlip;
  options.activeLevel = level;
  if (tutorialSeen) options.prefs.push_back({TutorialController::TUTORIAL_KEY, 1});
  options.addScenes = [layout](Content& content) { AddBasketFlipScene(content, layout); };
  return options;
}

class BasketFlipGame : public ActionGame {
 public:
  explicit BasketFlipGame(ActionGameOptions options = AtLevel(0)) : ActionGame(std::move(options)) {}

  PlayerController& Player() { return *GameObject::Find("Player")->GetComponent<PlayerController>(); }
  FlipAniController& Ani() { return *Player()._aniController.Get(); }
  Rigidbody& Body() { return *Player()._playerRigid.Get(); }
  Basketball::Base::LevelManager& Manager() { return *Basketball::Base::LevelManager::Instance().Get(); }
  LevelController& Level() { return *LevelController::Instance().Get(); }
  FlipCharacterState State() { return Ani().State(); }
  // The body's forward lean from upright, in degrees in [0, 360): its up turned about world x.
  float Lean() {
    const Vector3 up = Player().GetTransform()->Up();
    float a = std::atan2(up.z, up.y) * Mathf::Rad2Deg;
    return a < 0 ? a + 360 : a;
  }

  Basketball::Base::BallLauncher& Launcher() { return *Player()._launcher.Get(); }
  Vector3 HoopTarget() { return Player()._targetPositionHoop->Position(); }

  static Vector2 Point() { return {540, 960}; }

  // The reference player's win: a tap once started; on every jump but the last (the one aimed at
  // the hoop) a press 0.1 s after take-off, released when the lean, having passed 180°, reaches
  // 340°. Returns whether the level ended within `maxFrames`.
  // `onBoardFlight`, when given, runs before every frame of the flight to the board.
  bool PlayToWin(int maxFrames = 1500, const std::function<void()>& onBoardFlight = nullptr) {
    if (!WaitStarted()) return false;
    Tap();
    Vector3 lastTarget = Launcher().TargetPosition();
    int pressAt = -1;
    bool pressed = false, passedHalf = false;
    for (int f = 0; f < maxFrames && !Ended(); ++f) {
      const Vector3 target = Launcher().TargetPosition();
      if (target != lastTarget) {  // a take-off
        lastTarget = target;
        if (pressed) Game().Release();
        pressed = false;
        pressAt = target == HoopTarget() ? -1 : f + 6;
      }
      if (f == pressAt) {
        Game().Press(Point());
        pressed = true;
        passedHalf = false;
      }
      if (onBoardFlight && target == HoopTarget() && Manager().IsContinue()) onBoardFlight();
      if (pressed) {
        const float lean = Lean();
        if (lean > 170 && lean < 200) passedHalf = true;
        if (passedHalf && lean >= 340) {
          Game().Release();
          pressed = false;
        }
      }
      Game().Step(1);
    }
    if (pressed) Game().Release();
    return StepUntilEnded(400);
  }

  // The reference player's loss: pressed at the tap and held through the first landing.
  bool PlayToLose(int maxFrames = 1500) {
    if (!WaitStarted()) return false;
    Game().Press(Point());
    const bool ended = StepUntilEnded(maxFrames);
    Game().Release();
    Game().Step(1);
    return ended;
  }
  bool WaitStarted() { return Game().StepUntil([&] { return Player()._isStarted; }, 120); }
  void Tap() { Game().Tap(Point()); }
};

}  // namespace basketflip_test
