#pragma once
// Internal to engine/physics: Bullet headers and conversions.
#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/BulletPtr.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

template <class T, class... Args>
BulletPtr<T> MakeBullet(Args&&... args) {
  return BulletPtr<T>(new T(std::forward<Args>(args)...));
}

inline btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) {
  return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) {
  return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()), static_cast<float>(q.w())};
}
inline btTransform ToBt(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }

inline bool Finite(float v) { return std::isfinite(v); }
inline bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool Finite(const Quaternion& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
inline bool Finite(const btVector3& v) { return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()); }

// A sphere, box or capsule: the shapes a body can take directly, and sweep.
inline bool IsPrimitive(const btCollisionShape& shape) {
  const int type = shape.getShapeType();
  return type == SPHERE_SHAPE_PROXYTYPE || type == BOX_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE;
}

// What a Bullet collision object stands for (its user index).
enum ObjectKind : int { kBodyObject = 1, kColliderObject = 2, kQueryObject = 3 };

class OverlapFilter;

struct PhysicsWorld::Bullet {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::unique_ptr<btOverlapFilterCallback> filter;
  btRigidBody* fixedBody = nullptr;  // the world side of joints without a connected body
};

// The collider a Bullet object (and compound child index) stands for.
Collider* ColliderOf(const btCollisionObject* object, int childIndex);

}  // namespace engine
