/*
 * Boots the tip-off through the shared ActionGame harness and gives tests live readings of it.
 * AtLevel prepares the options, and JumpBallGame looks parts up afresh on each call, so a reading
 * never comes from a stale pointer. The waits step the game until a sign of progress shows; the
 * usual order is window, tap, tip.
 */
#pragma once
// The tip-off booted as the game boots it, with readings of its parts.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/action/JumpBall/Ball.h"
#include "minigames/action/JumpBall/BasketballPlayer.h"
#include "minigames/action/JumpBall/CameraController.h"
#include "minigames/action/JumpBall/GameManager.h"
#include "minigames/action/JumpBall/JumpBallScene.h"
#include "minigames/action/JumpBall/PowerBar.h"
#include "minigames/action/kit/testing/ActionGame.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace jump_ball_test {

using namespace engine;
using namespace Basketball::JumpBall;
using Brisko::Action::NeedleDeviation;
using Brisko::Action::testing::ActionGame;
using Brisko::Action::testing::ActionGameOptions;

inline ActionGameOptions AtLevel(int level, float timeScaleBefore = 1) {
  ActionGameOptions options;
  options.type = Brisko::GameType::JumpBall;
  options.activeLevel = level;
  options.addScenes = [timeScaleBefore](Content& content) {
    AddJumpBallScene(content);
    // Runs before the first scene, so the manager already finds this scale when it is enabled.
    if (timeScaleBefore != 1) content.BeforeFirstScene("time scale", [timeScaleBefore] { Time::SetTimeScale(timeScaleBefore); });
  };
  return options;
}

class JumpBallGame : public ActionGame {
 public:
  explicit JumpBallGame(ActionGameOptions options = AtLevel(0)) : ActionGame(std::move(options)) {}

  // Needs a live manager, unlike Needle and Character, which return null when their object is
  // gone.
  GameManager& Manager() { return *GameManager::Instance().Get(); }
  PowerBar* Bar() { return PowerBar::Instance().Get(); }
  Transform* Needle() { return Bar() ? Bar()->indicator.Get() : nullptr; }
  Ball* TheBall() { return Ball::Instance().Get(); }
  Rigidbody* BallBody() { return TheBall()->GetGameObject()->GetComponent<Rigidbody>(); }
  BasketballPlayer* Character(const char* name) {
    GameObject* o = GameObject::Find(name);
    return o ? o->GetComponent<BasketballPlayer>() : nullptr;
  }
  Animator* AnimatorOf(const char* name) {
    GameObject* o = GameObject::Find(name);
    return o ? o->GetComponent<Animator>() : nullptr;
  }
  float SceneTime() { return Time::TimeSinceSceneLoad(); }

  bool WaitForWindow(int maxFrames = 600) { return Game().StepUntil([&] { return Manager().CanPlay(); }, maxFrames); }
  // Gravity coming on is taken as the tip, so this returns at once if the tip has already
  // happened.
  bool WaitForTip(int maxFrames = 600) { return Game().StepUntil([&] { return BallBody()->UseGravity(); }, maxFrames); }
  // The ball's velocity once the tip's push has acted (the first frame with a push along z).
  Vector3 PushedVelocity() {
    // If no push shows within 30 frames, the current velocity is returned all the same and the
    // caller's comparison decides.
    Game().StepUntil([&] { return std::fabs(BallBody()->Velocity().z) > 0.01f; }, 30);
    return BallBody()->Velocity();
  }

  // Taps at the screen centre once the window is open and the needle reads within `accept`.
  bool TapWhen(bool win) {
    // The window comes first because a tap before it is ignored. On either timeout no tap is made
    // and the result is false.
    if (!WaitForWindow()) return false;
    if (!(win ? WaitForWinningNeedle(Needle()) : WaitForLosingNeedle(Needle()))) return false;
    TapCentre();
    return true;
  }
};

}  // namespace jump_ball_test
