#pragma once
#include <string>
#include <vector>

#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

namespace Brisko::YetAnotherCPI {

// A crowd figure: it plays its idle from a random moment, and falls over as a ragdoll, pushed away,
// when a collider tagged "Player" enters its trigger.
class RagdollCharacter : public engine::Component {
 public:
  static constexpr const char* PLAYER_TAG = "Player";
  static constexpr float IMPULSE = 200;

  engine::Ref<engine::Animator> _animator;
  bool isRagdoll = false;
  std::vector<engine::Ref<engine::Rigidbody>> _rigidbodies;  // the parts, torso first
  std::string IdleName;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Brisko::YetAnotherCPI
