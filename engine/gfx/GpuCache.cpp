/*
 * Builds GL copies of meshes and textures on first use and hands the same copy out until the
 * asset's version changes. Both lookups follow one pattern: find the entry by address, check that
 * it still belongs to this asset and version, and upload again if not. Sweep then drops the
 * entries whose asset has died.
 */
#include "engine/gfx/GpuCache.h"

#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace engine {

void ToVertices(const Mesh& mesh, const std::vector<Vector3>* positions, std::vector<Vertex3D>& vertices,
                std::vector<uint32_t>& indices) {
  // Positions decide the vertex count. Shorter or missing arrays leave defaults: normal (0, 1, 0),
  // uv (0, 0) and the white colour from Vertex3D.
  const auto& p = positions ? *positions : mesh.Vertices();
  const auto& n = mesh.Normals();
  const auto& uv = mesh.UVs();
  const auto& colors = mesh.Colors();
  vertices.resize(p.size());
  for (size_t i = 0; i < p.size(); ++i) {
    Vertex3D& v = vertices[i];
    v = Vertex3D{p[i].x, p[i].y, p[i].z, 0, 1, 0, 0, 0};
    if (i < n.size()) v.nx = n[i].x, v.ny = n[i].y, v.nz = n[i].z;
    if (i < uv.size()) v.u = uv[i].x, v.v = uv[i].y;
    if (i < colors.size()) v.r = colors[i].r, v.g = colors[i].g, v.b = colors[i].b, v.a = colors[i].a;
  }
  indices.clear();
  // Sub-meshes are joined in order, and SceneRenderer relies on that when it sums their sizes to
  // find each index range.
  for (int s = 0; s < mesh.SubMeshCount(); ++s) {
    const auto& t = mesh.Triangles(s);
    indices.insert(indices.end(), t.begin(), t.end());
  }
}

const GlMesh* GpuCache::MeshFor(const std::shared_ptr<Mesh>& mesh) {
  if (!mesh || mesh->TriangleIndexCount() == 0) return nullptr;
  MeshEntry& e = meshes_[mesh.get()];
  // The address alone is not enough: a new mesh may be allocated where a dead one was. The expired
  // weak pointer exposes that, and a new entry fails the test as well.
  if (e.asset.lock() != mesh || e.version != mesh->Version()) {
    std::vector<Vertex3D> vertices;
    std::vector<uint32_t> indices;
    ToVertices(*mesh, nullptr, vertices, indices);
    if (e.asset.lock() == mesh) {
      e.gl.Update(vertices, indices);
    } else {
      e.gl = GlMesh(vertices, indices);
    }
    e.asset = mesh;
    e.version = mesh->Version();
  }
  return &e.gl;
}

unsigned GpuCache::TextureFor(const std::shared_ptr<Texture>& texture) {
  if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return 0;
  TextureEntry& e = textures_[texture.get()];
  if (e.asset.lock() != texture || e.version != texture->Version()) {
    Bitmap image;
    image.width = texture->Width();
    image.height = texture->Height();
    const std::vector<Color32>* pixels = nullptr;
    if (auto* t2d = dynamic_cast<Texture2D*>(texture.get())) pixels = &t2d->GetPixels32();
    if (auto* rt = dynamic_cast<RenderTexture*>(texture.get())) pixels = &rt->Pixels();
    // Pixel data that does not match width times height is not uploaded, as GL would read past its
    // end; the caller gets 0.
    if (!pixels || pixels->size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height)) return 0;
    // Texture rows run bottom-up, which is how GL takes them too.
    image.rgba.resize(pixels->size() * 4);
    for (size_t i = 0; i < pixels->size(); ++i) {
      image.rgba[i * 4 + 0] = (*pixels)[i].r;
      image.rgba[i * 4 + 1] = (*pixels)[i].g;
      image.rgba[i * 4 + 2] = (*pixels)[i].b;
      image.rgba[i * 4 + 3] = (*pixels)[i].a;
    }
    e.gl = GlTexture(image, texture->filterMode != FilterMode::Point);
    e.asset = texture;
    e.version = texture->Version();
  }
  return e.gl.Id();
}

void GpuCache::Sweep() {
  std::erase_if(meshes_, [](const auto& kv) { return kv.second.asset.expired(); });
  std::erase_if(textures_, [](const auto& kv) { return kv.second.asset.expired(); });
}

}  // namespace engine
