#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class Transform;

// Holds the mesh a MeshRenderer on the same object draws. GetMesh() copies the shared mesh on
// first call (like materials), so editing it changes only this object.
class MeshFilter : public Component {
 public:
  const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);
  std::shared_ptr<Mesh> GetMesh();
  void SetMesh(std::shared_ptr<Mesh> mesh);

 private:
  std::shared_ptr<Mesh> mesh_;
  bool own_ = false;
};

// Draws the MeshFilter's mesh of its object, one material per sub-mesh.
class MeshRenderer : public Renderer {
 public:
  // The mesh it draws: its object's MeshFilter's, or null.
  std::shared_ptr<Mesh> DrawnMesh() const;
  Bounds LocalBounds() const override;
};

// Draws a mesh deformed by bones and blend shapes. The bones are transforms the front end skins
// with; blend-shape weights (0..100 per shape) are data it applies.
class SkinnedMeshRenderer : public Renderer {
 public:
  const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
  // Resizes the blend-shape weights to the new mesh's shapes (kept where they exist).
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);

  std::vector<Ref<Transform>> bones;
  Ref<Transform> rootBone;
  // Also draw when no camera sees the bounds (keeps the animation updating).
  bool updateWhenOffscreen = false;

  // Index outside the mesh's shapes or a non-finite weight: logged, nothing changes (reads 0).
  float GetBlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);
  const std::vector<float>& BlendShapeWeights() const { return weights_; }

  Bounds localBounds;
  Bounds LocalBounds() const override { return localBounds; }

 private:
  std::shared_ptr<Mesh> mesh_;
  std::vector<float> weights_;
};

}  // namespace engine
