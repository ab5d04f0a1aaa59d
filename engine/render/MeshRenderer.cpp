/*
 * Connects meshes to the components that draw them. A filter holds the mesh and remembers whether
 * it is its own; MeshRenderer looks that filter up on each call, while SkinnedMeshRenderer keeps
 * its mesh and blend-shape weights itself.
 */
#include "engine/render/MeshRenderer.h"

#include <cmath>
#include <string>

#include "engine/core/object/GameObject.h"
#include "engine/core/world/World.h"

namespace engine {

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  own_ = false;
}

std::shared_ptr<Mesh> MeshFilter::GetMesh() {
  // Copying happens only while the mesh is shared, so later calls return the same instance. A null
  // mesh is returned as null.
  if (mesh_ && !own_) {
    auto copy = std::make_shared<Mesh>(*mesh_);
    copy->name = mesh_->name + " Instance";
    mesh_ = std::move(copy);
    own_ = true;
  }
  return mesh_;
}

// Marks the given mesh as owned, so GetMesh hands out this very object instead of a copy.
void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  own_ = true;
}

std::shared_ptr<Mesh> MeshRenderer::DrawnMesh() const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  return filter ? filter->SharedMesh() : nullptr;
}

Bounds MeshRenderer::LocalBounds() const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  return filter && filter->SharedMesh() ? filter->SharedMesh()->GetBounds() : Bounds();
}

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  // Going from 2 shapes to 3 keeps both weights and adds a 0. The count is taken only here, so
  // shapes added to the mesh later need another call.
  weights_.resize(mesh_ ? static_cast<size_t>(mesh_->BlendShapeCount()) : 0, 0.0f);
  // This is a copy that doesn't follow later mesh changes; a null mesh leaves the previous box.
  if (mesh_) localBounds = mesh_->GetBounds();
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  if (index < 0 || index >= static_cast<int>(weights_.size())) {
    World::Current().Log().Error("SkinnedMeshRenderer '" + Name() + "': no blend shape " + std::to_string(index));
    return 0.0f;
  }
  return weights_[static_cast<size_t>(index)];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index < 0 || index >= static_cast<int>(weights_.size())) {
    World::Current().Log().Error("SkinnedMeshRenderer '" + Name() + "': no blend shape " + std::to_string(index));
    return;
  }
  if (!std::isfinite(weight)) {
    World::Current().Log().Error("SkinnedMeshRenderer '" + Name() + "': non-finite blend shape weight refused");
    return;
  }
  weights_[static_cast<size_t>(index)] = weight;
}

}  // namespace engine
