#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"

namespace engine {
class BoxCollider;
}

namespace Basketball::Wheel {

// The box above the ring that arms its sibling score trigger: armed while anything stays inside,
// disarmed 0.5 s after anything leaves. A ball therefore counts only coming down through it.
class ScoreTriggerActivator : public engine::Component {
 public:
  static constexpr float kDisarmDelay = 0.5f;
  engine::Ref<engine::BoxCollider> scoreTrigger;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void Arm();
  engine::Routine DisarmLater();
};

}  // namespace Basketball::Wheel
