#pragma once
#include <functional>

#include "engine/core/routine/Routine.h"
#include "template/ui/UIElementType.h"

namespace engine {
class Component;
}

namespace Brisko::AimedShot {

// The two panels the game-over sequence chooses between.
struct GameOverPanels {
  UIElementType success = UIElementType::LevelCompletedMenu;
  UIElementType failure = UIElementType::LevelFailedMenu;
};

// Optional steps a controller adds on a win (Mod15 uses both): one before the wait (the reward
// amount), one after the panel is shown (the post-win changes). Empty ones are skipped.
struct GameOverSteps {
  std::function<void()> beforeWait;
  std::function<void()> afterPanel;
};

// The game-over sequence: success or failure haptics; on success the celebration particles and
// `beforeWait`; a wait of 1.5 s on success, else 1 s (scaled); the panel; on success `afterPanel`.
engine::Routine GameOverRoutine(bool success, GameOverPanels panels, GameOverSteps steps = {});

// Starts the sequence on `owner` unless `gameOver` is already set, and sets it: the sequence runs
// at most once however often a controller calls this (a stuck ball repeats the call every step).
// True when this call started it.
bool StartGameOver(engine::Component& owner, bool& gameOver, bool success, GameOverPanels panels,
                   GameOverSteps steps = {});

}  // namespace Brisko::AimedShot
