/*
 * Builds the boot options for the dunk and a fixture that reads the running scene and plays its
 * one tap. Boot's options go to ActionGame, and each reading looks its object up afresh, so the
 * fixture keeps no pointers of its own between steps. TapWhen joins the pieces: it steps the game
 * until the bar is active, waits for the wanted needle angle, then taps.
 */
#pragma once
// The dunk booted as the game boots it, with readings of its parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/timeline/PlayableDirector.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/time/Time.h"
#include "engine/ui/Image.h"
#include "minigames/action/TapDunk/Ball.h"
#include "minigames/action/TapDunk/Player.h"
#include "minigames/action/TapDunk/TapDunkController.h"
#include "minigames/action/TapDunk/TapDunkScene.h"
#include "minigames/action/kit/testing/ActionGame.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace tap_dunk_test {

using namespace engine;
using namespace Basketball::TapDunk;
using Brisko::Action::NeedleDeviation;
using Brisko::Action::testing::ActionGame;
using Brisko::Action::testing::ActionGameOptions;

inline ActionGameOptions Boot(const TapDunkLayout& layout = {}) {
  ActionGameOptions options;
  options.type = Brisko::GameType::TapDunk;
  options.activeLevel = 0;
  // The layout is captured by value because the function is called after Boot has returned, when a
  // temporary argument is already gone.
  options.addScenes = [layout](Content& content) { AddTapDunkScene(content, layout); };
  return options;
}

class TapDunkGame : public ActionGame {
 public:
  explicit TapDunkGame(ActionGameOptions options = Boot()) : ActionGame(std::move(options)) {}

  TapDunkController* Controller() { return TapDunkController::Instance().Get(); }
  // Null while there is no controller. Otherwise this is the animator's own transform, the one
  // whose local z NeedleController measures on a tap.
  Transform* Needle() { return Controller() ? Controller()->powerBarAnimator->GetTransform() : nullptr; }
  GameObject* Object(const char* name) { return GameObject::Find(name); }
  Brisko::Player* Character() { return Object("Character")->GetComponent<Brisko::Player>(); }
  Animator* CharacterAnimator() { return Object("Character")->GetComponent<Animator>(); }
  PlayableDirector* Director() { return Object(SHOW_NAME)->GetComponent<PlayableDirector>(); }
  bool InState(const char* state) { return CharacterAnimator()->GetCurrentAnimatorStateInfo(0).IsName(state); }
  int CountOf(HapticKind kind) { return static_cast<int>(std::count(Haptics().begin(), Haptics().end(), kind)); }

  bool WaitForBar(int maxFrames = 600) { return Game().StepUntil([&] { return Controller()->powerBarActive; }, maxFrames); }
  // Taps at the screen centre once the bar shows and the needle reads within `accept`.
  bool TapWhen(bool win) {
    // The bar comes first because NeedleController ignores a tap while powerBarActive is false. A
    // false result means a wait gave up and no tap was sent.
    if (!WaitForBar()) return false;
    if (!(win ? WaitForWinningNeedle(Needle()) : WaitForLosingNeedle(Needle()))) return false;
    TapCentre();
    return true;
  }
};

}  // namespace tap_dunk_test
