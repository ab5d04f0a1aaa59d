#pragma once
#include "engine/physics/BulletPtr.h"
#include <memory>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/physics/PhysicMaterial.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class PhysicsWorld;
class Rigidbody;

// A world-space axis-aligned box.
struct ColliderBounds {
  Vector3 center;
  Vector3 extents;  // half the size
  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  Vector3 Size() const { return extents * 2.0f; }
  bool Contains(const Vector3& p) const {
    const Vector3 lo = Min(), hi = Max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
};

// The base of every 3D collider. A collider belongs to the nearest Rigidbody on its object or an
// ancestor; without one it is static. It joins the physics world when enabled on an active object
// and leaves it (dropping its contacts without exit events) when disabled, deactivated or destroyed.
class Collider : public Component {
 public:
  ~Collider() override;

  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // Offset of the shape in the object's local space.
  const Vector3& Center() const { return center_; }
  void SetCenter(const Vector3& center);

  Rigidbody* AttachedRigidbody() const { return body_; }

  // The shared material (null means the defaults). SetSharedMaterial(nullptr) removes it.
  const PhysicMaterialRef& SharedMaterial() const { return material_; }
  void SetSharedMaterial(PhysicMaterialRef material);
  // This collider's own material: the first call copies the shared one, so edits stay local.
  PhysicMaterial& Material();
  // Bounciness, friction and combine modes in effect.
  const PhysicMaterial& EffectiveMaterial() const;

  // World-space bounds of the shape; empty (at the object's position) when it has no shape.
  ColliderBounds Bounds() const;
  // True when the world point lies strictly inside the shape.
  bool ContainsPoint(const Vector3& worldPoint) const;
  // In the physics world now (enabled on an active object).
  bool InWorld() const { return world_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  Collider() = default;
  // The shape with `scale` (the absolute lossy scale) baked in, centred on the collider's centre;
  // null for an empty collider (it then touches nothing).
  virtual BulletPtr<btCollisionShape> BuildShape(const Vector3& scale) = 0;
  // `local` is relative to the centre, in the object's rotation frame, with scale applied.
  virtual bool ContainsLocal(const Vector3& local, const Vector3& scale) const = 0;
  // Derived setters call this when the shape's size changed; it is rebuilt before the next step.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;

  // World pose of the shape (centre applied).
  void ShapePose(Vector3& position, Quaternion& rotation) const;

  bool isTrigger_ = false;
  Vector3 center_;
  PhysicMaterialRef material_;
  bool ownsMaterial_ = false;

  // --- physics-world state ---
  PhysicsWorld* world_ = nullptr;
  Rigidbody* body_ = nullptr;
  BulletPtr<btCollisionShape> shape_;
  // For static colliders and triggers: the object Bullet sees. Solid colliders of a body are the
  // body's own shape (a lone primitive at its centre) or children of its compound shape instead.
  BulletPtr<btCollisionObject> object_;
  bool objectInWorld_ = false;
  int childIndex_ = -1;
  Vector3 shapeScale_{1, 1, 1};
  bool shapeDirty_ = true;
  Vector3 localPosition_;  // shape pose in the body's frame
  Quaternion localRotation_;
};

}  // namespace engine
