/*
 * Carries the game's events between the two managers, which therefore need not call each other.
 * Instance() remembers the object it finds or makes, so later calls skip the search. Start adds
 * the handlers, so an event raised earlier reaches neither manager.
 */
#include "minigames/puzzle/CardMatching/EventManager.h"

#include "engine/core/log/Logger.h"
#include "minigames/puzzle/CardMatching/CardController.h"
#include "minigames/puzzle/CardMatching/GameManager.h"
#include "minigames/puzzle/kit/FindOrCreateNamed.h"
#include "minigames/puzzle/kit/FirstInstance.h"

namespace Basketball::CardMatching {

using namespace engine;

EventManager* EventManager::Instance() {
  if (auto kept = Puzzle::FirstInstance<EventManager>::Get()) return kept.Get();
  EventManager* found = Puzzle::FindOrCreateNamed<EventManager>(OBJECT_NAME);
  Puzzle::FirstInstance<EventManager>::Claim(found);
  return found;
}

void EventManager::Start() {
  Ref<GameManager> game = GameManager::instance();
  Ref<CardController> cards = CardController::instance();
  if (!game || !cards) {
    Log::Error("CardMatching: EventManager started without a GameManager and a CardController");
    return;
  }
  // The handlers hold refs by value and test them on every call, so a manager that has gone is
  // skipped.
  onCardSelected.Add([game](Card* card) { if (game) game->OnCardSelected(card); });
  onItemsMatched.Add([game] { if (game) game->OnItemsMatched(); });
  onItemsMatched.Add([cards] { if (cards) cards->OnItemsMatched(); });
  onLevelCompleted.Add([game] { if (game) game->OnLevelCompleted(); });
}

}  // namespace Basketball::CardMatching
