#pragma once
// Mod8Swipe booted through the level flow at a level, and the swipes its tests use.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/aimed/Mod8Swipe/GameManager.h"
#include "minigames/aimed/Mod8Swipe/Mod8SwipeScene.h"
#include "minigames/aimed/Mod8Swipe/ScoreManager.h"
#include "shell/kit/testing/MinigameGame.h"

namespace mod8_swipe_test {

using namespace engine;
using namespace Basketball::Mod8Swipe;
using Basketball::Base::testing::MinigameGame;
using Basketball::Base::testing::MinigameGameOptions;

struct SwipeOptions {
  int level = 2;
  bool tutorialSeen = true;
  Mod8SwipeLayout layout;
  // The screen the touches and the hoops' screen points use.
  float screenWidth = 1080, screenHeight = 1920;
};

inline MinigameGameOptions GameOptions(const SwipeOptions& options) {
  MinigameGameOptions game;
  game.type = Brisko::GameType::Mod8Swipe;
  game.activeLevel = options.level;
  game.game.screenWidth = options.screenWidth;
  game.game.screenHeight = options.screenHeight;
  if (options.tutorialSeen) game.prefs.push_back({GameManager::TUTORIAL_KEY, 1});
  const Mod8SwipeLayout layout = options.layout;
  game.addScenes = [layout](Content& content) { AddMod8SwipeScene(content, layout); };
  return game;
}

// The reference press point, low in the middle of the screen.
inline const Vector2 kPressPoint{540, 250};
inline constexpr float kBottomSwipe = 300;
inline constexpr float kTopSwipe = 900;

class SwipeGame : public MinigameGame {
 public:
  explicit SwipeGame(const SwipeOptions& options = {}) : MinigameGame(GameOptions(options)) {}

  GameManager& Manager() { return *GameManager::Instance(); }
  bool ReadyToSwipe() {
    auto manager = GameManager::Instance();
    if (!manager || !manager->ballInHand || !manager->currentBall || manager->isGameOver) return false;
    CharacterAniController* shooter = manager->_aniController.Get();
    return !shooter || shooter->CharacterCurrentState == CharacterState::Idle;
  }
  bool WaitForBall(int maxFrames = 300) { return Game().StepUntil([this] { return ReadyToSwipe(); }, maxFrames); }

  // The end of a swipe of `length` pixels from the press point straight at a hoop's aim point.
  static Vector2 SwipeEnd(const Hoop& hoop, float length, Vector2 from = kPressPoint) {
    return from + (hoop.TargetScreenPoint() - from).Normalized() * length;
  }
  void SwipeTo(Vector2 end, Vector2 from = kPressPoint) { Game().Swipe(from, end, 6); }
  void SwipeAt(const Hoop& hoop, float length) { SwipeTo(SwipeEnd(hoop, length)); }
};

}  // namespace mod8_swipe_test
