#pragma once

#include <memory>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/world/Subsystem.h"
#include "engine/render/Texture.h"

namespace engine {

enum class RenderTextureFormat { ARGB32, Default, DefaultHDR, RFloat };

// A texture a camera draws into and a material can show. The front end renders into it and copies
// the result into Pixels() (row 0 at the bottom), which is what ReadPixels reads.
//   auto rt = std::make_shared<RenderTexture>(512, 512, 24);
//   camera->SetTargetTexture(rt);  material->SetTexture("_MainTex", rt);
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height, int depthBits = 0,
                RenderTextureFormat format = RenderTextureFormat::Default);

  // Bits of the depth buffer: 0, 16, 24 or 32 (others round up to the next of these).
  int Depth() const { return depth_; }
  RenderTextureFormat Format() const { return format_; }
  int AntiAliasing() const { return antiAliasing_; }
  void SetAntiAliasing(int samples);

  // Makes the pixel store; a texture is created on first use anyway.
  void Create();
  void Release();
  bool IsCreated() const { return created_; }

  std::vector<Color32>& Pixels() {
    Create();
    return pixels_;
  }
  const std::vector<Color32>& Pixels() const { return pixels_; }
  void Clear(const Color& color);
  void MarkDrawn() { Touch(); }

  // The target that drawing and ReadPixels use; null is the screen.
  static std::shared_ptr<RenderTexture> Active();
  static void SetActive(std::shared_ptr<RenderTexture> target);

  // A pooled texture of that size, reused after ReleaseTemporary.
  static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 0);
  static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);

 private:
  int depth_ = 0;
  RenderTextureFormat format_ = RenderTextureFormat::Default;
  int antiAliasing_ = 1;
  bool created_ = false;
  std::vector<Color32> pixels_;
};

// The world's render-target state behind RenderTexture::Active and the temporary pool.
struct RenderTargets : Service {
  std::shared_ptr<RenderTexture> active;
  std::vector<std::shared_ptr<RenderTexture>> freeTemporaries;
};

}  // namespace engine
