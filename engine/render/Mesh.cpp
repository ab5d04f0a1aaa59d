/*
 * Holds triangle geometry as parallel per-vertex arrays plus one index list per sub-mesh, and
 * refuses input that would make them disagree. Positions go in first, because the other setters
 * measure their input against the current vertex count. The setters that return bool check before
 * they write: a refused call leaves the mesh as it was, and an accepted one raises version_ so
 * that users can notice the change. RecalculateNormals and BakeBlendShapes lean on those checks
 * and index the arrays without testing again.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world/World.h"

namespace engine {

namespace {
void Error(const std::string& message) { World::Current().Log().Error("Mesh: " + message); }
// SetVertices uses this to keep NaN and infinity out of the positions from which the bounds are
// computed.
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

// Empty input passes, which is how a caller removes an optional array. With 4 vertices, 0 or 4
// values are accepted and 3 are logged and refused.
template <class T>
bool Mesh::CheckPerVertex(const std::vector<T>& values, const char* what) const {
  if (values.empty() || values.size() == vertices_.size()) return true;
  Error(std::string(what) + ": " + std::to_string(values.size()) + " values for " + std::to_string(vertices_.size()) +
        " vertices refused");
  return false;
}

// Both checks finish before anything is written. If a triangle uses index 3, at least 4 vertices
// are needed, so a list of 3 is refused and the old geometry stays.
bool Mesh::SetVertices(const std::vector<Vector3>& vertices) {
  for (const Vector3& v : vertices) {
    if (!Finite(v)) {
      Error("SetVertices: non-finite position refused");
      return false;
    }
  }
  for (const auto& indices : subMeshes_) {
    for (uint32_t i : indices) {
      if (i >= vertices.size()) {
        Error("SetVertices: " + std::to_string(vertices.size()) +
              " vertices are fewer than the triangles use; clear the mesh or set the triangles first");
        return false;
      }
    }
  }
  // Blend-shape deltas are per vertex: a new vertex count leaves them meaningless.
  if (vertices.size() != vertices_.size()) blendShapes_.clear();
  // The blend-shape test above must run before this assignment, since it compares with the old
  // count; the tests below need the new one.
  vertices_ = vertices;
  // Arrays of the old length no longer describe these vertices.
  if (normals_.size() != vertices_.size()) normals_.clear();
  if (tangents_.size() != vertices_.size()) tangents_.clear();
  if (uvs_.size() != vertices_.size()) uvs_.clear();
  if (colors_.size() != vertices_.size()) colors_.clear();
  // This replaces any box given through SetBounds, so custom bounds have to be set after the
  // vertices.
  RecalculateBounds();
  ++version_;
  return true;
}

bool Mesh::SetNormals(const std::vector<Vector3>& normals) {
  if (!CheckPerVertex(normals, "SetNormals")) return false;
  normals_ = normals;
  ++version_;
  return true;
}

bool Mesh::SetTangents(const std::vector<Vector4>& tangents) {
  if (!CheckPerVertex(tangents, "SetTangents")) return false;
  tangents_ = tangents;
  ++version_;
  return true;
}

bool Mesh::SetUVs(const std::vector<Vector2>& uvs) {
  if (!CheckPerVertex(uvs, "SetUVs")) return false;
  uvs_ = uvs;
  ++version_;
  return true;
}

bool Mesh::SetColors(const std::vector<Color>& colors) {
  if (!CheckPerVertex(colors, "SetColors")) return false;
  colors_ = colors;
  ++version_;
  return true;
}

// At least one sub-mesh remains, so a count of 0 or -2 becomes 1. Shrinking drops the index lists
// at the end, and growing adds empty ones.
void Mesh::SetSubMeshCount(int count) {
  subMeshes_.resize(static_cast<size_t>(count < 1 ? 1 : count));
  ++version_;
}

const std::vector<uint32_t>& Mesh::Triangles(int subMesh) const {
  // An out-of-range sub-mesh yields this shared empty list, so the returned reference is valid and
  // callers can loop over it without a check.
  static const std::vector<uint32_t> none;
  if (subMesh < 0 || subMesh >= SubMeshCount()) return none;
  return subMeshes_[static_cast<size_t>(subMesh)];
}

bool Mesh::SetTriangles(const std::vector<uint32_t>& indices, int subMesh) {
  if (subMesh < 0 || subMesh >= SubMeshCount()) {
    Error("SetTriangles: no sub-mesh " + std::to_string(subMesh));
    return false;
  }
  if (indices.size() % 3 != 0) {
    Error("SetTriangles: " + std::to_string(indices.size()) + " indices is not whole triangles");
    return false;
  }
  // Indices are checked against the vertices present now, so the vertices must be set before the
  // triangles.
  for (uint32_t i : indices) {
    if (i >= vertices_.size()) {
      Error("SetTriangles: index " + std::to_string(i) + " beyond " + std::to_string(vertices_.size()) + " vertices");
      return false;
    }
  }
  subMeshes_[static_cast<size_t>(subMesh)] = indices;
  ++version_;
  return true;
}

// Signed indices are converted, then pass through the unsigned overload for the range and
// multiple-of-3 checks.
bool Mesh::SetTriangles(const std::vector<int>& indices, int subMesh) {
  std::vector<uint32_t> converted;
  converted.reserve(indices.size());
  for (int i : indices) {
    // This has to be caught before the cast, which would turn -1 into 4294967295 and make the
    // logged index misleading.
    if (i < 0) {
      Error("SetTriangles: negative index refused");
      return false;
    }
    converted.push_back(static_cast<uint32_t>(i));
  }
  return SetTriangles(converted, subMesh);
}

int Mesh::TriangleIndexCount() const {
  size_t n = 0;
  for (const auto& s : subMeshes_) n += s.size();
  return static_cast<int>(n);
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Starting from the first vertex rather than zero keeps the origin out of the box when the mesh
  // lies away from it.
  Vector3 lo = vertices_[0], hi = vertices_[0];
  for (const Vector3& v : vertices_) {
    lo = Vector3::Min(lo, v);
    hi = Vector3::Max(hi, v);
  }
  bounds_ = Bounds::MinMax(lo, hi);
}

// Indices need no range check here, because SetTriangles and SetVertices both keep them below the
// vertex count. Triangles of all sub-meshes add to the same sums, so shading stays smooth across a
// sub-mesh border where vertices are shared.
void Mesh::RecalculateNormals() {
  std::vector<Vector3> sums(vertices_.size());
  for (const auto& indices : subMeshes_) {
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
      const Vector3& a = vertices_[indices[t]];
      const Vector3& b = vertices_[indices[t + 1]];
      const Vector3& c = vertices_[indices[t + 2]];
      // A triangle of area 2 adds a vector of length 4 and one of area 0.5 adds length 1, so the
      // larger one counts four times as much.
      const Vector3 n = Vector3::Cross(b - a, c - a);  // length is twice the area: area weighting
      sums[indices[t]] += n;
      sums[indices[t + 1]] += n;
      sums[indices[t + 2]] += n;
    }
  }
  for (Vector3& n : sums) n = n.Normalized();
  normals_ = std::move(sums);
  ++version_;
}

// The number of sub-meshes, the name and the dynamic flag survive. With the index lists empty,
// SetVertices then accepts any vertex count.
void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  tangents_.clear();
  uvs_.clear();
  colors_.clear();
  for (auto& s : subMeshes_) s.clear();
  blendShapes_.clear();
  bounds_ = Bounds();
  ++version_;
}

bool Mesh::AddBlendShapeFrame(std::string_view shapeName, float frameWeight, const std::vector<Vector3>& deltaVertices,
                              const std::vector<Vector3>& deltaNormals) {
  if (deltaVertices.size() != vertices_.size() || (!deltaNormals.empty() && deltaNormals.size() != vertices_.size())) {
    Error("AddBlendShapeFrame: delta arrays must match the " + std::to_string(vertices_.size()) + " vertices");
    return false;
  }
  if (!std::isfinite(frameWeight)) {
    Error("AddBlendShapeFrame: non-finite frame weight refused");
    return false;
  }
  int index = GetBlendShapeIndex(shapeName);
  if (index < 0) {
    // A new shape has no frames, so the rising-weight test below can't refuse it and no shape is
    // left behind without a frame.
    blendShapes_.push_back(BlendShape{std::string(shapeName), {}});
    index = BlendShapeCount() - 1;
  }
  BlendShape& shape = blendShapes_[static_cast<size_t>(index)];
  if (!shape.frames.empty() && frameWeight <= shape.frames.back().weight) {
    Error("AddBlendShapeFrame: frame weights of '" + shape.name + "' must rise");
    return false;
  }
  shape.frames.push_back(BlendShapeFrame{frameWeight, deltaVertices, deltaNormals});
  ++version_;
  return true;
}

// Names are unique because AddBlendShapeFrame looks here before it adds a shape.
int Mesh::GetBlendShapeIndex(std::string_view shapeName) const {
  for (size_t i = 0; i < blendShapes_.size(); ++i) {
    if (blendShapes_[i].name == shapeName) return static_cast<int>(i);
  }
  return -1;
}

// The pointer leads into blendShapes_, so adding a shape, clearing the mesh or changing the vertex
// count can invalidate it.
const BlendShape* Mesh::GetBlendShape(int index) const {
  if (index < 0 || index >= BlendShapeCount()) return nullptr;
  return &blendShapes_[static_cast<size_t>(index)];
}

// Shapes add up on top of the rest positions, and shapes beyond the end of weights count as 0.
// Delta arrays fit because their length is checked on entry and SetVertices drops them when the
// count changes.
void Mesh::BakeBlendShapes(const std::vector<float>& weights, std::vector<Vector3>& out) const {
  out = vertices_;
  const size_t shapes = std::min(weights.size(), blendShapes_.size());
  for (size_t s = 0; s < shapes; ++s) {
    const float w = weights[s];
    const auto& frames = blendShapes_[s].frames;
    if (w == 0.0f || frames.empty()) continue;
    // Below the first frame the shape scales from the rest pose; between frames it blends them.
    const BlendShapeFrame* lo = nullptr;
    const BlendShapeFrame* hi = &frames[0];
    // Afterwards lo is the last frame below w and hi the one after it. With frames at 50 and 100,
    // w = 30 leaves lo null, w = 75 lies between the two, and w = 150 leaves hi null.
    for (size_t f = 0; f < frames.size() && frames[f].weight < w; ++f) {
      lo = &frames[f];
      hi = f + 1 < frames.size() ? &frames[f + 1] : nullptr;
    }
    for (size_t v = 0; v < out.size(); ++v) {
      Vector3 delta;
      if (!lo) {
        delta = hi->deltaVertices[v] * (hi->weight != 0.0f ? w / hi->weight : 0.0f);
      } else if (!hi) {
        // Past the last frame the shape extrapolates: a last frame at 100 with w = 150 applies 1.5
        // times its deltas.
        delta = lo->deltaVertices[v] * (lo->weight != 0.0f ? w / lo->weight : 0.0f);
      } else {
        // The divisor can't be zero because frame weights strictly rise. For frames at 50 and 100,
        // w = 75 gives t = 0.5.
        const float t = (w - lo->weight) / (hi->weight - lo->weight);
        delta = Vector3::LerpUnclamped(lo->deltaVertices[v], hi->deltaVertices[v], t);
      }
      out[v] += delta;
    }
  }
}

}  // namespace engine
