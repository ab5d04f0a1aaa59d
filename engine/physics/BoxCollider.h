#pragma once
#include "engine/physics/BulletPtr.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  const Vector3& Size() const { return size_; }
  // Negative or non-finite sizes are refused with a logged error.
  void SetSize(const Vector3& size);

 protected:
  BulletPtr<btCollisionShape> BuildShape(const Vector3& scale) override;
  bool ContainsLocal(const Vector3& local, const Vector3& scale) const override;

 private:
  Vector3 size_{1, 1, 1};
};

}  // namespace engine
