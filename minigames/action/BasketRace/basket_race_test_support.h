#pragma once
// BasketRace booted through the level flow at a level, with readings of its parts and the hands
// of the reference player.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/storage/Prefs.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "minigames/action/BasketRace/AIManager.h"
#include "minigames/action/BasketRace/BasketRaceScene.h"
#include "minigames/action/BasketRace/GameManager.h"
#include "minigames/action/BasketRace/HoopController.h"
#include "minigames/action/BasketRace/PlayerController.h"
#include "minigames/action/BasketRace/State.h"
#include "minigames/action/kit/CharacterAniController.h"
#include "minigames/action/kit/testing/ActionGame.h"
#include "shell/flow/GameMaster.h"
#include "shell/kit/LevelManager.h"
#include "template/core/Playframe.h"
#include "template/ui/UIModule.h"

namespace basket_race_test {

using namespace engine;
using namespace Basketball::BasketRace;
using Brisko::Action::testing::ActionGame;
using Brisko::Action::testing::ActionGameOptions;

inline ActionGameOptions AtLevel(int level, const BasketRaceLayout& layout = {}, uint64_t seed = 1) {
  ActionGameOptions options;
  options.type = Brisko::GameType::BasketRace;
  options.activeLevel = level;
  options.addScenes = [layout](Content& content) { AddBasketRaceScene(content, layout); };
  options.game.seed = seed;
  return options;
}

// A layout whose first level is the given spots (z), bots and scatter; the others as shipped.
inline BasketRaceLayout WithFirstLevel(std::vector<float> spots, int bots = 1, float spotX = 0) {
  BasketRaceLayout layout;
  layout.levels[0].spotZ = std::move(spots);
  layout.levels[0].bots = bots;
  layout.levels[0].spotX = spotX;
  return layout;
}

class BasketRaceGame : public ActionGame {
 public:
  explicit BasketRaceGame(ActionGameOptions options = AtLevel(0)) : ActionGame(std::move(options)) {}

  Basketball::Base::LevelManager& Level() { return *Basketball::Base::LevelManager::Instance().Get(); }
  PlayerController& Player() { return *PlayerController::Instance().Get(); }
  GameManager& Manager() { return *GameManager::Instance().Get(); }
  StateController& Spots() { return *StateController::Instance().Get(); }
  AIManager& Bots() { return *AIManager::Instance().Get(); }
  AIBehaviour& Bot(size_t i) { return *Bots()._aiBots[i].Get(); }
  CharacterAniController& PlayerAni() { return *Player()._aniController.Get(); }
  Transform* Hoop() { return Player()._targetPosition->Parent(); }

  // The player's balls that are out: popped and not yet pushed back.
  int PlayerBallsInFlight() {
    int n = 0;
    for (BallListener* ball : AllBalls("PlayerBall")) n += ball->GetGameObject()->ActiveSelf() && ball->_canCollisionEvent;
    return n;
  }
  // Every ball of one kind under the container, pooled or not.
  std::vector<BallListener*> AllBalls(const std::string& kind) {
    std::vector<BallListener*> out;
    Transform* container = Manager()._ballContainer.Get();
    for (int i = 0; i < container->ChildCount(); ++i) {
      GameObject* o = container->GetChild(i)->GetGameObject();
      if (o->Name().rfind(kind, 0) == 0) out.push_back(o->GetComponent<BallListener>());
    }
    return out;
  }

  bool PlayerIdle() { return PlayerAni().CharacterCurrentState() == 0; }
  bool OnSpot() {
    const State* s = Player().CurrentState();
    return s && (Player().PlayerPosition() - s->PlayerPosition()).Magnitude() < 1e-3f;
  }
  bool ReadyToSwipe() { return PlayerIdle() && OnSpot() && PlayerBallsInFlight() == 0; }

  Vector2 HoopScreenPoint() { return Player()._targetScreenPoint; }

  // The reference player's swipe: 300 px over 6 frames from (540, 500), `degrees` away from the
  // hoop's screen direction (counter-clockwise positive).
  void SwipeAt(float degrees, float length = 300) {
    const Vector2 from{540, 500};
    const Vector2 d = (HoopScreenPoint() - from).Normalized();
    const float a = degrees * 3.14159265f / 180.0f;
    const Vector2 dir{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
    Game().Swipe(from, from + dir * length, 6);
  }
  // A swipe that the character takes: true once it has left idle.
  bool Shoot(float degrees, float length = 300) {
    SwipeAt(degrees, length);
    return Game().StepUntil([&] { return !PlayerIdle(); }, 30);
  }
  // Waits until the player may swipe; false when the level ended or it never could.
  bool WaitReady(int maxFrames = 900) {
    return Game().StepUntil([&] { return !Level().IsContinue() || ReadyToSwipe(); }, maxFrames) && Level().IsContinue();
  }
};

}  // namespace basket_race_test
