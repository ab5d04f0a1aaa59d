/*
 * Connects the three level events to the game manager's handlers.
 */
#include "minigames/aimed/Mod17/EventManager.h"

#include "minigames/aimed/Mod17/GameManager.h"

namespace Basketball::Mod17 {

using namespace engine;

void EventManager::Start() {
  auto manager = GameManager::Instance();
  if (!manager) return;
  // The listeners look the manager up through this Ref on each call, so an event raised after it
  // is gone does nothing.
  Ref<GameManager> game(manager.Get());
  onLevelCompleted.Add([game] {
    if (GameManager* m = game.Get()) m->OnLevelCompleted();
  });
  onScore.Add([game] {
    if (GameManager* m = game.Get()) m->OnScore();
  });
  onLevelCreated.Add([game](Level* level) {
    if (GameManager* m = game.Get()) m->OnLevelCreated(level);
  });
}

}  // namespace Basketball::Mod17
