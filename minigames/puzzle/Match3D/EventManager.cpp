/*
 * Connects the events to the managers that answer them. Instance prefers the kept instance and
 * otherwise finds or creates one and claims it, so later calls take the short path. Start adds all
 * the handlers together.
 */
#include "minigames/puzzle/Match3D/EventManager.h"

#include "engine/core/log/Logger.h"
#include "minigames/puzzle/Match3D/GameManager.h"
#include "minigames/puzzle/Match3D/ItemController.h"
#include "minigames/puzzle/kit/FindOrCreateNamed.h"
#include "minigames/puzzle/kit/FirstInstance.h"

namespace Basketball::Match3D {

using namespace engine;

EventManager* EventManager::Instance() {
  if (auto kept = Puzzle::FirstInstance<EventManager>::Get()) return kept.Get();
  EventManager* found = Puzzle::FindOrCreateNamed<EventManager>(OBJECT_NAME);
  Puzzle::FirstInstance<EventManager>::Claim(found);
  return found;
}

void EventManager::Start() {
  Ref<GameManager> game = GameManager::Instance();
  Ref<ItemController> items = ItemController::Instance();
  // Without both managers nothing is wired, so events raised later get no handler from here.
  if (!game || !items) {
    Log::Error("Match3D: EventManager started without a GameManager and an ItemController");
    return;
  }
  // Each handler tests its captured Ref when the event fires, so a manager that is gone by then is
  // skipped.
  onLevelCreated.Add([game](GameObject* level) { if (game) game->OnLevelCreated(level); });
  onItemSelected.Add([game](Item* item, bool isPlaced) { if (game) game->OnItemSelected(item, isPlaced); });
  onItemsMatched.Add([game] { if (game) game->OnItemsMatched(); });
  onItemsMatched.Add([items] { if (items) items->OnItemsMatched(); });
  onLevelCompleted.Add([game] { if (game) game->OnLevelCompleted(); });
}

}  // namespace Basketball::Match3D
