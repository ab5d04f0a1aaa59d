#pragma once

#include <memory>
#include <string>

#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector4.h"
#include "engine/render/Texture.h"

namespace engine {

// A region of a texture that user-interface images (and sprite renderers) draw. Borders and
// padding are in sprite pixels, ordered left, bottom, right, top.
//   auto s = Sprite::Create(atlas, Rect(0, 0, 64, 64), 100, Vector4(16, 16, 16, 16));
struct Sprite {
  std::string name;
  std::shared_ptr<Texture2D> texture;
  // The alpha of split-alpha compression, when the texture carries none.
  std::shared_ptr<Texture2D> alphaTexture;
  // The sprite's rect in the texture, in pixels.
  Rect rect;
  // Where its opaque part was packed, in pixels; the rect unless packed tightly.
  Rect textureRect;
  Vector4 border;
  // Transparent margins around the packed part.
  Vector4 padding;
  float pixelsPerUnit = 100.0f;
  Vector2 pivot{0.5f, 0.5f};

  // A sprite over `rect` of `texture` (the whole texture when rect is empty). A non-positive or
  // non-finite pixels-per-unit becomes 100; borders are clamped into the rect.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect = {},
                                        float pixelsPerUnit = 100.0f, Vector4 border = {});

  // A sprite of one colour over a small texture of that colour; sprite and texture carry `name`.
  static std::shared_ptr<Sprite> Solid(const std::string& name, const Color& color);

  Vector2 TextureSize() const;
  // Texture coordinates of the packed part (x, y = min; z, w = max).
  Vector4 OuterUV() const;
  // The same, inset by the border: the stretching centre of a sliced image.
  Vector4 InnerUV() const;
  bool HasBorder() const { return border.x != 0 || border.y != 0 || border.z != 0 || border.w != 0; }
  // The smallest a sliced image can draw without overlapping corners, in sprite pixels.
  Vector2 MinSize() const { return {border.x + border.z, border.y + border.w}; }
  // The alpha at a point given in [0, 1] over the sprite's rect, filtered between pixels; 1 when
  // there are no CPU-side pixels to read.
  float AlphaAt(const Vector2& normalized) const;
};

}  // namespace engine
