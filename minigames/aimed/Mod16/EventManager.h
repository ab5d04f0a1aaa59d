#pragma once
#include "engine/core/event/Event.h"
#include "shell/kit/SingletonBehaviour.h"

namespace Basketball::Mod16 {

// The hub between the balls, the detector, the hoops, the spinners and the game manager. It starts
// first, so the game manager listens before the level is activated.
class EventManager : public SingletonBehaviour<EventManager> {
 public:
  static constexpr int executionOrder = -20;

  engine::Event<> onLevelCompleted;
  engine::Event<> onLevelFailed;
  engine::Event<> onGameEnded;

  void Start() override;
  void OnDisable() override;
};

}  // namespace Basketball::Mod16
