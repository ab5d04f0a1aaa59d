#pragma once
#include "engine/physics/BulletPtr.h"
#include <vector>

#include "engine/physics/Collider.h"

class btTriangleMesh;

namespace engine {

// Vertices in the object's local space and triangles as index triples.
struct ColliderMesh {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
};

// A convex collider is the hull of the vertices. A non-convex one is a triangle mesh, which only a
// static collider can be; under a body the hull is used.
class MeshCollider final : public Collider {
 public:
  MeshCollider();
  ~MeshCollider() override;

  const ColliderMesh& Mesh() const { return mesh_; }
  // Out-of-range indices and non-finite vertices are refused with a logged error.
  void SetMesh(ColliderMesh mesh);
  bool Convex() const { return convex_; }
  void SetConvex(bool convex);

 protected:
  BulletPtr<btCollisionShape> BuildShape(const Vector3& scale) override;
  bool ContainsLocal(const Vector3& local, const Vector3& scale) const override;

 private:
  ColliderMesh mesh_;
  bool convex_ = false;
  BulletPtr<btTriangleMesh> triangles_;
};

}  // namespace engine
