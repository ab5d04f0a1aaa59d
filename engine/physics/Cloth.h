#pragma once
#include <vector>

#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {

class SphereCollider;

// One sphere (second empty or equal to first) or a capsule between two spheres.
struct ClothSphereColliderPair {
  Ref<SphereCollider> first;
  Ref<SphereCollider> second;
};

// A stand-in for a cloth (a net): it keeps its switch and its collider list and has no effect on
// bodies. The list is set as a whole or cleared; destroyed spheres read as empty handles.
class Cloth final : public Component {
 public:
  const std::vector<ClothSphereColliderPair>& SphereColliders() const { return spheres_; }
  // A copy reuses the list's storage, so switching a net on in play allocates nothing.
  void SetSphereColliders(const std::vector<ClothSphereColliderPair>& spheres) { spheres_.assign(spheres.begin(), spheres.end()); }
  void SetSphereColliders(std::vector<ClothSphereColliderPair>&& spheres) { spheres_ = std::move(spheres); }
  void ClearSphereColliders() { spheres_.clear(); }
  // Room for a list of n, made ahead of play.
  void ReserveSphereColliders(size_t n) { spheres_.reserve(n); }

 private:
  std::vector<ClothSphereColliderPair> spheres_;
};

}  // namespace engine
