#pragma once
// Test support for the puzzle games: the kit's mini-game boot (template, shell, one scene through
// the level flow, the level counter written) with the puzzles' tutorial keys and their hands:
// presses, moves and releases at world points through the main camera, and drags one point per
// frame. Header only.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/storage/Prefs.h"
#include "shell/kit/testing/MinigameGame.h"

namespace Basketball::Puzzle::testing {

struct PuzzleGameOptions {
  Brisko::GameType type = Brisko::GameType::SortIt;
  int activeLevel = 0;
  // Adds the game's scene to the content.
  std::function<void(engine::Content&)> addScenes;
  // Tutorial keys: a value sets the key before the boot, none leaves it absent.
  std::vector<std::pair<std::string, std::optional<int>>> tutorialKeys;
};

inline Base::testing::MinigameGameOptions ToMinigameOptions(const PuzzleGameOptions& options) {
  Base::testing::MinigameGameOptions out;
  out.type = options.type;
  out.activeLevel = options.activeLevel;
  out.addScenes = options.addScenes;
  for (const auto& [key, value] : options.tutorialKeys) {
    if (value) out.prefs.emplace_back(key, *value);
  }
  return out;
}

class PuzzleGame : public Base::testing::MinigameGame {
 public:
  // The template's opening fade, after which the scene is uncovered.
  static constexpr double kOpeningFade = 0.5;

  explicit PuzzleGame(const PuzzleGameOptions& options)
      : MinigameGame(ToMinigameOptions(options)), bootCounter_(engine::Prefs::GetInt(CounterKey(), 0)) {}

  void StepPastFade() { Game().StepSeconds(kOpeningFade); }

  // The screen point of a world point; the screen's centre without a main camera (the failing
  // expectation says why).
  engine::Vector2 Screen(const engine::Vector3& world) {
    auto point = ToScreen(world);
    EXPECT_TRUE(point.has_value()) << "no main camera";
    return point.value_or(engine::Vector2{540, 960});
  }

  // Each queues its event for the next frame and steps one frame.
  void PressAt(const engine::Vector3& world) {
    Game().Press(Screen(world));
    Game().Step(1);
  }
  void MoveAt(const engine::Vector3& world) {
    Game().MoveTo(Screen(world));
    Game().Step(1);
  }
  void ReleaseAt(const engine::Vector3& world) {
    Game().MoveTo(Screen(world));
    Game().Release();
    Game().Step(1);
  }
  void TapAt(const engine::Vector3& world) { Game().Tap(Screen(world)); }

  // After the completed panel: presses Next when it shows, or lets the panel's own continue run
  // (its default variant moves on at once), and steps until the level flow has counted the level.
  bool NextLevel(int maxFrames = 600) {
    const std::string key = CounterKey();
    return Game().StepUntil(
        [&] {
          if (Ui().IsVisible("NextLevelButton")) ClickNext();
          return engine::Prefs::GetInt(key, 0) != bootCounter_;
        },
        maxFrames);
  }

  std::string CounterKey() const {
    const ILevelManager* row = Brisko::Minigames::LevelManager(Options().type);
    return row ? std::string(row->CounterKey()) : std::string();
  }

  // Press at the first point, one move per frame through the rest, release at the last.
  void DragAlong(const std::vector<engine::Vector3>& points) {
    if (points.empty()) return;
    PressAt(points.front());
    for (size_t i = 1; i < points.size(); ++i) MoveAt(points[i]);
    Game().Release();
    Game().Step(1);
  }

 private:
  int bootCounter_ = 0;
};

}  // namespace Basketball::Puzzle::testing
