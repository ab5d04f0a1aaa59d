#pragma once
#include "engine/physics/BulletPtr.h"
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
 public:
  float Radius() const { return radius_; }
  // Changeable at run time; negative or non-finite radii are refused with a logged error.
  void SetRadius(float radius);

 protected:
  BulletPtr<btCollisionShape> BuildShape(const Vector3& scale) override;
  bool ContainsLocal(const Vector3& local, const Vector3& scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
