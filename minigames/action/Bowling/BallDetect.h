#pragma once
#include <functional>

#include "engine/core/object/Component.h"

namespace engine {
class GameObject;
}

namespace Basketball::BowlingCPI {

// A pin's trigger volume: raises its one handler with itself and whatever entered.
class BallDetect : public engine::Component {
 public:
  std::function<void(BallDetect*, engine::GameObject*)> CollisionEnterEventHandler;

  void OnTriggerEnter(engine::Collider& other) override;
};

// The back wall: any contact while the level runs starts the win.
class WallDetect : public engine::Component {
 public:
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Hit();
};

}  // namespace Basketball::BowlingCPI
