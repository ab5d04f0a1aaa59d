#pragma once
#include "engine/core/object/Component.h"
#include "shell/kit/BoundCallback.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace Basketball::RunRun {

// A body part's trigger: anything but the floor and the ball reaches the one listener.
class CollisionDetect : public engine::Component {
 public:
  Base::BoundCallback<CollisionDetect&, engine::GameObject&> CollisionEnterEventHandler;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Basketball::RunRun
