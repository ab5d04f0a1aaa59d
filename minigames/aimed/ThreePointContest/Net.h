#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/object/Ref.h"
#include "engine/physics/Cloth.h"
#include "template/core/SingletonBehaviour.h"

namespace engine {
class SphereCollider;
}

namespace Basketball::ThreePointContest {

// The hoop's net: every ball taken joins its cloth's sphere colliders for the rest of the level.
class Net : public ::SingletonBehaviour<Net> {
 public:
  engine::Ref<engine::Cloth> _cloth;
  std::vector<engine::ClothSphereColliderPair> _sphereColliders;

  void AddNewSphereCollider(engine::SphereCollider* collider);
  // Room in the list and in the cloth's for a level of n balls, made before play so that a take
  // allocates nothing.
  void ReserveFor(size_t n);

  void Awake() override;
};

}  // namespace Basketball::ThreePointContest
