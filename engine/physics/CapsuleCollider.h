/*
 * Declares a capsule collider whose radius, height and axis are stored unscaled; the scale is
 * applied when a shape is built or a point is tested.
 */
#pragma once
#include "engine/physics/BulletPtr.h"
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  // End to end, including both caps.
  float Height() const { return height_; }
  void SetHeight(float height);
  // The long axis: 0 x, 1 y, 2 z.
  int Direction() const { return direction_; }
  void SetDirection(int axis);

 protected:
  BulletPtr<btCollisionShape> BuildShape(const Vector3& scale) override;
  bool ContainsLocal(const Vector3& local, const Vector3& scale) const override;

 private:
  // Both BuildShape and ContainsLocal take their dimensions from here, so the Bullet shape and the
  // point test agree.
  void ScaledDims(const Vector3& scale, float& radius, float& halfSegment) const;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
