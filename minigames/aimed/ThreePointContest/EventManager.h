#pragma once
#include <cstdint>

#include "engine/core/event/Event.h"
#include "template/core/SingletonBehaviour.h"

namespace Basketball::ThreePointContest {

class Ball;

// The hub between the racks, the basket counter, the controller and the game manager.
class EventManager : public ::SingletonBehaviour<EventManager> {
 public:
  engine::Event<> onGameEnded;
  engine::Event<> onLevelFailed;
  engine::Event<Ball*> onStandCompleted;
  engine::Event<int32_t> onScore;

  void Start() override;
  // Clears only onGameEnded and onLevelFailed.
  void OnDisable() override;
};

}  // namespace Basketball::ThreePointContest
