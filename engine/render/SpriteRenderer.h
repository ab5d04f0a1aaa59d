#pragma once

#include <memory>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/render/Renderer.h"

namespace engine {

// Sprite data (rects, UVs, border, pixels per unit) belongs to the user-interface layer; the
// renderer only holds it.
struct Sprite;

// Draws a sprite as a quad in the object's x-y plane, tinted by colour.
class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  // The quad's size in object units (the sprite's size over its pixels per unit).
  Vector2 size{1.0f, 1.0f};

  Bounds LocalBounds() const override { return Bounds({}, {size.x, size.y, 0.0f}); }
};

}  // namespace engine
