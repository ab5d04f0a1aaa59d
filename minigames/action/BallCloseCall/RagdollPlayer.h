#pragma once
#include <vector>

#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class Animator;
class Collider;
class Rigidbody;
}  // namespace engine

namespace Brisko::YetAnotherCPI {

// The player's character: posed by its animator, its parts kinematic and their colliders off,
// until SwitchToRagdoll lets it fall, once.
class RagdollPlayer : public engine::Component {
 public:
  bool isRagdoll = false;
  engine::Ref<engine::Animator> _animator;
  std::vector<engine::Ref<engine::Rigidbody>> _rigidbodies;  // the first is the body
  std::vector<engine::Ref<engine::Collider>> _colliders;

  engine::Rigidbody* BodyRB() const { return _rigidbodies.empty() ? nullptr : _rigidbodies.front().Get(); }

  void Awake() override;
  void SwitchToRagdoll();
};

}  // namespace Brisko::YetAnotherCPI
