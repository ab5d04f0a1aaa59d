#pragma once
#include <memory>
#include <vector>

#include "engine/gfx/GlObjects.h"
#include "engine/gfx/GpuCache.h"

namespace engine {

class Camera;
class RenderTexture;
class World;

// Draws the render data of the world through each camera: meshes with their materials, one
// directional light and ambient light, lines, trails and particles as camera-facing ribbons and
// quads, and debug lines. Cameras with a render texture draw into it (the pixels are read back into
// the texture, so materials and game code see them).
class SceneRenderer {
 public:
  SceneRenderer();
  ~SceneRenderer();
  // Every enabled camera, lowest depth first, onto a screen of the given size.
  void DrawCameras(World& world, int screenWidth, int screenHeight);
  void DrawCamera(Camera& camera, int screenWidth, int screenHeight);
  GpuCache& Cache() { return cache_; }

 private:
  struct Pass;
  void DrawInto(Camera& camera, int x, int y, int width, int height, bool toTexture);
  void DrawRibbons(const Matrix4x4& viewProjection, const Vector3& eye);
  void RenderToTexture(Camera& camera, RenderTexture& target);

  ShaderProgram lit_;
  GlTexture white_;
  GpuCache cache_;
  GlMesh dynamic_;  // skinned and ribbon geometry, refilled per draw
  std::vector<Vertex3D> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Vector3> baked_;
  unsigned fbo_ = 0, fboColor_ = 0, fboDepth_ = 0;
  int fboWidth_ = 0, fboHeight_ = 0;
};

}  // namespace engine
