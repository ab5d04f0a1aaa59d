/*
 * Builds sprites from texture regions and converts their pixel rects into texture coordinates.
 * Both factories give a sprite whose packed rect equals its full rect. The UV methods divide the
 * packed rect by TextureSize, while AlphaAt samples CPU-side pixels over the full rect.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, float pixelsPerUnit,
                                       Vector4 border) {
  auto sprite = std::make_shared<Sprite>();
  // An empty rect takes the texture's size, which must be read before the pointer is moved into
  // the sprite.
  if (rect.width <= 0 || rect.height <= 0) {
    rect = texture ? Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())) : Rect();
  }
  sprite->texture = std::move(texture);
  sprite->rect = rect;
  sprite->textureRect = rect;
  sprite->pixelsPerUnit = std::isfinite(pixelsPerUnit) && pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
  auto clampTo = [](float v, float max) { return std::isfinite(v) ? std::clamp(v, 0.0f, std::max(max, 0.0f)) : 0.0f; };
  sprite->border = Vector4(clampTo(border.x, rect.width), clampTo(border.y, rect.height),
                           clampTo(border.z, rect.width), clampTo(border.w, rect.height));
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Solid(const std::string& name, const Color& color) {
  auto texture = std::make_shared<Texture2D>(4, 4);
  // Named now, since the pointer is moved away below.
  texture->name = name;
  texture->Fill(color);
  texture->Apply();
  auto sprite = Create(std::move(texture));
  sprite->name = name;
  return sprite;
}

Vector2 Sprite::TextureSize() const {
  if (!texture) return {rect.width, rect.height};
  return {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
}

Vector4 Sprite::OuterUV() const {
  Vector2 size = TextureSize();
  if (size.x <= 0 || size.y <= 0) return {0, 0, 1, 1};
  // A packed rect of x 64..128 in a texture 256 wide gives 0.25..0.5.
  return {textureRect.XMin() / size.x, textureRect.YMin() / size.y, textureRect.XMax() / size.x,
          textureRect.YMax() / size.y};
}

Vector4 Sprite::InnerUV() const {
  Vector2 size = TextureSize();
  if (size.x <= 0 || size.y <= 0) return {0, 0, 1, 1};
  // The border is measured on the whole rect; the packed part is inset by the padding.
  float left = std::max(border.x - padding.x, 0.0f), bottom = std::max(border.y - padding.y, 0.0f);
  // With a border of 16 and padding of 4, 12 border pixels remain in the packed part; padding of
  // 20 leaves 0 rather than a negative inset.
  float right = std::max(border.z - padding.z, 0.0f), top = std::max(border.w - padding.w, 0.0f);
  return {(textureRect.XMin() + left) / size.x, (textureRect.YMin() + bottom) / size.y,
          (textureRect.XMax() - right) / size.x, (textureRect.YMax() - top) / size.y};
}

float Sprite::AlphaAt(const Vector2& normalized) const {
  const Texture2D* source = alphaTexture ? alphaTexture.get() : texture.get();
  if (!source || source->Width() <= 0 || source->Height() <= 0 || source->GetPixels32().empty()) return 1.0f;
  Vector2 size = TextureSize();
  // Coordinates are fractions of the main texture, so they also fit an alpha texture of another
  // size.
  float u = (rect.x + rect.width * normalized.x) / size.x;
  float v = (rect.y + rect.height * normalized.y) / size.y;
  return source->GetPixelBilinear(u, v).a;
}

}  // namespace engine
