/*
 * Declares the component that takes a figure from animated to limp, with the relays, bodies and
 * joints that the scene builder hands to it.
 */
#pragma once
#include <optional>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class Animator;
class Collider;
class ConfigurableJoint;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace Basketball::RunRun {

class CollisionDetect;

// A runner's or defender's figure: animated on kinematic bodies until it goes limp.
class RagdollCharacter : public engine::Component {
 public:
  static constexpr float PUSH = 50;
  static constexpr float LIFT = 25;

  engine::Collider* _collider = nullptr;
  engine::Ref<engine::Animator> _animator;
  // OnEnable binds to these relays and OnDisable unbinds them, so the list has to be filled before
  // the object is first active.
  std::vector<engine::Ref<CollisionDetect>> collisionDetections;
  std::vector<engine::Rigidbody*> _rigidBodies;  // entry 0 takes the impulse
  std::vector<engine::ConfigurableJoint*> _joints;

  void EnableRagdoll(std::optional<engine::Vector3> dir = std::nullopt);
  void CollisionEnter(CollisionDetect& detect, engine::GameObject& other);
  void Flying();
  bool IsRagdoll() const { return ragdoll_; }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Set by EnableRagdoll; no method of this class clears it.
  bool ragdoll_ = false;
};

}  // namespace Basketball::RunRun
