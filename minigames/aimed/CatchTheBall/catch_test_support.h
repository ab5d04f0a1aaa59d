#pragma once
// CatchTheBall booted through the level flow at a level, and the test's hands.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/aimed/CatchTheBall/CatchTheBallScene.h"
#include "minigames/aimed/CatchTheBall/GameManager.h"
#include "minigames/aimed/CatchTheBall/HoopControll.h"
#include "minigames/aimed/CatchTheBall/ShootManager.h"
#include "shell/kit/testing/MinigameGame.h"

namespace catch_test {

using namespace engine;
using namespace Basketball::CatchTheBall;
using Basketball::Base::testing::MinigameGame;
using Basketball::Base::testing::MinigameGameOptions;

struct CatchOptions {
  int level = 0;
  bool tutorialSeen = true;
  CatchTheBallLayout layout;
};

inline MinigameGameOptions GameOptions(const CatchOptions& options) {
  MinigameGameOptions game;
  game.type = Brisko::GameType::CatchTheBall;
  game.activeLevel = options.level;
  if (options.tutorialSeen) game.prefs.push_back({GameManager::TUTORIAL_KEY, 1});
  const CatchTheBallLayout layout = options.layout;
  game.addScenes = [layout](Content& content) { AddCatchTheBallScene(content, layout); };
  return game;
}

class CatchGame : public MinigameGame {
 public:
  explicit CatchGame(const CatchOptions& options = {}) : MinigameGame(GameOptions(options)), layout_(options.layout) {}

  ShootManager& Shots() { return *ShootManager::Instance(); }
  GameManager& Manager() { return *GameManager::Instance(); }
  const CatchTheBallLayout& Layout() const { return layout_; }
  Transform* Hoop() {
    GameObject* hoop = GameObject::Find("Hoop");
    return hoop ? hoop->GetTransform() : nullptr;
  }
  // The press that fires the first lob.
  void Press() { Game().Tap({540, 400}); }
  // Drags the hoop from its screen point to the screen point of world x on the hoop's line.
  void DragHoopTo(float x) {
    const Vector2 from = *ToScreen(Hoop()->Position());
    const Vector2 to = *ToScreen({x, 0, 0});
    std::vector<Vector2> path;
    for (int i = 0; i <= 4; ++i) path.push_back(from + (to - from) * (static_cast<float>(i) / 4.0f));
    Game().Drag(path);
  }
  // The ball in flight, if one is.
  GameObject* BallInFlight() {
    for (auto& ball : Shots().balls) {
      if (ball && Shots().StateOf(ball.Get()) == LobState::InFlight) return ball.Get();
    }
    return nullptr;
  }

 private:
  CatchTheBallLayout layout_;
};

}  // namespace catch_test
