#pragma once
#include <cstdint>

#include "engine/core/event/Event.h"
#include "template/core/SingletonBehaviour.h"

namespace engine {
class Transform;
}

namespace Basketball::PathMaster {

// The level's three events.
class EventManager : public ::SingletonBehaviour<EventManager> {
 public:
  engine::Event<> onLevelCompleted;
  engine::Event<> onLevelFailed;
  engine::Event<int32_t, engine::Transform*> onScore;

  // Adds the game manager's handlers to whatever listeners are there.
  void Start() override;
  // Clears onLevelCompleted and onLevelFailed (not onScore).
  void OnDisable() override;
};

}  // namespace Basketball::PathMaster
