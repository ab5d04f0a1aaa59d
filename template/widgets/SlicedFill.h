#pragma once
// The mesh and the touch test of a nine-sliced image filled up to a fraction along one direction,
// as free functions over plain data so they can be checked without a canvas.
#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector4.h"
#include "engine/ui/UiMesh.h"

namespace engine {
class Texture2D;
}

namespace PlayframeNamespace {

enum class FillDirection { Right = 0, Left = 1, Up = 2, Down = 3 };

// What the fill reads of a sprite. Borders and margins are in sprite pixels, ordered left, bottom,
// right, top; texture coordinates hold the minimum in x, y and the maximum in z, w.
struct SlicedFillSprite {
  engine::Vector4 outerUV{0, 0, 1, 1};
  engine::Vector4 innerUV{0, 0, 1, 1};
  engine::Vector4 border;
  engine::Vector4 margin;
  engine::Vector2 size;  // the sprite's rect, in pixels
  bool HasBorder() const { return border.x != 0 || border.y != 0 || border.z != 0 || border.w != 0; }
};

struct SlicedFillShape {
  engine::Rect rect;     // the drawing rectangle
  engine::Rect ownRect;  // the component's own rectangle (scales the borders)
  float pixelsPerUnit = 1;
  FillDirection direction = FillDirection::Right;
  float fillAmount = 1;
  bool fillCenter = true;
  engine::Color color = engine::Color::White();
};

// Clears `mesh` and fills it with the sliced fill: nothing below a fill of 0.001, one quad inside
// the margins for a sprite without a border, else up to nine cells, column by column, bottom row
// first. No NaN or infinity reaches a vertex.
void PopulateSlicedFill(const SlicedFillSprite& sprite, const SlicedFillShape& shape, engine::UiMesh& mesh);

// Borders (in drawing units) scaled from the own rectangle to the drawing one, then shrunk together
// so that two opposite borders meet but never overlap.
engine::Vector4 AdjustBorders(engine::Vector4 border, const engine::Rect& adjusted, const engine::Rect& own);

struct SlicedFillHitQuery {
  float threshold = 0;
  bool hasSprite = true;
  engine::Vector2 point;     // from the rectangle's lower-left corner, in drawing units
  engine::Rect rect;         // the drawing rectangle
  engine::Rect ownRect;
  float pixelsPerUnit = 1;
  engine::Vector4 spriteBorder;  // sprite pixels
  engine::Vector2 spriteSize;    // sprite pixels
  engine::Rect textureRect;      // where the sprite lies in its texture, in pixels
  engine::Vector2 textureSize;
  FillDirection direction = FillDirection::Right;
  float fillAmount = 1;
  const engine::Texture2D* texture = nullptr;
};

struct SlicedFillHit {
  bool valid = true;
  bool unreadable = false;  // the texture has no pixels to read (the point then counts as valid)
};

SlicedFillHit TestSlicedFillHit(const SlicedFillHitQuery& query);

}  // namespace PlayframeNamespace
