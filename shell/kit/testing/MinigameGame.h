#pragma once
// Test support for any mini-game: the template, the shell and one mini-game's scenes, booted through
// the level flow at a chosen level, with the test's hands and the readings every game's tests use.
// Header only; each family's test boot (ActionGame.h, PuzzleGame.h...) builds on it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/world/World.h"
#include "engine/device/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestGame.h"
#include "engine/testing/UiDriver.h"
#include "shell/ShellContent.h"
#include "shell/flow/GameMaster.h"
#include "shell/registry/GameType.h"
#include "shell/registry/ILevelManager.h"
#include "shell/registry/Minigames.h"
#include "template/content/PlayframeTemplate.h"
#include "template/core/Playframe.h"
#include "template/shop/ShopModule.h"
#include "template/ui/UIModule.h"

namespace Basketball::Base::testing {

struct MinigameGameOptions {
  Brisko::GameType type = Brisko::GameType::Mod8;
  int activeLevel = 0;  // written to the game's level counter key before the boot
  // Integer preferences set before the boot (tutorial flags...); keys not listed stay absent.
  std::vector<std::pair<std::string, int>> prefs;
  // Adds the mini-game's scenes (and layers, templates...) to the content.
  std::function<void(engine::Content&)> addScenes;
  // The scene to boot; empty: the registry's scene of `type` at `activeLevel`. A scene that no
  // game type names (StealBall) is booted by its name.
  std::string scene;
  engine::testing::TestGame::Options game;
};

inline engine::Content MinigameContent(const MinigameGameOptions& options) {
  engine::Content content;
  RegisterTemplate(content);
  RegisterShell(content);
  if (options.addScenes) options.addScenes(content);
  const Brisko::GameType type = options.type;
  const int level = options.activeLevel;
  const auto prefs = options.prefs;
  content.BeforeFirstScene("mini-game test order", [type, level, prefs] {
    GameMaster::SetMinigameOrder({type});
    if (const ILevelManager* row = Brisko::Minigames::LevelManager(type)) {
      engine::Prefs::SetInt(std::string(row->CounterKey()), level);
    }
    for (const auto& [key, value] : prefs) engine::Prefs::SetInt(key, value);
  });
  return content;
}

class MinigameGame {
 public:
  explicit MinigameGame(MinigameGameOptions options)
      : options_(std::move(options)),
        game_(MinigameContent(options_), options_.game),
        ui_(game_),
        haptics_(&engine::Haptics::Record()) {
    EXPECT_TRUE(game_.Boot(SceneName())) << "scene " << SceneName();
    game_.Step(2);
  }

  engine::testing::TestGame& Game() { return game_; }
  engine::testing::UiDriver& Ui() { return ui_; }
  const MinigameGameOptions& Options() const { return options_; }

  // The booted scene: the options' scene, or the one the registry gives for the booted level.
  std::string SceneName() const {
    if (!options_.scene.empty()) return options_.scene;
    const ILevelManager* row = Brisko::Minigames::LevelManager(options_.type);
    return row ? row->GetScene(options_.activeLevel) : std::string();
  }

  int64_t Balance() { return ::Playframe::Shop() ? ::Playframe::Shop()->Coins() : -1; }
  bool Shown(UIElementType type) { return ::Playframe::UI() && ::Playframe::UI()->IsVisible(type); }
  bool Completed() { return Shown(UIElementType::LevelCompletedMenu); }
  bool Failed() { return Shown(UIElementType::LevelFailedMenu); }
  bool BonusReward() { return Shown(UIElementType::BonusLevelRewardMenu); }
  bool Ended() { return Completed() || Failed() || BonusReward(); }
  bool StepUntilEnded(int maxFrames = 1200) { return game_.StepUntil([this] { return Ended(); }, maxFrames); }

  // The main camera's screen point of a world point; none without a main camera.
  std::optional<engine::Vector2> ToScreen(const engine::Vector3& world) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return std::nullopt;
    const engine::Vector3 p = camera->WorldToScreenPoint(world);
    return engine::Vector2{p.x, p.y};
  }

  // Every pulse since the boot (the recorder is installed with the world).
  const std::vector<engine::HapticKind>& Haptics() { return haptics_->pulses; }

  // Presses the level-completed panel's Next button.
  bool ClickNext() { return ui_.Tap("NextLevelButton"); }

 private:
  MinigameGameOptions options_;
  engine::testing::TestGame game_;
  engine::testing::UiDriver ui_;
  engine::RecordingHapticOutput* haptics_;
};

}  // namespace Basketball::Base::testing
