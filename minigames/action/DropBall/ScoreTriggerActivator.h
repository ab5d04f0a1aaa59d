#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class BoxCollider;
}

namespace Basketball::DropBall {

// The zone around the ring that arms the hoop's score trigger while something is inside it, so only
// a ball falling through the ring reaches an armed trigger.
class ScoreTriggerActivator : public engine::Component {
 public:
  engine::Ref<engine::BoxCollider> scoreTrigger;

  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace Basketball::DropBall
