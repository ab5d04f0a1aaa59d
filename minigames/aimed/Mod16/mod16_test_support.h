#pragma once
// Mod16 booted through the level flow at a chosen level and screen size, and the reference player:
// it waits for a ready ball with play on, takes the flight from the launch formula, and taps when
// every bar of the lane spinner stays at least 35° from the ball's path while the ball crosses the
// bar height ± 0.2 m within the bars' reach (mod16_reference_player.h); then it waits for the basket.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/storage/Prefs.h"
#include "engine/device/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "minigames/aimed/Mod16/Ball.h"
#include "minigames/aimed/Mod16/GameManager.h"
#include "minigames/aimed/Mod16/Hoop.h"
#include "minigames/aimed/Mod16/Level.h"
#include "minigames/aimed/Mod16/LevelManager.h"
#include "minigames/aimed/Mod16/Mod16Controller.h"
#include "minigames/aimed/Mod16/Mod16Scene.h"
#include "minigames/aimed/Mod16/ObjectPooler.h"
#include "minigames/aimed/Mod16/mod16_reference_player.h"
#include "shell/kit/PlainApexLaunch.h"
#include "shell/kit/testing/MinigameGame.h"

namespace mod16_test {

using namespace engine;
using namespace Basketball::Mod16;

struct Mod16Options {
  int activeLevel = 0;
  bool tutorialSeen = true;
  Mod16Layout layout;
  int screenWidth = 1080;
  int screenHeight = 1920;
  double frameTime = 1.0 / 60.0;
};

inline Mod16Options AtLevel(int activeLevel, int width = 1080, int height = 1920) {
  Mod16Options options;
  options.activeLevel = activeLevel;
  options.screenWidth = width;
  options.screenHeight = height;
  return options;
}

inline Basketball::Base::testing::MinigameGameOptions BootOptions(const Mod16Options& options) {
  Basketball::Base::testing::MinigameGameOptions boot;
  boot.type = Brisko::GameType::Mod16;
  boot.activeLevel = options.activeLevel;
  if (options.tutorialSeen) boot.prefs.emplace_back(Mod16Controller::TUTORIAL_KEY, 1);
  const Mod16Layout layout = options.layout;
  const int w = options.screenWidth;
  const int h = options.screenHeight;
  boot.addScenes = [layout, w, h](Content& content) {
    AddMod16Scene(content, layout);
    content.BeforeFirstScene("mod16 screen", [w, h] { Screen::SetResolution(w, h); });
  };
  boot.game.frameTime = options.frameTime;
  boot.game.screenWidth = static_cast<float>(w);
  boot.game.screenHeight = static_cast<float>(h);
  return boot;
}

class Mod16Game : public Basketball::Base::testing::MinigameGame {
 public:
  static constexpr float kClear = ReferencePlayer::kClear;
  static constexpr float kBlocked = ReferencePlayer::kBlocked;
  static constexpr float kBand = ReferencePlayer::kBand;

  explicit Mod16Game(const Mod16Options& options = {})
      : MinigameGame(BootOptions(options)), options_(options), player_(options.layout, static_cast<float>(options.frameTime)) {}

  const Mod16Layout& Layout() const { return options_.layout; }
  Mod16Controller& Controller() { return *Mod16Controller::Instance(); }
  GameManager& Manager() { return *GameManager::Instance(); }
  ObjectPooler& Pool() { return *ObjectPooler::Instance(); }
  HoopsHolder* Holder(int k) { return Controller().hoopHolderList[static_cast<size_t>(k)].Get(); }

  Vector2 OnScreen(const Vector3& world) { return ToScreen(world).value_or(Vector2{}); }

  // The pointer: press, and release two frames later.
  Vector2 Centre() const {
    return {static_cast<float>(options_.screenWidth) / 2, static_cast<float>(options_.screenHeight) * 0.4f};
  }
  void TapNow() {
    Game().Press(Centre());
    Game().Step(2);
    Game().Release();
  }

  bool Ready() { return ReferencePlayer::Ready(); }
  bool WaitReady(int frames = 300) { return Game().StepUntil([&] { return Ready(); }, frames); }
  ThemeTwoObstacle* LaneSpinner() { return ReferencePlayer::LaneSpinner(); }
  bool TapWould(bool blocked) { return player_.TapWould(blocked); }

  // Waits for a ready ball and a safe moment, taps, and waits for the basket. False on a timeout or
  // once the level ended without the basket.
  bool ReferenceShot() {
    if (!WaitReady()) return false;
    if (!Game().StepUntil([&] { return Ready() && TapWould(false); }, 600)) return false;
    const int before = Controller()._currentScore;
    TapNow();
    return Game().StepUntil([&] { return Controller()._currentScore > before || Manager().Ended(); }, 120) &&
           Controller()._currentScore > before;
  }

  // A tap into the lane spinner's bar.
  bool BlockedShot() {
    if (!WaitReady()) return false;
    if (!Game().StepUntil([&] { return Ready() && TapWould(true); }, 600)) return false;
    TapNow();
    return true;
  }

  int Baskets() const {
    int n = 0;
    for (const HolderLayout& holder : options_.layout.levels[static_cast<size_t>(LevelIndex())].holders) n += holder.turnCount;
    return n;
  }
  int LevelIndex() const { return LevelManager::Instance() ? LevelManager::Instance()->levelNo - 1 : 0; }

 private:
  Mod16Options options_;
  ReferencePlayer player_;
};

}  // namespace mod16_test
