#pragma once
#include "engine/core/event/Event.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace Basketball::CardMatching {

class Card;

// The mini-game's events. Reached through Instance(), which finds the scene's "EventManager"
// object or makes one; it wires the game manager and the card controller when the scene starts it.
class EventManager : public engine::Component {
 public:
  // After the level manager and the card controller, so both managers exist when it wires them.
  static constexpr int executionOrder = -10;
  static constexpr const char* OBJECT_NAME = "EventManager";

  engine::Event<> onLevelCompleted;
  engine::Event<Card*> onCardSelected;
  engine::Event<> onItemsMatched;

  static EventManager* Instance();

  void Start() override;
};

}  // namespace Basketball::CardMatching
