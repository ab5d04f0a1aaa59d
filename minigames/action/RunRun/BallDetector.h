#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class Collider;
}

namespace Basketball::RunRun {

class Player;

// A runner's catch zone: the ball leaving and entering it, and the end zone.
class BallDetector : public engine::Component {
 public:
  engine::Ref<Player> player;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace Basketball::RunRun
