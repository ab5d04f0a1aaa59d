/*
 * Boots the pump game for tests and gives short readings of its running parts. AtLevel turns a
 * level, a layout and the tutorial state into boot options, and BallPumpGame starts from them. Its
 * part accessors all go through the GameManager singleton and the references it holds, so they may
 * be called only once the scene is loaded and those references are set.
 */
#pragma once
// The pump game booted as the game boots it, with readings of its parts and the reference hands.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/storage/Prefs.h"
#include "engine/core/time/Time.h"
#include "engine/core/world/Content.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/action/BallPump/Ball.h"
#include "minigames/action/BallPump/BallPumpScene.h"
#include "minigames/action/BallPump/Bar.h"
#include "minigames/action/BallPump/GameManager.h"
#include "minigames/action/BallPump/LevelManager.h"
#include "minigames/action/BallPump/Pump.h"
#include "minigames/action/BallPump/PumpController.h"
#include "minigames/action/kit/testing/ActionGame.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace ballpump_test {

using namespace engine;
using namespace Basketball::BallPump;
using Brisko::Action::testing::ActionGame;
using Brisko::Action::testing::ActionGameOptions;

inline ActionGameOptions AtLevel(int level, BallPumpLayout layout = {}, bool tutorialSeen = true) {
  ActionGameOptions options;
  options.type = Brisko::GameType::BallPump;
  options.activeLevel = level;
  // An entry of 1 marks the tutorial as seen before boot; with tutorialSeen false no entry is
  // added.
  if (tutorialSeen) options.prefs.push_back({GameManager::TUTORIAL_KEY, 1});
  // The layout is captured by value because the callback runs after AtLevel has returned.
  options.addScenes = [layout](Content& content) { AddBallPumpScene(content, layout); };
  return options;
}

class BallPumpGame : public ActionGame {
 public:
  // With no argument the game boots at level 1 with the default layout and the tutorial already
  // seen.
  explicit BallPumpGame(ActionGameOptions options = AtLevel(1)) : ActionGame(std::move(options)) {}

  GameManager& Manager() { return *GameManager::Instance().Get(); }
  Ball& TheBall() { return *Manager().ball.Get(); }
  Bar& TheBar() { return *Manager().bar.Get(); }
  PumpController& Controller() { return *Manager().pumpController.Get(); }
  Pump& ThePump() { return *Controller().GetComponent<Pump>(); }
  Transform& Handle() { return *ThePump().pumpHandle.Get(); }
  float Blend() { return TheBall().skinnedMesh->GetBlendShapeWeight(TheBall().ballWeightIndex); }
  float Scale() { return TheBall().XScale(); }
  float BarValue() { return TheBar().SliderValue(); }
  // True while the ball's delayed FINISH_LEVEL call is still waiting to run.
  bool FinishPending() { return TheBall().IsInvoking(Ball::FINISH_LEVEL); }

  // The reference hand's point.
  static Vector2 Point() { return {540, 960}; }
  void Press() { Game().Press(Point()); }
  void Release() { Game().Release(); }
  // Holds from now until `done` holds (at most `maxFrames`); true when it did. Releases only when asked.
  template <class F>
  bool HoldUntil(F done, int maxFrames = 1200) {
    // The press stays down even when the frames run out, so a test calls Release before it presses
    // afresh.
    Press();
    return Game().StepUntil(done, maxFrames);
  }
};

}  // namespace ballpump_test
