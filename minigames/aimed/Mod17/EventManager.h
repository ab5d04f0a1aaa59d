#pragma once
#include "engine/core/event/Event.h"
#include "shell/kit/SingletonBehaviour.h"

namespace Basketball::Mod17 {

class Level;

// The hub between the level manager, the countdown, the basket triggers, the controller and the
// hoops. It starts first, so the game manager listens before the level is created and before any
// hoop adds its own level-completed listener.
class EventManager : public SingletonBehaviour<EventManager> {
 public:
  static constexpr int executionOrder = -20;

  engine::Event<> onLevelCompleted;
  engine::Event<> onScore;
  engine::Event<Level*> onLevelCreated;

  void Start() override;
};

}  // namespace Basketball::Mod17
