#pragma once
// The lanes game booted as the game boots it, with the hands and readings its tests share.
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
#include "minigames/action/RunRun/Ball.h"
#include "minigames/action/RunRun/Dribble.h"
#include "minigames/action/RunRun/Enemy.h"
#include "minigames/action/RunRun/GameManager.h"
#include "minigames/action/RunRun/LevelManager.h"
#include "minigames/action/RunRun/Player.h"
#include "minigames/action/RunRun/PlayerController.h"
#include "minigames/action/RunRun/RagdollCharacter.h"
#include "minigames/action/RunRun/RunRunScene.h"
#include "minigames/action/kit/testing/ActionGame.h"
#include "shell/flow/GameMaster.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace runrun_test {

using namespace engine;
using namespace Basketball::RunRun;
using Brisko::Action::testing::ActionGame;
using Brisko::Action::testing::ActionGameOptions;
using Lane = GameManager::PlayerPositions;

inline ActionGameOptions AtLevel(int level, RunRunLayout layout = {}) {
  ActionGameOptions options;
  options.type = Brisko::GameType::RunRun;
  options.activeLevel = level;
  options.addScenes = [layout](Content& content) { AddRunRunScene(content, layout); };
  return options;
}

// The track with no defender but the given ones, on every level.
inline RunRunLayout Track(std::vector<RunRunDefender> defenders = {}) {
  RunRunLayout l;
  for (auto& level : l.levels) level.defenders = defenders;
  return l;
}

// One swipe of the reference player: 300 px horizontal at y 960, over 6 frames.
struct SwipeAt {
  float carrierZ;
  int direction;  // −1 left, 1 right
};

class RunRunGame : public ActionGame {
 public:
  explicit RunRunGame(ActionGameOptions options = AtLevel(0)) : ActionGame(std::move(options)) {}

  GameManager& Manager() { return *GameManager::Instance().Get(); }
  Ball& TheBall() { return *Manager().Ball.Get(); }
  Player& Runner(Lane lane) { return *Manager().GetPlayerPerPosition(lane); }
  Player* Carrier() { return Manager().CurrentPlayerHasBall.Get(); }
  float CarrierZ() {
    Player* c = Carrier();
    return c ? c->GetTransform()->Position().z : -1;
  }
  std::vector<Enemy*> Defenders() {
    std::vector<Enemy*> out;
    for (Enemy* e : engine::FindObjectsOfType<Enemy>()) out.push_back(e);
    return out;
  }

  // Presses, drags over `frames` frames, releases on the last one.
  void SwipeX(float from, float to, int frames = 6, float y = 960) { Game().Swipe({from, y}, {to, y}, frames); }
  void SwipeDirection(int direction) {
    if (direction < 0) SwipeX(690, 390);
    else SwipeX(390, 690);
  }
  // Steps until the carrier's root is 6 frames short of z, then swipes so the release lands there.
  bool SwipeWhenCarrierAt(float z, int direction, int maxFrames = 1800) {
    const float lead = 6 * GameManager::PlayerRunningSpeed * Manager().PlayerRunningMultiplier / 60.0f;
    if (!Game().StepUntil([&] { return Carrier() && Manager().CanPlay && CarrierZ() >= z - lead; }, maxFrames)) return false;
    SwipeDirection(direction);
    return true;
  }
  bool PlaySwipes(const std::vector<SwipeAt>& swipes) {
    for (const SwipeAt& s : swipes) {
      if (!SwipeWhenCarrierAt(s.carrierZ, s.direction)) return false;
    }
    return true;
  }
};

// The reference swipes of each level.
inline const std::vector<std::vector<SwipeAt>>& ReferenceSwipes() {
  static const std::vector<std::vector<SwipeAt>> swipes{
      {{4.0f, 1}, {26.0f, -1}},
      {{9.0f, -1}, {16.5f, 1}, {24.0f, 1}, {38.0f, -1}},
      {{9.0f, 1}, {18.5f, -1}, {25.5f, -1}, {36.0f, 1}},
      {{8.0f, -1}, {26.0f, 1}, {34.5f, -1}},
      {{4.5f, 1}, {14.5f, -1}, {21.0f, -1}, {29.0f, 1}, {35.5f, -1}, {41.5f, 1}},
  };
  return swipes;
}

}  // namespace runrun_test
