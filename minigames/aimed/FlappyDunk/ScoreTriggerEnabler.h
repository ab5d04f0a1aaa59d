#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class Collider;
}

namespace Basketball::FlappyDunk {

// The trigger above the ring: anything entering it at or above its height arms the hoop's basket
// box (which switches itself off after each basket).
class ScoreTriggerEnabler : public engine::Component {
 public:
  engine::Ref<engine::Collider> scoreTrigger;

  void EnableScoreTriggerThenDisable(engine::Collider& other);
  void OnTriggerEnter(engine::Collider& other) override { EnableScoreTriggerThenDisable(other); }
};

}  // namespace Basketball::FlappyDunk
