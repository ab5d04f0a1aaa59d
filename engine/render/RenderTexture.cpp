/*
 * Keeps a render target's pixels in memory, along with the world's active target and pool of
 * temporaries. The pixel store is made on demand by Create, which Clear calls first, and changes
 * to it are signalled with Touch. The active target and the pool live in the RenderTargets
 * service, so they belong to the current world.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/core/world/World.h"

namespace engine {

namespace {
// Requests above 32 also end at 32: 20 becomes 24, 40 becomes 32.
int RoundDepth(int bits) {
  if (bits <= 0) return 0;
  if (bits <= 16) return 16;
  if (bits <= 24) return 24;
  return 32;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : depth_(RoundDepth(depthBits)), format_(format) {
  width_ = CheckedSize(width, "RenderTexture");
  height_ = CheckedSize(height, "RenderTexture");
  wrapMode = TextureWrapMode::Clamp;
}

void RenderTexture::SetAntiAliasing(int samples) {
  if (samples != 1 && samples != 2 && samples != 4 && samples != 8) {
    World::Current().Log().Error("RenderTexture::SetAntiAliasing: " + std::to_string(samples) +
                                 " is not 1, 2, 4 or 8");
    return;
  }
  antiAliasing_ = samples;
}

void RenderTexture::Create() {
  if (created_) return;
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32(0, 0, 0, 0));
  created_ = true;
  Touch();
}

void RenderTexture::Release() {
  pixels_.clear();
  // clear alone keeps the capacity; this asks for the memory back.
  pixels_.shrink_to_fit();
  created_ = false;
  Touch();
}

void RenderTexture::Clear(const Color& color) {
  Create();
  std::fill(pixels_.begin(), pixels_.end(), color.ToColor32());
  Touch();
}

std::shared_ptr<RenderTexture> RenderTexture::Active() {
  auto* targets = World::Current().TryGet<RenderTargets>();
  return targets ? targets->active : nullptr;
}

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> target) {
  World::Current().Get<RenderTargets>().active = std::move(target);
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits) {
  auto& pool = World::Current().Get<RenderTargets>().freeTemporaries;
  // Depth() is already rounded, so the request is compared in rounded form: asking for 20 finds a
  // texture of 24.
  const int depth = RoundDepth(depthBits);
  for (auto it = pool.begin(); it != pool.end(); ++it) {
    if ((*it)->Width() == width && (*it)->Height() == height && (*it)->Depth() == depth) {
      std::shared_ptr<RenderTexture> found = *it;
      pool.erase(it);
      return found;
    }
  }
  return std::make_shared<RenderTexture>(width, height, depthBits);
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
  if (!texture) return;
  auto& pool = World::Current().Get<RenderTargets>().freeTemporaries;
  // A texture released twice must sit in the pool once, or two later callers could be given the
  // same one.
  if (std::find(pool.begin(), pool.end(), texture) == pool.end()) pool.push_back(texture);
}

}  // namespace engine
