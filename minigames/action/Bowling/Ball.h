#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace Basketball::BowlingCPI {

// The ball: the arrow's swing, one roll along the arrow, the camera sent back at the first trigger.
class Ball : public engine::Component {
 public:
  engine::Tween _tween;                        // the arrow's swing
  bool _isButtonDown = false;                  // rolled
  bool _tiggered = false;                      // the camera was sent back
  float _force = 100;                          // the roll impulse
  engine::Ref<engine::Transform> _rectTransform;  // the aim arrow
  engine::Vector3 swingTo{60, 0, 20};
  float swingTime = 1.5f;

  engine::Rigidbody* Rigid() const { return _rigidBody; }
  // The roll impulse for an arrow reading θ degrees: _force × (cos θ, 0, sin θ).
  engine::Vector3 RollImpulse(float theta) const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Rigidbody* _rigidBody = nullptr;
};

}  // namespace Basketball::BowlingCPI
