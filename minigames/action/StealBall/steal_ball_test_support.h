#pragma once
// StealBall booted by its scene name as the game boots it, with readings of its parts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "minigames/action/StealBall/BallStealIK.h"
#include "minigames/action/StealBall/GameManager.h"
#include "minigames/action/StealBall/PlayerDribble.h"
#include "minigames/action/StealBall/PowerBar.h"
#include "minigames/action/StealBall/StealBallScene.h"
#include "minigames/action/kit/testing/ActionGame.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace steal_ball_test {

using namespace engine;
using namespace Basketball::StealBall;
using Brisko::Action::NeedleDeviation;
using Brisko::Action::testing::ActionGame;
using Brisko::Action::testing::ActionGameOptions;

inline ActionGameOptions WithLayout(const StealBallLayout& layout = {}) {
  ActionGameOptions options;
  options.scene = SCENE_NAME;
  options.addScenes = [layout](Content& content) { AddStealBallScene(content, layout); };
  return options;
}

inline ActionGameOptions WithRandomNo(int randomNo) {
  StealBallLayout layout;
  layout.randomNo = randomNo;
  return WithLayout(layout);
}

// Records when clip events arrive on an object (clip events reach every component there that
// registered the name): the reach's on the arms, the dribble's on the dribbler.
struct EventProbe : Component {
  std::vector<std::pair<std::string, float>> arrivals;
  void Awake() override {
    for (const char* name : {"StolenBall", "LevelCompleted", "FailStealBall", "ReleaseBall", "RotateBallInHand"}) {
      RegisterMethod(name, std::function<void()>([this, name] { arrivals.emplace_back(name, Time::TimeSinceSceneLoad()); }));
    }
  }
  float TimeOf(const std::string& name) const {
    for (const auto& [n, t] : arrivals) {
      if (n == name) return t;
    }
    return -1;
  }
};

class StealBallGame : public ActionGame {
 public:
  explicit StealBallGame(ActionGameOptions options = WithLayout()) : ActionGame(std::move(options)) {
    probe = Manager().GetGameObject()->AddComponent<EventProbe>();
    dribbleProbe = Dribble()->GetGameObject()->AddComponent<EventProbe>();
  }

  EventProbe* probe = nullptr;         // on the arms
  EventProbe* dribbleProbe = nullptr;  // on the dribbler

  GameManager& Manager() { return *GameManager::Instance().Get(); }
  PowerBar* Bar() { return PowerBar::Instance().Get(); }
  Transform* Needle() { return Bar()->indicator.Get(); }
  Rigidbody* Ball() { return Manager()._ballRB.Get(); }
  Transform* BallTransform() { return Ball()->GetTransform(); }
  PlayerDribble* Dribble() { return Manager()._playerDribble.Get(); }
  Animator* Hands() { return Manager()._handAnim.Get(); }
  Animator* Dribbler() { return Manager()._playerAnim.Get(); }
  float SceneTime() { return Time::TimeSinceSceneLoad(); }

  bool WaitForWindow(int maxFrames = 300) { return Game().StepUntil([&] { return Manager().CanPlay; }, maxFrames); }
  // Presses at the centre once the window is open and the needle reads as a win or a loss; the
  // press has been handled when this returns (the release follows with the next step).
  bool PressWhen(bool win) {
    if (!WaitForWindow()) return false;
    if (!(win ? WaitForWinningNeedle(Needle()) : WaitForLosingNeedle(Needle()))) return false;
    Game().Press({540, 960});
    Game().Step(1);
    tapTime = SceneTime();
    return Manager().Tapped();
  }
  bool TapWhen(bool win) {
    if (!PressWhen(win)) return false;
    Game().Release();
    Game().Step(1);
    return true;
  }
  float SinceTap() { return SceneTime() - tapTime; }

  float tapTime = -1;
};

}  // namespace steal_ball_test
