#pragma once
#include <memory>
#include <unordered_map>

#include "engine/gfx/GlObjects.h"

namespace engine {

class Mesh;
class Texture;

// GL copies of meshes and textures, keyed by the asset and refreshed when its version changes.
// Entries whose asset is gone are dropped by Sweep().
class GpuCache {
 public:
  // Null for a mesh with no triangles.
  const GlMesh* MeshFor(const std::shared_ptr<Mesh>& mesh);
  // 0 for no texture (the caller draws flat colour).
  unsigned TextureFor(const std::shared_ptr<Texture>& texture);
  void Sweep();

 private:
  struct MeshEntry {
    std::weak_ptr<Mesh> asset;
    uint64_t version = 0;
    GlMesh gl;
  };
  struct TextureEntry {
    std::weak_ptr<Texture> asset;
    uint64_t version = 0;
    GlTexture gl;
  };
  std::unordered_map<const Mesh*, MeshEntry> meshes_;
  std::unordered_map<const Texture*, TextureEntry> textures_;
};

// A mesh's arrays in the front end's vertex layout; `positions` overrides the mesh's own (baked
// blend shapes).
void ToVertices(const Mesh& mesh, const std::vector<Vector3>* positions, std::vector<Vertex3D>& vertices,
                std::vector<uint32_t>& indices);

}  // namespace engine
