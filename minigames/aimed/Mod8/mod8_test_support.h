#pragma once
// Mod8 booted through the level flow, with its remote round time, and the readings its tests use.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Ease.h"
#include "minigames/aimed/Mod8/GameManager.h"
#include "minigames/aimed/Mod8/Mod8Scene.h"
#include "minigames/aimed/Mod8/ScoreManager.h"
#include "shell/kit/testing/MinigameGame.h"
#include "shell/remote/RemoteConfigs.h"

namespace mod8_test {

using namespace engine;
using namespace Basketball::Mod8;
using Basketball::Base::testing::MinigameGame;
using Basketball::Base::testing::MinigameGameOptions;

struct Mod8Options {
  std::optional<std::string> remoteTime;  // none: the remote table holds no "Mod8V1Time"
  bool tutorialSeen = true;
  Mod8Layout layout;
};

inline MinigameGameOptions GameOptions(const Mod8Options& options) {
  MinigameGameOptions game;
  game.type = Brisko::GameType::Mod8;
  if (options.tutorialSeen) game.prefs.push_back({GameManager::TUTORIAL_KEY, 1});
  const Mod8Layout layout = options.layout;
  const std::optional<std::string> remote = options.remoteTime;
  game.addScenes = [layout, remote](Content& content) {
    AddMod8Scene(content, layout);
    content.BeforeFirstScene("mod8 remote time", [remote] {
      if (remote) shell::RemoteConfigs::Current().Set(GameManager::REMOTE_TIME_KEY, *remote);
    });
  };
  return game;
}

// The screen point every tap uses: the middle of the screen, on the full-screen touch area.
inline const Vector2 kTapPoint{540, 900};

class Mod8Game : public MinigameGame {
 public:
  explicit Mod8Game(const Mod8Options& options = {}) : MinigameGame(GameOptions(options)), layout_(options.layout) {}

  GameManager& Manager() { return *GameManager::Instance(); }
  const Mod8Layout& Layout() const { return layout_; }
  void Tap() { Game().Tap(kTapPoint); }
  bool ReadyToThrow() {
    auto manager = GameManager::Instance();
    return manager && manager->ballInHand && manager->currentBall && !manager->isGameOver;
  }
  bool WaitForBall(int maxFrames = 200) { return Game().StepUntil([this] { return ReadyToThrow(); }, maxFrames); }

  // Row-local x offset of a row `t` seconds after its slide started (the 9 s legs, eased, yoyo).
  float RowOffset(float travel, double t) const {
    const double leg = layout_.hoopMovementSpeed;
    const double phase = std::fmod(t, 2 * leg) / leg;
    const AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const float p = phase <= 1 ? curve.Evaluate(static_cast<float>(phase)) : curve.Evaluate(static_cast<float>(2 - phase));
    return travel * p;
  }

 private:
  Mod8Layout layout_;
};

}  // namespace mod8_test
