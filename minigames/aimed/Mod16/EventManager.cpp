/*
 * Passes each of the three level events to the GameManager method of the same name, and drops all
 * listeners when disabled. The handlers check a Ref, so a vanished manager is skipped.
 */
#include "minigames/aimed/Mod16/EventManager.h"

#include "minigames/aimed/Mod16/GameManager.h"

namespace Basketball::Mod16 {

using namespace engine;

void EventManager::Start() {
  auto manager = GameManager::Instance();
  if (!manager) return;
  Ref<GameManager> game(manager.Get());
  onLevelCompleted.Add([game] {
    if (GameManager* m = game.Get()) m->OnLevelCompleted();
  });
  onLevelFailed.Add([game] {
    if (GameManager* m = game.Get()) m->OnLevelFailed();
  });
  onGameEnded.Add([game] {
    if (GameManager* m = game.Get()) m->OnGameEnded();
  });
}

void EventManager::OnDisable() {
  onLevelCompleted.Clear();
  onLevelFailed.Clear();
  onGameEnded.Clear();
}

}  // namespace Basketball::Mod16
