#pragma once
// The spin ball booted as the game boots it, with readings of its parts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/storage/Prefs.h"
#include "engine/core/time/Time.h"
#include "engine/core/world/Content.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "minigames/action/Mod20/BallControls.h"
#include "minigames/action/Mod20/Bar.h"
#include "minigames/action/Mod20/GameManager.h"
#include "minigames/action/Mod20/LevelManager.h"
#include "minigames/action/Mod20/Mod20Scene.h"
#include "minigames/action/kit/testing/ActionGame.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace mod20_test {

using namespace engine;
using namespace Basketball::Mod20;
using Brisko::Action::testing::ActionGame;
using Brisko::Action::testing::ActionGameOptions;

inline ActionGameOptions AtLevel(int level, Mod20Layout layout = {}, bool tutorialSeen = true) {
  ActionGameOptions options;
  options.type = Brisko::GameType::Mod20;
  options.activeLevel = level;
  if (tutorialSeen) options.prefs.push_back({GameManager::TUTORIAL_KEY, 1});
  options.addScenes = [layout](Content& content) { AddMod20Scene(content, layout); };
  return options;
}

// A heavy ball with no top speed, so no clamp hides a change in the torque.
inline Mod20Layout Unclamped() {
  Mod20Layout l;
  l.topSpeed = 1e6f;
  l.ballMass = 600;
  l.angularDrag = 0;
  return l;
}

class Mod20Game : public ActionGame {
 public:
  explicit Mod20Game(ActionGameOptions options = AtLevel(1)) : ActionGame(std::move(options)) {}

  GameManager& Manager() { return *GameManager::Instance().Get(); }
  BallControls& Controls() { return *Manager().Basketball->GetComponent<BallControls>(); }
  Rigidbody& Body() { return *Manager().Basketball->GetComponent<Rigidbody>(); }
  Bar& Meter() { return *GameObject::Find("SpinMeter")->GetComponent<Bar>(); }
  float Spin() { return Body().AngularVelocity().y; }
  float Fill() { return Meter().bar->FillAmount(); }

  // A horizontal swipe at screen y 800, from x `from` to x `to`, over `frames` frames.
  void SwipeX(float from, float to, int frames = 6, float y = 800) { Game().Swipe({from, y}, {to, y}, frames); }
  // The reference player's swipe: 300 px right to left.
  void ReferenceSwipe() { SwipeX(700, 400); }
};

}  // namespace mod20_test
