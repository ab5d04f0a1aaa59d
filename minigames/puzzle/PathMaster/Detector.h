#pragma once
#include <functional>

#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class Rigidbody;
}

namespace Basketball::PathMaster {

// Forwards its object's trigger entries and contacts to one listener each. Nothing in the game
// listens to it; levels may use it.
class Detector : public engine::Component {
 public:
  std::function<void(Detector&, engine::Collider&)> OnTriggerEvent;
  std::function<void(Detector&, const engine::Collision&)> OnCollisionEvent;

  engine::Rigidbody* Rigidy() const { return rigidy_.Get(); }

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  engine::Ref<engine::Rigidbody> rigidy_;
};

}  // namespace Basketball::PathMaster
