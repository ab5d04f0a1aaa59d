/*
 * Boots the catch level for tests and gives them handles to its live objects. Boot fills the
 * options with a scene built from a layout, and CatchGame starts the game from them. Its accessors
 * search the scene on each call, mostly by way of the controller, so they need the scene to be
 * loaded. TapWhen joins the waits into one timed tap.
 */
#pragma once
// The catch booted as the game boots it, with readings of its parts.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/timeline/PlayableDirector.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/action/BallCloseCall/BallCloseCallScene.h"
#include "minigames/action/BallCloseCall/FanCustomization.h"
#include "minigames/action/BallCloseCall/RagdollCharacter.h"
#include "minigames/action/BallCloseCall/RagdollPlayer.h"
#include "minigames/action/BallCloseCall/YetAnotherCPI.h"
#include "minigames/action/kit/testing/ActionGame.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace ball_close_call_test {

using namespace engine;
using namespace Brisko::YetAnotherCPI;
using Brisko::Action::testing::ActionGame;
using Brisko::Action::testing::ActionGameOptions;

inline ActionGameOptions Boot(const BallCloseCallLayout& layout = {}) {
  ActionGameOptions options;
  options.type = Brisko::GameType::BallCloseCall;
  options.activeLevel = 0;
  // The layout is captured by value because the callback outlives this function's reference.
  options.addScenes = [layout](Content& content) { AddBallCloseCallScene(content, layout); };
  return options;
}

inline bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

class CatchGame : public ActionGame {
 public:
  explicit CatchGame(ActionGameOptions options = Boot()) : ActionGame(std::move(options)) {}

  YetAnotherCPI* Controller() { return FindObjectOfType<YetAnotherCPI>(); }
  // The needle is the object that holds the power bar's animator.
  Transform* Needle() { return Controller()->powerBarAnimator->GetTransform(); }
  RagdollPlayer* Player() { return Controller()->playerRagdoll.Get(); }
  PlayableDirector* Director() { return GameObject::Find(SHOW_NAME)->GetComponent<PlayableDirector>(); }
  std::vector<RagdollCharacter*> Fans() { return FindObjectsOfType<RagdollCharacter>(); }
  int Fallen() {
    int n = 0;
    // Adds the flag as 0 or 1.
    for (RagdollCharacter* fan : Fans()) n += fan->isRagdoll;
    return n;
  }

  bool WaitForBar(int maxFrames = 600) { return Game().StepUntil([&] { return Controller()->powerBarActive; }, maxFrames); }
  // Returns false without tapping if the bar never shows or the needle does not reach the wanted
  // zone, so callers should assert the result.
  bool TapWhen(bool win) {
    if (!WaitForBar()) return false;
    if (!(win ? WaitForWinningNeedle(Needle()) : WaitForLosingNeedle(Needle()))) return false;
    TapCentre();
    return true;
  }
};

}  // namespace ball_close_call_test
