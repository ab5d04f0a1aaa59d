#pragma once
#include <string>
#include <vector>

#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"

namespace engine {
class Animator;
class Collider;
class ConfigurableJoint;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace Basketball::BowlingCPI {

class BallDetect;

// One pin: stands kinematic and idles after a random delay; anything entering a detector makes it
// limp and flings it away from the touch, again on every later entry.
class RagdollCharacter : public engine::Component {
 public:
  static constexpr float HIT_IMPULSE = 600;
  static constexpr float MIN_IDLE_DELAY = 0.1f;
  static constexpr float MAX_IDLE_DELAY = 3.0f;

  bool _canAnimation = true;
  std::vector<engine::Ref<BallDetect>> _ballDetections;
  std::vector<engine::Rigidbody*> _rigidBodies;  // the root's first
  std::vector<engine::ConfigurableJoint*> _joints;
  std::string IdleName;

  engine::Collider* OwnCollider() const { return _collider; }
  engine::Animator* PinAnimator() const { return _animator; }
  // Hits taken so far.
  int Hits() const { return hits_; }

  void CollisionEnter(BallDetect* detector, engine::GameObject* other);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine IdleAfterDelay(float delay);

  engine::Collider* _collider = nullptr;  // the detector: the first trigger collider here
  engine::Animator* _animator = nullptr;
  int hits_ = 0;
};

}  // namespace Basketball::BowlingCPI
