/*
 * Boots Bowling at a chosen level and gives the tests their hands and eyes on it. AtLevel packs
 * the level and layout into the options BowlingGame starts from; its accessors then look the live
 * objects up anew on each call, so the scene must hold them. RollAt and TapWhenStraight both end
 * in a centre tap and one step, the first with a fixed arrow, the second with the swinging one.
 */
#pragma once
// Bowling booted through the level flow at a level, with readings of its parts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/storage/Prefs.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "minigames/action/Bowling/Ball.h"
#include "minigames/action/Bowling/BallDetect.h"
#include "minigames/action/Bowling/BowlingScene.h"
#include "minigames/action/Bowling/CameraFollow.h"
#include "minigames/action/Bowling/RagdollCharacter.h"
#include "minigames/action/kit/testing/ActionGame.h"
#include "shell/flow/GameMaster.h"
#include "shell/kit/LevelManager.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace bowling_test {

using namespace engine;
using namespace Basketball::BowlingCPI;
using Brisko::Action::testing::ActionGame;
using Brisko::Action::testing::ActionGameOptions;

// The level index counts from 0, so AtLevel(1) is level 2. The callback copies the layout, because
// the reference, often to a temporary default, may be gone when the scenes are added.
inline ActionGameOptions AtLevel(int level, const BowlingLayout& layout = {}) {
  ActionGameOptions options;
  options.type = Brisko::GameType::Bowling;
  options.activeLevel = level;
  options.addScenes = [layout](Content& content) { AddBowlingScene(content, layout); };
  return options;
}

class BowlingGame : public ActionGame {
 public:
  explicit BowlingGame(ActionGameOptions options = AtLevel(0)) : ActionGame(std::move(options)) {}

  Basketball::Base::LevelManager& Manager() { return *Basketball::Base::LevelManager::Instance().Get(); }
  Ball& TheBall() { return *GameObject::Find("Ball")->GetComponent<Ball>(); }
  Rigidbody& BallBody() { return *TheBall().Rigid(); }
  Transform* Arrow() { return TheBall()._rectTransform.Get(); }
  CameraFollow& Follow() { return *CameraFollow::Instance().Get(); }
  Transform* CameraT() { return Follow().GetTransform(); }

  std::vector<RagdollCharacter*> Pins() {
    std::vector<RagdollCharacter*> out;
    for (RagdollCharacter* pin : engine::FindObjectsOfType<RagdollCharacter>()) out.push_back(pin);
    return out;
  }
  // Counts pins, not hits: a pin hit twice adds one.
  int HitPins() {
    int n = 0;
    for (RagdollCharacter* pin : Pins()) n += pin->Hits() > 0;
    return n;
  }

  // Holds the arrow at `theta` degrees (its swing stopped) and taps: the roll reads that angle.
  void RollAt(float theta) {
    // The swing has to stop first, or the tween would overwrite the angle set next.
    TheBall()._tween.Kill();
    Arrow()->SetEulerAngles({60, 0, theta});
    TapCentre();
    Game().Step();
  }
  // The reference player: waits for the swinging arrow to read within `within` degrees of 0, then taps.
  bool TapWhenStraight(float within = 1) {
    const bool found = Game().StepUntil([&] {
      const float z = Arrow()->EulerAngles().z;
      // Distance from 0 on a 0 to 360 reading: 359.5 gives 0.5 and passes, 340 gives 20 and does
      // not.
      return std::fmin(z, 360 - z) <= within;
    }, 600);
    if (!found) return false;
    TapCentre();
    Game().Step();
    // False when the tap did not register with the ball, even though the arrow was straight.
    return TheBall()._isButtonDown;
  }
  // Reads the level manager's flag rather than a panel, so it can turn true before the end panel
  // shows.
  bool WinStarted() { return !Manager().IsContinue(); }
};

}  // namespace bowling_test
