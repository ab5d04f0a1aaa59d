#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"
#include "engine/render/Bounds.h"

namespace engine {

// One weighted frame of a blend shape: per-vertex offsets added at full weight.
struct BlendShapeFrame {
  float weight = 100.0f;
  std::vector<Vector3> deltaVertices;
  std::vector<Vector3> deltaNormals;
};

struct BlendShape {
  std::string name;
  std::vector<BlendShapeFrame> frames;
};

// Geometry as plain arrays. Triangles wind clockwise seen from the side their normal faces, i.e.
// Cross(b - a, c - a) points out of the front. Meshes are assets shared through std::shared_ptr;
// the front end uploads one again when its Version() changes.
//   auto mesh = std::make_shared<Mesh>();
//   mesh->MarkDynamic();
//   mesh->SetVertices(points); mesh->SetUVs(uvs); mesh->SetTriangles(indices);
class Mesh {
 public:
  std::string name;

  const std::vector<Vector3>& Vertices() const { return vertices_; }
  const std::vector<Vector3>& Normals() const { return normals_; }
  const std::vector<Vector4>& Tangents() const { return tangents_; }
  const std::vector<Vector2>& UVs() const { return uvs_; }
  const std::vector<Color>& Colors() const { return colors_; }
  int VertexCount() const { return static_cast<int>(vertices_.size()); }

  // Replacing the vertices drops per-vertex arrays and blend shapes of a different length and
  // recomputes the bounds. Non-finite positions, or fewer vertices than the triangles use, are
  // refused (logged).
  bool SetVertices(const std::vector<Vector3>& vertices);
  // Each per-vertex array must be empty or match the vertex count; otherwise refused (logged).
  bool SetNormals(const std::vector<Vector3>& normals);
  bool SetTangents(const std::vector<Vector4>& tangents);
  bool SetUVs(const std::vector<Vector2>& uvs);
  bool SetColors(const std::vector<Color>& colors);

  // Index lists, one per material slot.
  int SubMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  void SetSubMeshCount(int count);
  const std::vector<uint32_t>& Triangles(int subMesh = 0) const;
  // Every index must name a vertex and the count be a multiple of 3; otherwise refused (logged).
  bool SetTriangles(const std::vector<uint32_t>& indices, int subMesh = 0);
  bool SetTriangles(const std::vector<int>& indices, int subMesh = 0);
  // All sub-meshes' triangles, in order.
  int TriangleIndexCount() const;

  const Bounds& GetBounds() const { return bounds_; }
  void SetBounds(const Bounds& bounds) { bounds_ = bounds; }
  void RecalculateBounds();
  // Smooth normals: each vertex gets the area-weighted sum of its triangles' normals.
  void RecalculateNormals();

  // Written often (every frame): the front end keeps it in a streaming buffer.
  void MarkDynamic() { dynamic_ = true; }
  bool IsDynamic() const { return dynamic_; }
  uint64_t Version() const { return version_; }
  void Clear();

  // --- blend shapes ---
  int BlendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
  // Delta arrays must match the vertex count (normals may be empty). Frames of one shape are added
  // with rising weights. False, logged, otherwise.
  bool AddBlendShapeFrame(std::string_view shapeName, float frameWeight, const std::vector<Vector3>& deltaVertices,
                          const std::vector<Vector3>& deltaNormals = {});
  // -1 when there is no such shape.
  int GetBlendShapeIndex(std::string_view shapeName) const;
  const BlendShape* GetBlendShape(int index) const;
  // Positions with the shapes applied at the given weights (0..100, interpolated between frames).
  void BakeBlendShapes(const std::vector<float>& weights, std::vector<Vector3>& out) const;

 private:
  template <class T>
  bool CheckPerVertex(const std::vector<T>& values, const char* what) const;

  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector4> tangents_;
  std::vector<Vector2> uvs_;
  std::vector<Color> colors_;
  std::vector<std::vector<uint32_t>> subMeshes_ = std::vector<std::vector<uint32_t>>(1);
  std::vector<BlendShape> blendShapes_;
  Bounds bounds_;
  bool dynamic_ = false;
  uint64_t version_ = 1;
};

}  // namespace engine
