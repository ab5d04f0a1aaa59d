#pragma once
#include <memory>

class btCollisionShape;
class btCollisionObject;
class btRigidBody;
class btCompoundShape;
class btEmptyShape;
class btTypedConstraint;
class btTriangleMesh;

namespace engine {

// Owns a Bullet object while public headers keep Bullet's types incomplete.
struct BulletDeleter {
  void operator()(btCollisionShape* p) const;
  void operator()(btCollisionObject* p) const;
  void operator()(btRigidBody* p) const;
  void operator()(btCompoundShape* p) const;
  void operator()(btEmptyShape* p) const;
  void operator()(btTypedConstraint* p) const;
  void operator()(btTriangleMesh* p) const;
};
template <class T>
using BulletPtr = std::unique_ptr<T, BulletDeleter>;

}  // namespace engine
