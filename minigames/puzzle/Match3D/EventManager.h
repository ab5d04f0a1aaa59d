#pragma once
#include "engine/core/event/Event.h"
#include "engine/core/object/Component.h"

namespace engine {
class GameObject;
}

namespace Basketball::Match3D {

class Item;

// The mini-game's events. Reached through Instance(), which finds the scene's "EventManager"
// object or makes one; it wires the game manager and the item controller when the scene starts it.
class EventManager : public engine::Component {
 public:
  // After the level manager and the item controller, so both managers exist when it wires them.
  static constexpr int executionOrder = -10;
  static constexpr const char* OBJECT_NAME = "EventManager";

  engine::Event<engine::GameObject*> onLevelCreated;
  engine::Event<> onLevelCompleted;
  engine::Event<Item*, bool> onItemSelected;
  engine::Event<> onItemsMatched;

  static EventManager* Instance();

  void Start() override;
};

}  // namespace Basketball::Match3D
