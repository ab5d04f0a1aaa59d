/*
 * Declares the trigger shell that reports contacts for one body area; the detector passes itself
 * along, so a listener bound to several shells can tell them apart by Detected().
 */
#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "minigames/action/BasketFlip/FlipTypes.h"
#include "shell/kit/BoundCallback.h"

namespace engine {
class Collider;
class Rigidbody;
struct Collision;
}  // namespace engine

namespace Basketball::BasketFlip {

// One body part's trigger shell: tells its one listener what it touched.
class Detector : public engine::Component {
 public:
  // Filled in Awake, so Rigidy() has nothing to return before then.
  engine::Ref<engine::Rigidbody> _rigidBody;
  DetectArea _typeIndex = DetectArea::Head;
  Base::BoundCallback<Detector*, engine::Collider*> OnTriggerEvent;
  // Points at the argument of the running physics callback, so a listener should not keep it.
  Base::BoundCallback<Detector*, const engine::Collision*> OnCollisionEvent;

  DetectArea Detected() const { return _typeIndex; }
  engine::Rigidbody* Rigidy() const { return _rigidBody.Get(); }

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace Basketball::BasketFlip
