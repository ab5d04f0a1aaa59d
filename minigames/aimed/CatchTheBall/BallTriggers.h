#pragma once
#include "engine/core/object/Component.h"
#include "engine/physics/Collision.h"

namespace Basketball::CatchTheBall {

// The hoop's catch trigger: a "Ball" entry is a catch while the level runs.
class ScoreTrigger : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

// On the floor and the fall-out zone: a ball that reaches them is parked and its lob resolved.
class GetNextBall : public engine::Component {
 public:
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Basketball::CatchTheBall
