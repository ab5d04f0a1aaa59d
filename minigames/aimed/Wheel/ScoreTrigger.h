#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class BoxCollider;
}

namespace Basketball::Wheel {

class Hoop;

// The hoop's basket box: a ball tagged "Ball" entering it counts once (it is retagged "Garbage",
// loses its collider 0.1 s later and is pushed down). It is armed only by its activator and
// disarms itself when anything leaves it.
class ScoreTrigger : public engine::Component {
 public:
  static constexpr float kPushDown = -30;
  engine::Ref<engine::BoxCollider> scoreTrigger;
  engine::Ref<Hoop> hoop;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace Basketball::Wheel
