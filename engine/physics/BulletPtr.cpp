/*
 * Defines the deletes behind BulletPtr where Bullet's types are complete. Code holding a BulletPtr
 * needs only the forward declarations, because the destructor call is compiled here and picked by
 * the pointer's static type.
 */
#include "engine/physics/BulletPtr.h"

#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "engine/physics/BulletBridge.h"

namespace engine {

void BulletDeleter::operator()(btCollisionShape* p) const { delete p; }
void BulletDeleter::operator()(btCollisionObject* p) const { delete p; }
void BulletDeleter::operator()(btRigidBody* p) const { delete p; }
void BulletDeleter::operator()(btCompoundShape* p) const { delete p; }
void BulletDeleter::operator()(btEmptyShape* p) const { delete p; }
void BulletDeleter::operator()(btTypedConstraint* p) const { delete p; }
void BulletDeleter::operator()(btTriangleMesh* p) const { delete p; }

}  // namespace engine
