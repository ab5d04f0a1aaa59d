#pragma once
#include <vector>

#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class Collider;
class Renderer;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Brisko::JumpJump {

class JumpingTramboline;

// The object template every copy of an obstacle is made from.
inline constexpr const char* OBSTACLE_TEMPLATE = "JumpingHoopObstacle";

// A block under a hoop: each one alive lifts the hoop by its height; a ball fast enough along z
// knocks it away and lets what stands on it drop into its place.
class JumpingHoopObstacle : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<JumpingTramboline> section;
  float height = 1.35f;
  float breakVelocity = 5;
  bool isDead = false;

  void Awake() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void Break();

  // Moves a transform down by `by` over 0.5 s, bouncing, and puts it and its body exactly there.
  static void DropBy(engine::Transform* transform, float by);
};

// A wall before a hoop: the first hit cracks it, the second scatters it.
class JumpingBreakableWall : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Rigidbody>> fragments;
  engine::Ref<engine::Renderer> baseCollider;
  engine::Ref<engine::Collider> fragmentsBlocker;
  float randomFragmentRotationOnHit = 5;
  int hitCount = 0;
  float nextHitTime = 0;

  void OnHit();
};

}  // namespace Brisko::JumpJump
